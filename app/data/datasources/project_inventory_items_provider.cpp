#include "data/datasources/project_inventory_items_provider.h"

#include "core/state/ref.h"
#include "data/datasources/project_inventory_item_datasource.h"

namespace hm {

const ProjectInventoryItemsFamily& projectInventoryItemsProvider() {
    static const ProjectInventoryItemsFamily family(
        [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<ProjectInventoryItem>> {
            const QString id = projectId;
            const auto source = ref.watch(projectInventoryItemDataSourceProvider());
            co_return co_await source->getItems(id);
        },
        state::ProviderOptions{QStringLiteral("projectInventoryItemsProvider"), true});
    return family;
}

}  // namespace hm

#include "data/datasources/project_inventory_item_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"

namespace hm {

QCoro::Task<QList<ProjectInventoryItem>> ProjectInventoryItemDataSource::getItems(QString projectId) const {
    const QString path = ApiConstants::projectInventoryItems(projectId);
    const HttpResponse response = co_await get(path);
    co_return parseListResponse<ProjectInventoryItem>(response);
}

const state::Provider<std::shared_ptr<ProjectInventoryItemDataSource>>&
projectInventoryItemDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ProjectInventoryItemDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ProjectInventoryItemDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("projectInventoryItemDataSourceProvider")});
    return provider;
}

}  // namespace hm

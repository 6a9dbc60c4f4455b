#include "data/repositories/crm_repository.h"

#include "core/state/ref.h"

namespace hm {

const state::Provider<std::shared_ptr<CrmRepository>>& crmRepositoryProvider() {
    static const state::Provider<std::shared_ptr<CrmRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<CrmRepository>(ref.watch(crmDataSourceProvider())); },
        {QStringLiteral("crmRepositoryProvider")});
    return provider;
}

}  // namespace hm

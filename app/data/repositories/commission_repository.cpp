#include "data/repositories/commission_repository.h"

#include "core/network/network_client_provider.h"
#include "core/state/ref.h"

namespace hm {

const state::Provider<std::shared_ptr<CommissionRepository>>& commissionRepositoryProvider() {
    static const state::Provider<std::shared_ptr<CommissionRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<CommissionRepository>(
                std::make_shared<CommissionDatasource>(ref.read(apiClientProvider())));
        },
        {QStringLiteral("commissionRepositoryProvider")});
    return provider;
}

}  // namespace hm

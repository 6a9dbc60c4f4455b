#include "presentation/app/app_state_scope.h"

#include "core/offline/offline_sync_service_provider.h"
#include "core/startup/retry_policy.h"
#include "core/state/provider_container.h"

namespace hm {

std::unique_ptr<state::ProviderContainer> createAppStateScope() {
    installOfflineSyncService();
    // Failed loads are retried by the transient-failure rule for the whole run.
    return std::make_unique<state::ProviderContainer>(retryOnlyTransientFailures);
}

}  // namespace hm

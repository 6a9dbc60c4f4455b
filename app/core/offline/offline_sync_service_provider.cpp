#include "core/offline/offline_sync_service_provider.h"

#include "core/network/network_client_provider.h"
#include "core/network/token_invalidation_manager.h"
#include "core/offline/offline_field.h"
#include "core/offline/offline_sync_service.h"

namespace hm {

void installOfflineSyncService() {
    setOfflineSyncServiceFactory([](state::Ref& ref) -> std::shared_ptr<OfflineRequestEngine> {
        const std::shared_ptr<HttpClient> client = ref.watch(networkClientProvider());
        auto service = std::make_shared<OfflineSyncService>(
            client, OfflineField::enabled, OfflineSyncService::boxStoreOpener(client->config().baseUrl),
            [] { return TokenInvalidationManager::cachedUserId(); });
        ref.onDispose([weak = std::weak_ptr<OfflineSyncService>(service)] {
            if (auto alive = weak.lock()) alive->dispose();
        });
        service->initialize();
        return service;
    });
}

}  // namespace hm

#include "core/network/network_client_provider.h"

#include "core/network/api_client.h"
#include "core/network/auth_interceptor.h"
#include "core/network/backend_base_url.h"
#include "core/network/mutation_hook_interceptor.h"
#include "core/network/offline_request_engine.h"
#include "core/network/upload_resilience_interceptor.h"
#include "core/services/secure_storage_service.h"

namespace hm {
namespace {

std::function<std::shared_ptr<OfflineRequestEngine>(state::Ref&)>& offlineFactory() {
    static std::function<std::shared_ptr<OfflineRequestEngine>(state::Ref&)> factory;
    return factory;
}

}  // namespace

std::shared_ptr<HttpClient> buildNetworkClient(HttpClient::Config config,
                                               SecureStorageService& secureStorage) {
    auto client = std::make_shared<HttpClient>(std::move(config));
    client->addInterceptor(std::make_shared<AuthInterceptor>(secureStorage));
    client->addInterceptor(std::make_shared<UploadResilienceInterceptor>(*client));
    client->addInterceptor(std::make_shared<MutationHookInterceptor>());
    return client;
}

const state::Provider<std::shared_ptr<HttpClient>>& networkClientProvider() {
    static const state::Provider<std::shared_ptr<HttpClient>> provider(
        [](state::Ref&) {
            return buildNetworkClient(HttpClient::Config{backendBaseUrl()},
                                      SecureStorageService::instance());
        },
        state::ProviderOptions{QStringLiteral("networkClientProvider")});
    return provider;
}

const state::Provider<std::shared_ptr<OfflineRequestEngine>>& offlineSyncServiceProvider() {
    static const state::Provider<std::shared_ptr<OfflineRequestEngine>> provider(
        [](state::Ref& ref) -> std::shared_ptr<OfflineRequestEngine> {
            if (offlineFactory()) return offlineFactory()(ref);
            return nullptr;
        },
        state::ProviderOptions{QStringLiteral("offlineSyncServiceProvider")});
    return provider;
}

void setOfflineSyncServiceFactory(std::function<std::shared_ptr<OfflineRequestEngine>(state::Ref&)> factory) {
    offlineFactory() = std::move(factory);
}

const state::Provider<std::shared_ptr<ApiClient>>& apiClientProvider() {
    static const state::Provider<std::shared_ptr<ApiClient>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ApiClient>(ref.watch(networkClientProvider()),
                                               ref.watch(offlineSyncServiceProvider()));
        },
        state::ProviderOptions{QStringLiteral("apiClientProvider")});
    return provider;
}

}  // namespace hm

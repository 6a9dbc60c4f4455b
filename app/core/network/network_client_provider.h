#pragma once

#include <functional>
#include <memory>

#include "core/network/http_client.h"
#include "core/state/provider.h"

namespace hm {

class ApiClient;
class OfflineRequestEngine;
class SecureStorageService;

// Builds the configured HTTP client over `baseUrl` with its three interceptors in order: authentication,
// upload resilience, mutation hook.
std::shared_ptr<HttpClient> buildNetworkClient(HttpClient::Config config,
                                               SecureStorageService& secureStorage);

// The configured HTTP client of the run, over the backend base URL of the build.
const state::Provider<std::shared_ptr<HttpClient>>& networkClientProvider();

// The offline field-mode engine, or none. The offline feature installs its factory at start; until then
// (and in tests) there is no engine and every request goes straight to the network.
const state::Provider<std::shared_ptr<OfflineRequestEngine>>& offlineSyncServiceProvider();
void setOfflineSyncServiceFactory(std::function<std::shared_ptr<OfflineRequestEngine>(state::Ref&)> factory);

// The ApiClient over the two above.
const state::Provider<std::shared_ptr<ApiClient>>& apiClientProvider();

}  // namespace hm

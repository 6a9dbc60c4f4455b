#include "data/state/onboarding/getting_started_state.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json.h"

namespace hm {
namespace {

std::shared_ptr<ApiClient>& installedClient() {
    static std::shared_ptr<ApiClient> client;
    return client;
}

}  // namespace

std::shared_ptr<ApiClient> gettingStartedApi(state::Ref& ref) {
    const std::shared_ptr<ApiClient> client = ref.watch(apiClientProvider());
    return gettingStartedApi(client);
}

std::shared_ptr<ApiClient> gettingStartedApi(const std::shared_ptr<ApiClient>& fallback) {
    return installedClient() ? installedClient() : fallback;
}

void setGettingStartedApi(std::shared_ptr<ApiClient> client) {
    installedClient() = std::move(client);
}

const state::FutureProviderFamily<Json, QString> gettingStartedProvider(
    [](state::Ref& ref, const QString& companyId) -> QCoro::Task<Json> {
        const std::shared_ptr<ApiClient> api = gettingStartedApi(ref);
        const QString path = QStringLiteral("/companies/") + BaseDataSource::segment(companyId) +
                             QStringLiteral("/onboarding/getting-started");
        const HttpResponse response = co_await api->get(path);
        co_return answers::dataMap(response);
    },
    state::ProviderOptions{QStringLiteral("gettingStartedProvider"), true});

}  // namespace hm

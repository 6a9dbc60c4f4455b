// One page of 10,000 clients from the loopback fake backend, end to end through CrmDataSource (request,
// JSON parse, envelope, Client records) against the raw transfer of the same bytes with a bare
// QNetworkAccessManager in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "data/datasources/crm_datasource.h"
#include "support/fake_backend.h"

namespace {

constexpr int kClients = 10000;

// A realistic client row: texts, counts sent as text (cleaned while reading), tags and nulls.
QByteArray page() {
    QByteArray body = "{\"data\": [";
    for (int i = 0; i < kClients; ++i) {
        if (i) body += ',';
        const QByteArray n = QByteArray::number(i);
        body += "{\"id\": \"" + n + "\", \"company_id\": \"7\", \"type\": \"customer\", \"name\": \"Client " + n +
                "\", \"email\": \"client" + n + "@example.com\", \"phone\": \"+1 555 0100\", \"city\": \"Austin\"," +
                " \"state\": \"TX\", \"zip_code\": \"78701\", \"tags\": [\"vip\", \"north\"], \"projects_count\": \"3\"," +
                " \"total_revenue\": \"15250.75\", \"credit_limit\": 5000.0, \"account_id\": null, \"notes\": null}";
    }
    body += "], \"meta\": {\"current_page\": 1, \"last_page\": 3, \"total\": 25000}}";
    return body;
}

hm::test::FakeBackend& backend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("GET", "/api/v1/clients", hm::test::Answer::rawJson(page()));
        return s;
    }();
    return *server;
}

void BM_GetClientsPaginated(benchmark::State& state) {
    auto http = hm::buildNetworkClient(hm::HttpClient::Config{backend().apiUrl()},
                                       hm::SecureStorageService::instance());
    const hm::CrmDataSource source(std::make_shared<hm::ApiClient>(http));
    hm::TokenInvalidationManager::setToken(QStringLiteral("bench-token"), QStringLiteral("1"));
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            const hm::PaginatedClients clients = co_await source.getClientsPaginated(1);
            benchmark::DoNotOptimize(clients.data.size());
        }());
    }
    state.SetItemsProcessed(state.iterations() * kClients);
}

void BM_RawTransferOfSameBytes(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl url(backend().apiUrl() + QStringLiteral("/clients?per_page=50&page=1"));
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            QNetworkRequest request(url);
            request.setRawHeader("Accept", "application/json");
            std::unique_ptr<QNetworkReply> reply(network.get(request));
            co_await qCoro(reply.get()).waitForFinished();
            const QByteArray body = reply->readAll();
            benchmark::DoNotOptimize(body.size());
        }());
    }
    state.SetItemsProcessed(state.iterations() * kClients);
}

BENCHMARK(BM_RawTransferOfSameBytes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GetClientsPaginated)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

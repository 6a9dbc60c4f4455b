// 1,000 sequential GETs of a 50 KB JSON page from the loopback fake backend: the application's ApiClient
// (interceptors, header context, JSON parse) against a bare QNetworkAccessManager loop in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <nlohmann/json.hpp>

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "support/fake_backend.h"

namespace {

constexpr int kRequests = 1000;

QJsonObject page() {
    QJsonArray rows;
    while (QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact).size() < 50 * 1024)
        rows.append(QJsonObject{{"id", rows.size()},
                                {"name", "Client name here"},
                                {"email", "someone@example.com"},
                                {"balance", 1234.56},
                                {"active", true}});
    return QJsonObject{{"data", rows}, {"meta", QJsonObject{{"page", 1}}}};
}

hm::test::FakeBackend& backend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("GET", "/api/v1/clients", hm::test::Answer::json(page()));
        return s;
    }();
    return *server;
}

void BM_ApiClientGets(benchmark::State& state) {
    auto http = hm::buildNetworkClient(hm::HttpClient::Config{backend().apiUrl()},
                                       hm::SecureStorageService::instance());
    const hm::ApiClient api(http);
    hm::TokenInvalidationManager::setToken(QStringLiteral("bench-token"), QStringLiteral("1"));
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            std::size_t rows = 0;
            for (int i = 0; i < kRequests; ++i) {
                const hm::HttpResponse response = co_await api.get(QStringLiteral("/clients"));
                rows += response.data["data"].size();
            }
            benchmark::DoNotOptimize(rows);
        }());
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void BM_BareNetworkAccessManagerGets(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl url(backend().apiUrl() + QStringLiteral("/clients"));
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            std::size_t rows = 0;
            for (int i = 0; i < kRequests; ++i) {
                QNetworkRequest request(url);
                request.setRawHeader("Accept", "application/json");
                std::unique_ptr<QNetworkReply> reply(network.get(request));
                co_await qCoro(reply.get()).waitForFinished();
                const QByteArray body = reply->readAll();
                rows +=
                    nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size())["data"]
                        .size();
            }
            benchmark::DoNotOptimize(rows);
        }());
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

BENCHMARK(BM_BareNetworkAccessManagerGets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ApiClientGets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

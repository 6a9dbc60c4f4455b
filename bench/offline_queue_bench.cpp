// The offline queue: 10,000 durable enqueues and the replay of 10,000 queued writes against the loopback
// fake backend, each against a bare baseline in the same run (SQLite inserts with the same full sync, and
// plain QNetworkAccessManager POSTs).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <nlohmann/json.hpp>

#include "core/network/http_client.h"
#include "core/offline/offline_sync_service.h"
#include "core/storage/box_store.h"
#include "support/fake_backend.h"

namespace {

constexpr int kOperations = 10000;

hm::test::FakeBackend& backend() {
    static hm::test::FakeBackend* server = [] {
        auto* s = new hm::test::FakeBackend;
        s->setRecording(false);
        s->on("POST", "/api/v1/projects/p1/punch-items",
              hm::test::Answer::json(
                  QJsonDocument::fromJson(R"({"offline":{"version":"1"},"data":{}})").object()));
        return s;
    }();
    return *server;
}

std::unique_ptr<hm::OfflineSyncService> service() {
    auto client = std::make_shared<hm::HttpClient>(hm::HttpClient::Config{backend().apiUrl()});
    auto engine = std::make_unique<hm::OfflineSyncService>(
        client, true, hm::OfflineSyncService::boxStoreOpener(backend().apiUrl()),
        [] { return std::optional<QString>(QStringLiteral("u1")); });
    engine->setTimings(std::chrono::hours(1), std::chrono::hours(1));
    engine->setIdentity(QStringLiteral("u1"), QStringLiteral("c9"));
    return engine;
}

void enqueueAll(hm::OfflineSyncService& engine) {
    for (int i = 0; i < kOperations; ++i) {
        hm::OfflineSyncService::QueuedWrite write;
        write.method = "POST";
        write.path = QStringLiteral("/projects/p1/punch-items");
        write.resource = write.path;
        write.body = hm::Json{{"title", "Crack in the wall"}, {"n", i}};
        engine.enqueue(write);
    }
}

void BM_OfflineEnqueue(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        hm::BoxStore::init(dir.filePath(QStringLiteral("bench.sqlite")));
        auto engine = service();
        enqueueAll(*engine);
        engine.reset();
        hm::BoxStore::closeForTesting();
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}

void BM_BareSqliteInserts(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
            db.setDatabaseName(dir.filePath(QStringLiteral("bare.sqlite")));
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
            query.exec(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v BLOB)"));
            for (int i = 0; i < kOperations; ++i) {
                query.prepare(QStringLiteral("INSERT INTO t (k, v) VALUES (?, ?)"));
                query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
                query.addBindValue(QByteArray(R"({"title":"Crack in the wall"})"));
                query.exec();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}

void BM_OfflineReplay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        hm::BoxStore::init(dir.filePath(QStringLiteral("bench.sqlite")));
        auto engine = service();
        enqueueAll(*engine);
        state.ResumeTiming();
        QCoro::waitFor(engine->manualSync());
        benchmark::DoNotOptimize(engine->getPendingCount());
        state.PauseTiming();
        engine.reset();
        hm::BoxStore::closeForTesting();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}

void BM_BareNetworkAccessManagerPosts(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl url(backend().apiUrl() + QStringLiteral("/projects/p1/punch-items"));
    for (auto _ : state) {
        QCoro::waitFor([&]() -> QCoro::Task<void> {
            std::size_t accepted = 0;
            for (int i = 0; i < kOperations; ++i) {
                QNetworkRequest request(url);
                request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
                std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray(R"({"n":1})")));
                co_await qCoro(reply.get()).waitForFinished();
                const QByteArray body = reply->readAll();
                accepted += nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size())
                                .contains("offline");
            }
            benchmark::DoNotOptimize(accepted);
        }());
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}

BENCHMARK(BM_BareSqliteInserts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OfflineEnqueue)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareNetworkAccessManagerPosts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OfflineReplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

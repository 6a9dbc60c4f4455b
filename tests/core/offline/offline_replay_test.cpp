#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "core/network/http_client.h"
#include "core/offline/offline_state_error.h"
#include "core/offline/offline_sync_service.h"
#include "core/storage/box_store.h"
#include "support/fake_backend.h"

namespace hm {
namespace {

using test::Answer;
using test::FakeBackend;

QJsonObject object(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

class OfflineReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoxStore::closeForTesting();
        BoxStore::init(dir.filePath("boxes.sqlite"));
        HttpClient::Config config;
        config.baseUrl = backend.apiUrl();
        config.receiveTimeout = std::chrono::milliseconds(400);
        client = std::make_shared<HttpClient>(config);
        service = makeService(true);
        service->setIdentity("u1", "c9");
    }
    void TearDown() override {
        service.reset();
        BoxStore::closeForTesting();
    }

    std::unique_ptr<OfflineSyncService> makeService(bool enabled) {
        return std::make_unique<OfflineSyncService>(
            client, enabled, OfflineSyncService::boxStoreOpener(backend.apiUrl()), [this] { return userId; });
    }

    PendingOperation queue(const QString& path, const char* body = "{}", std::optional<QString> after = {}) {
        OfflineSyncService::QueuedWrite write;
        write.method = "POST";
        write.path = path;
        write.resource = path;
        write.body = Json::parse(body);
        write.after = std::move(after);
        return service->enqueue(write);
    }

    void sync() { QCoro::waitFor(service->manualSync()); }

    PendingOperation stored(const QString& id) { return service->operation(id).value(); }

    QTemporaryDir dir;
    FakeBackend backend;
    std::shared_ptr<HttpClient> client;
    std::optional<QString> userId = QStringLiteral("u1");
    std::unique_ptr<OfflineSyncService> service;
};

struct ReplayCase {
    const char* name;
    Answer answer;
    const char* state;
    std::optional<QString> errorCode;
    std::optional<QString> errorMessage;
    bool nextSent;
};

TEST_F(OfflineReplayTest, OutcomeOfEachAnswerDecidesStateAndWhetherTheDrainGoesOn) {
    const std::vector<ReplayCase> cases = {
        {"accepted", Answer::json(object(R"({"offline":{"version":"v2"},"data":{"id":"p1"}})")), "done",
         std::nullopt, std::nullopt, true},
        {"no envelope", Answer::json(object(R"({"data":{"id":"p1"}})")), "blocked",
         "offline_protocol_missing", std::nullopt, true},
        {"conflict", Answer::json(object(R"({"offline":{"version":"v7","server":{"id":"p1"}}})"), 409),
         "conflict", std::nullopt, std::nullopt, true},
        {"refused", Answer::error(422, "Title missing"), "blocked", "422", "Title missing", true},
        {"unauthorised", Answer::error(401, "Expired"), "blocked", "401", "Expired", false},
        {"server error", Answer::error(500, "Boom"), "pending", "500", "Boom", false},
        {"unavailable", Answer::error(503, "Later"), "pending", "503", "Later", false},
        {"too many", Answer::error(429, "Slow down"), "pending", "429", "Slow down", false},
        {"hanging server", Answer::hang(), "pending", "network", std::nullopt, false},
        {"dropped", Answer::drop(), "pending", "network", std::nullopt, false},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearRequests();
        backend.on("POST", "/api/v1/punch-items", c.answer);
        backend.on("POST", "/api/v1/daily-logs", Answer::json(object(R"({"offline":{"version":"1"}})")));
        const PendingOperation first = queue("/punch-items");
        const PendingOperation second = queue("/daily-logs");

        sync();

        const PendingOperation after = stored(first.id);
        EXPECT_EQ(after.state, c.state);
        EXPECT_EQ(after.errorCode, c.errorCode);
        EXPECT_EQ(after.errorMessage, c.errorMessage);
        EXPECT_EQ(after.retryCount, 1);
        EXPECT_EQ(backend.requestsTo("POST", "/api/v1/daily-logs").size(), c.nextSent ? 1 : 0);
        EXPECT_EQ(stored(second.id).state, c.nextSent ? "done" : "pending");
        if (QString(c.state) == "conflict") {
            EXPECT_EQ(after.conflict->value("version", Json()), "v7");
        }
        if (QString(c.state) == "done") {
            EXPECT_EQ((*after.result)["data"]["id"], "p1");
        }

        // Leave a clean queue for the next case.
        for (PendingOperation& left : service->pending()) {
            left.state = "discarded";
            BoxStore::instance()
                .box(OfflineSyncService::storeName(backend.apiUrl()))
                .put("op:u1/c9:" + left.id, QByteArray::fromStdString(left.toJson().dump()));
        }
    }
}

TEST_F(OfflineReplayTest, TimeOutAfterTheServerCommittedIsResentWithTheSameKeyAndAppliedOnce) {
    QSet<QByteArray> committed;
    QList<QByteArray> keys;
    backend.on("POST", "/api/v1/punch-items", [&](const test::RecordedRequest& request) {
        const QByteArray key = request.header("Idempotency-Key");
        keys.append(key);
        Answer answer = Answer::json(object(R"({"offline":{"version":"v2"},"data":{"id":"p1"}})"));
        if (committed.contains(key)) return answer;  // a seen key gets the stored answer
        committed.insert(key);
        return answer.withDelay(1500);  // committed, but the answer comes too late
    });
    const PendingOperation operation = queue("/punch-items");

    sync();
    EXPECT_EQ(stored(operation.id).state, "pending");
    EXPECT_EQ(stored(operation.id).errorCode, "network");

    // A new service after a restart replays from the store with the key made before the first attempt.
    service = makeService(true);
    sync();
    EXPECT_EQ(stored(operation.id).state, "done");
    EXPECT_EQ(stored(operation.id).retryCount, 2);
    EXPECT_EQ(keys, (QList<QByteArray>{operation.id.toUtf8(), operation.id.toUtf8()}));
    EXPECT_EQ(committed.size(), 1);
    EXPECT_EQ(service->getPendingCount(), 0);
}

TEST_F(OfflineReplayTest, ReplaysInQueueOrderWithTheOfflineHeaders) {
    backend.on("POST", "/api/v1/:kind", Answer::json(object(R"({"offline":{"version":"1"}})")));
    QList<PendingOperation> queued;
    for (const char* path : {"/a", "/b", "/c", "/d", "/e"}) queued.append(queue(path, R"({"n":1})"));

    sync();

    const auto requests = backend.requests();
    ASSERT_EQ(requests.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i].path,
                  "/api/v1" + QString::fromStdString(queued[i].data["path"].get<std::string>()));
        EXPECT_EQ(requests[i].header("Idempotency-Key"), queued[i].id.toUtf8());
    }
    EXPECT_EQ(requests[0].header("X-Offline-Company"), "c9");
    EXPECT_EQ(requests[0].header("X-Offline-Version"), "absent");
    EXPECT_TRUE(requests[0].header("X-Offline-Captured-At").endsWith("Z"));
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body).object(), object(R"({"n":1})"));
    EXPECT_EQ(service->lastStatus(), SyncStatus::idle);
}

// The drain writes its answers in batches: whatever it learnt is on disk when it ends, and operations it
// never sent are stored as they were before it started.
TEST_F(OfflineReplayTest, StoreAfterAStoppedDrainHoldsEachOperationsTrueState) {
    backend.on("POST", "/api/v1/a",
               Answer::json(object(R"({"offline":{"version":"1"},"data":{"id":"a1"}})")));
    backend.on("POST", "/api/v1/b", Answer::error(503, "Later"));
    const PendingOperation first = queue("/a");
    const PendingOperation second = queue("/b");
    const PendingOperation third = queue("/c");

    sync();

    // Read the records from the store itself, not through the service.
    Box box = BoxStore::instance().box(OfflineSyncService::storeName(backend.apiUrl()));
    const auto onDisk = [&](const PendingOperation& operation) {
        return PendingOperation::fromJson(
            Json::parse(box.get("op:u1/c9:" + operation.id).value().toStdString()));
    };
    EXPECT_EQ(onDisk(first).state, "done");
    EXPECT_EQ((*onDisk(first).result)["data"]["id"], "a1");
    EXPECT_EQ(onDisk(second).state, "pending");
    EXPECT_EQ(onDisk(second).errorCode, "503");
    EXPECT_EQ(onDisk(second).retryCount, 1);
    EXPECT_EQ(onDisk(third).state, "pending");
    EXPECT_EQ(onDisk(third).retryCount, 0);
    EXPECT_FALSE(onDisk(third).data.contains("prepared"));
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/c").isEmpty());

    // The next drain picks up where this one stopped.
    backend.on("POST", "/api/v1/:kind", Answer::json(object(R"({"offline":{"version":"1"}})")));
    sync();
    EXPECT_EQ(onDisk(second).state, "done");
    EXPECT_EQ(onDisk(third).state, "done");
    EXPECT_EQ(onDisk(third).retryCount, 1);
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/a").size(), 1);
}

// Longer than one batch of marks, with a write in the middle that needs an earlier one's answer.
TEST_F(OfflineReplayTest, LongQueueIsSentOnceEachInOrderAcrossBatches) {
    QList<QByteArray> keys;
    backend.on("POST", "/api/v1/:kind", [&](const test::RecordedRequest& request) {
        keys.append(request.header("Idempotency-Key"));
        return Answer::json(object(R"({"offline":{"version":"v3"},"data":{"id":"x"}})"));
    });
    QList<QByteArray> expected;
    for (int i = 0; i < 150; ++i) {
        const std::optional<QString> after =
            i == 70 ? std::optional<QString>(QString::fromLatin1(expected.back())) : std::nullopt;
        expected.append(queue(QStringLiteral("/n%1").arg(i), "{}", after).id.toUtf8());
    }

    sync();

    EXPECT_EQ(keys, expected);
    EXPECT_EQ(service->getPendingCount(), 0);
    EXPECT_EQ(backend.requests()[70].header("X-Offline-Version"), "v3");
}

TEST_F(OfflineReplayTest, DependentEditWaitsForTheCreationAndUsesItsBackendIdAndVersion) {
    backend.on("POST", "/api/v1/punch-items",
               QList<Answer>{Answer::error(503, "Later"),
                             Answer::json(object(R"({"offline":{"version":"v3"},"data":{"id":"srv-5"}})"))});
    backend.on("PUT", "/api/v1/punch-items/:id", Answer::json(object(R"({"offline":{"version":"v4"}})")));
    const PendingOperation create = queue("/punch-items");
    OfflineSyncService::QueuedWrite edit;
    edit.method = "PUT";
    edit.path = "/punch-items/local:" + create.id;
    edit.resource = edit.path;
    edit.body =
        Json::parse(R"({"title":"x","photo":"see offline-photo:)" + create.id.toStdString() + R"("})");
    edit.after = create.id;
    const PendingOperation dependent = service->enqueue(edit);

    sync();  // the creation fails with 503: nothing of the edit is sent or prepared
    EXPECT_EQ(backend.requestsTo("PUT", "/api/v1/punch-items/:id").size(), 0);
    EXPECT_FALSE(stored(dependent.id).data.contains("prepared"));

    sync();
    const auto edits = backend.requestsTo("PUT", "/api/v1/punch-items/:id");
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0].path, "/api/v1/punch-items/srv-5");
    EXPECT_EQ(edits[0].header("X-Offline-Version"), "v3");
    EXPECT_EQ(stored(dependent.id).state, "done");
}

TEST_F(OfflineReplayTest, MalformedRecordIsSetAsideAndDoesNotJamTheQueue) {
    backend.on("POST", "/api/v1/punch-items", Answer::json(object(R"({"offline":{"version":"1"}})")));
    Box box = BoxStore::instance().box(OfflineSyncService::storeName(backend.apiUrl()));
    box.put("op:u1/c9:0-broken", "{not json");
    box.put("op:u1/c9:1-no-id", R"({"type":"field","createdAt":"2026-01-01T00:00:00.000"})");
    const PendingOperation good = queue("/punch-items");

    sync();

    EXPECT_EQ(stored(good.id).state, "done");
    EXPECT_EQ(service->malformedOperations(), (QStringList{"op:u1/c9:0-broken", "op:u1/c9:1-no-id"}));
    EXPECT_EQ(service->lastStatus(), SyncStatus::partial);
    EXPECT_EQ(box.get("op:u1/c9:0-broken"), QByteArray("{not json"));
}

TEST_F(OfflineReplayTest, RetryResendsTheSamePreparedRequestButNotAConflict) {
    backend.on(
        "POST", "/api/v1/punch-items",
        QList<Answer>{Answer::error(422, "No"), Answer::json(object(R"({"offline":{"version":"1"}})"))});
    const PendingOperation blocked = queue("/punch-items");
    sync();
    ASSERT_EQ(stored(blocked.id).state, "blocked");
    sync();  // blocked operations are never sent by themselves
    EXPECT_EQ(backend.requests().size(), 1);

    QCoro::waitFor(service->retry(blocked.id));
    EXPECT_EQ(stored(blocked.id).state, "done");
    EXPECT_EQ(stored(blocked.id).retryCount, 2);
    const auto sent = backend.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].header("Idempotency-Key"), sent[0].header("Idempotency-Key"));

    backend.on("POST", "/api/v1/daily-logs", Answer::json(object(R"({"offline":{"version":"v7"}})"), 409));
    const PendingOperation conflicting = queue("/daily-logs");
    sync();
    QCoro::waitFor(service->retry(conflicting.id));
    EXPECT_EQ(stored(conflicting.id).state, "conflict");
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/daily-logs").size(), 1);
}

TEST_F(OfflineReplayTest, SettlingAConflict) {
    backend.on("PUT", "/api/v1/daily-logs/7",
               QList<Answer>{Answer::json(object(R"({"offline":{"version":"v7","server":{}}})"), 409),
                             Answer::json(object(R"({"offline":{"version":"v8"}})"))});
    OfflineSyncService::QueuedWrite write;
    write.method = "PUT";
    write.path = "/daily-logs/7";
    write.resource = "/daily-logs/7";
    const PendingOperation mine = service->enqueue(write);
    sync();
    ASSERT_EQ(stored(mine.id).state, "conflict");

    service->resolveConflict(mine.id, true);
    sync();
    EXPECT_EQ(stored(mine.id).state, "done");
    EXPECT_EQ(backend.lastRequest().header("X-Offline-Version"), "v7");

    // Taking the backend's side discards the operation and turns later writes on the resource into conflicts.
    backend.on("PUT", "/api/v1/daily-logs/8", Answer::json(object(R"({"offline":{"version":"v9"}})"), 409));
    write.path = write.resource = "/daily-logs/8";
    const PendingOperation first = service->enqueue(write);
    sync();
    backend.on("PUT", "/api/v1/daily-logs/8", Answer::json(object(R"({"offline":{"version":"v10"}})")));
    const PendingOperation later = service->enqueue(write);
    service->resolveConflict(first.id, false);
    EXPECT_EQ(stored(first.id).state, "discarded");
    EXPECT_EQ(stored(later.id).state, "conflict");
    EXPECT_EQ(stored(later.id).conflict->value("version", Json()), "v9");
}

TEST_F(OfflineReplayTest, ScopeSwitchesWithTheUserAndOtherScopesStayStored) {
    const PendingOperation mine = queue("/punch-items");
    userId = "u2";
    EXPECT_FALSE(service->scope());
    EXPECT_TRUE(service->pending().empty());
    EXPECT_THROW(queue("/punch-items"), OfflineStateError);
    service->setIdentity("u2", "c1");
    EXPECT_EQ(service->scope(), "u2/c1");
    EXPECT_TRUE(service->pending().empty());
    userId = "u1";
    ASSERT_EQ(service->pending().size(), 1u);
    EXPECT_EQ(service->pending()[0].id, mine.id);
}

TEST_F(OfflineReplayTest, WithTheSwitchOffNothingIsQueuedAndRequestsPassThrough) {
    service = makeService(false);
    backend.on("GET", "/api/v1/projects", Answer::json(object(R"({"data":[]})")));
    EXPECT_FALSE(service->isEnabled());
    EXPECT_TRUE(service->pending().empty());
    EXPECT_EQ(service->getPendingCount(), 0);
    EXPECT_THROW(queue("/punch-items"), std::logic_error);
    QCoro::waitFor(service->manualSync());
    EXPECT_FALSE(service->isDraining());

    std::optional<HttpResponse> answer;
    QueryParameters query;
    query.append({QStringLiteral("page"), QStringLiteral("2")});
    auto run = [&]() -> QCoro::Task<void> {
        answer = co_await service->request("GET", "/projects", RequestBody(), std::nullopt, query);
    };
    QCoro::waitFor(run());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->data["data"], Json::array());
    EXPECT_EQ(backend.lastRequest().queryValue("page"), "2");
}

TEST(OfflineStoreName, IsDerivedFromTheApiBaseUrl) {
    EXPECT_EQ(OfflineSyncService::storeName("https://api.hollowmere.test/api/v1"),
              "field_offline_v1_6e1c792af875");
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(OfflineReplayTest, StatusFollowsQueueingAndDrainingAndStopsAfterDispose) {
    backend.on(
        "POST", "/api/v1/punch-items",
        QList<Answer>{Answer::error(503, "Later"), Answer::json(object(R"({"offline":{"version":"1"}})"))});
    QList<SyncStatus> statuses;
    QList<int> ticks;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged,
                     [&](SyncStatus s) { statuses.append(s); });
    QObject::connect(service.get(), &OfflineSyncService::changed, [&](int tick) { ticks.append(tick); });

    queue("/punch-items");
    sync();  // 503: the drain stops with the write still waiting
    sync();
    EXPECT_EQ(statuses, (QList<SyncStatus>{SyncStatus::partial, SyncStatus::syncing, SyncStatus::partial,
                                           SyncStatus::syncing, SyncStatus::idle}));
    EXPECT_EQ(ticks, (QList<int>{1, 2, 3, 4, 5}));

    statuses.clear();
    service->dispose();
    queue("/punch-items");
    sync();
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(backend.requests().size(), 2);
}

}  // namespace
}  // namespace hm

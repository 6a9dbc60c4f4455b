#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/network/http_client.h"
#include "core/network/multipart_body.h"
#include "core/network/transport_error.h"
#include "core/offline/offline_state_error.h"
#include "core/offline/offline_sync_service.h"
#include "core/storage/box_store.h"
#include "support/fake_backend.h"

namespace hm {
namespace {

using test::Answer;
using test::FakeBackend;

QJsonObject jsonObject(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

struct Result {
    std::optional<HttpResponse> response;
    std::exception_ptr failure;

    int status() const {
        if (!failure) return response ? response->statusCode : -1;
        try {
            std::rethrow_exception(failure);
        } catch (const TransportError& error) {
            return error.response() ? error.response()->statusCode : 0;
        } catch (...) {
            return -2;
        }
    }
    QString stateError() const {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const OfflineStateError& error) {
            return error.code();
        } catch (...) {
        }
        return {};
    }
};

QCoro::Task<Result> catching(QCoro::Task<HttpResponse> task) {
    Result result;
    try {
        result.response = co_await std::move(task);
    } catch (...) {
        result.failure = std::current_exception();
    }
    co_return Result(result);
}

MultipartBody photoForm(const char* folder, const QByteArray& type, const QString& name) {
    MultipartBody body;
    body.addField("folder", folder);
    MultipartBody::File file;
    file.name = "file";
    file.filename = name;
    file.contentType = type;
    file.data = "\x89PNGbytes";
    body.addFile(std::move(file));
    return body;
}

class OfflineRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoxStore::closeForTesting();
        BoxStore::init(dir.filePath("boxes.sqlite"));
        HttpClient::Config config;
        config.baseUrl = backend.apiUrl();
        config.receiveTimeout = std::chrono::milliseconds(2000);
        client = std::make_shared<HttpClient>(config);
        service = std::make_unique<OfflineSyncService>(
            client, true, OfflineSyncService::boxStoreOpener(backend.apiUrl()), [this] { return userId; });
        // Replay stays out of these tests unless a test asks for it.
        service->setTimings(std::chrono::hours(1), std::chrono::hours(1));
        service->setFieldReadLimit(std::chrono::milliseconds(300));
        service->setIdentity("u1", "c9");
    }
    void TearDown() override {
        service.reset();
        BoxStore::closeForTesting();
    }

    Result call(QByteArray method, QString path, RequestBody body = {}, QueryParameters query = {}) {
        std::optional<Options> options;
        return QCoro::waitFor(catching(service->request(std::move(method), std::move(path), std::move(body),
                                                        std::move(options), std::move(query))));
    }
    Box box() { return BoxStore::instance().box(OfflineSyncService::storeName(backend.apiUrl())); }

    QTemporaryDir dir;
    FakeBackend backend;
    std::shared_ptr<HttpClient> client;
    std::optional<QString> userId = QStringLiteral("u1");
    std::unique_ptr<OfflineSyncService> service;
};

TEST_F(OfflineRoutingTest, CachedReadFallsBackOnlyOnTransportFailures) {
    const QString path = "/projects/p1/punch-items";
    backend.on("GET", "/api/v1/projects/p1/punch-items",
               QList<Answer>{Answer::json(jsonObject(R"({"success":true,"data":{"items":[{"id":"a"}]}})")),
                             Answer::hang(), Answer::json(jsonObject(R"({"data":{"items":[]}})"))});
    std::vector<SyncStatus> statuses;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged,
                     [&](SyncStatus status) { statuses.push_back(status); });

    EXPECT_EQ(call("GET", path).status(), 200);
    EXPECT_FALSE(service->usingCache());

    const Result cached = call("GET", path);
    ASSERT_EQ(cached.status(), 200);
    EXPECT_EQ(cached.response->data["data"]["items"][0]["id"], "a");
    EXPECT_TRUE(service->usingCache());

    EXPECT_EQ(call("GET", path).status(), 200);
    EXPECT_FALSE(service->usingCache());
    EXPECT_EQ(statuses, (std::vector<SyncStatus>{SyncStatus::partial, SyncStatus::idle}));

    struct Case {
        Answer answer;
        int status;
    };
    const std::vector<Case> cases = {{Answer::error(404, "gone"), 404},
                                     {Answer::error(401, "no"), 401},
                                     {Answer::error(503, "down"), 200},
                                     {Answer::error(429, "slow"), 200}};
    for (const Case& c : cases) {
        backend.on("GET", "/api/v1/projects/p1/punch-items", c.answer);
        EXPECT_EQ(call("GET", path).status(), c.status) << c.status;
    }
}

TEST_F(OfflineRoutingTest, UncachedReadFailsExceptForADailyLogWhichGivesAnEmptyDraft) {
    backend.on("GET", "/api/v1/projects/p1", Answer::drop());
    backend.on("GET", "/api/v1/projects/p1/daily-logs/2024-05-01", Answer::drop());
    EXPECT_EQ(call("GET", "/projects/p1").status(), 0);
    const Result log = call("GET", "/projects/p1/daily-logs/2024-05-01");
    ASSERT_EQ(log.status(), 200);
    EXPECT_EQ(log.response->data, Json::parse(R"({"success":true,"data":{"date":"2024-05-01","exists":false,
        "status":"draft","log":{}}})"));
}

TEST_F(OfflineRoutingTest, QueuedDailyLogIsAnsweredLocallyAndReadsShowItWithoutTheBackend) {
    const QString path = "/projects/p1/daily-logs/2024-05-01";
    backend.on("GET", "/api/v1/projects/p1", Answer::json(jsonObject(R"({"data":{"title":"Roof"}})")));
    call("GET", "/projects/p1");
    box().put("cache:u1/c9:" + path,
              R"({"data":{"status":"draft","log":{"a":1}},"offline":{"version":"v3"}})");

    const Result first = call("PUT", path, Json{{"notes", "x"}});
    ASSERT_EQ(first.status(), 200);
    EXPECT_EQ(first.response->data["data"]["log"], (Json{{"a", 1}, {"notes", "x"}}));
    call("PUT", path, Json{{"weather", "sun"}});

    const auto waiting = service->pending();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].data["body"], (Json{{"notes", "x"}, {"weather", "sun"}}));
    EXPECT_EQ(waiting[0].data["baseVersion"], "v3");
    EXPECT_EQ(waiting[0].data["jobTitle"], "Roof");

    backend.clearRequests();
    const Result read = call("GET", path);
    EXPECT_EQ(read.response->data["data"]["log"], (Json{{"a", 1}, {"notes", "x"}, {"weather", "sun"}}));
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(OfflineRoutingTest, DailyLogWriteDuringADrainFollowsTheEarlierOne) {
    const QString path = "/projects/p1/daily-logs/2024-05-01";
    call("PUT", path, Json{{"n", 1}});
    backend.on("PUT", "/api/v1/projects/p1/daily-logs/2024-05-01",
               Answer::json(jsonObject(R"({"offline":{"version":"v2"}})")).withDelay(200));
    auto drain = service->manualSync();
    ASSERT_TRUE(service->isDraining());
    const PendingOperation first = service->pending().front();
    call("PUT", path, Json{{"n", 2}});
    QCoro::waitFor(std::move(drain));
    const auto waiting = service->pending();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_NE(waiting[0].id, first.id);
    EXPECT_EQ(waiting[0].data["after"], first.id.toStdString());
}

TEST_F(OfflineRoutingTest, PunchItemsCreatedAndEditedOfflineShowInTheList) {
    const QString list = "/projects/p1/punch-items";
    const Result created = call("POST", list, Json{{"title", "Crack"}});
    // The new item answers through its own local resource, which has no cached record yet.
    EXPECT_EQ(created.response->data, (Json{{"success", true}, {"data", Json::object()}}));
    const std::string id = "local:" + service->pending().at(0).id.toStdString();
    call("PUT", list + "/" + QString::fromStdString(id), Json{{"status", "closed"}});
    ASSERT_EQ(service->pending().size(), 2u);
    EXPECT_EQ(service->pending()[1].data["after"], service->pending()[0].id.toStdString());
    const Result read = call("GET", list);
    EXPECT_EQ(read.response->data["data"]["items"],
              Json::parse(R"([{"id":")" + id + R"(","status":"closed","title":"Crack"}])"));
}

TEST_F(OfflineRoutingTest, TimeClockPunchAnswersTheEntryAndDropsClockDrafts) {
    service->saveDraft("clock:injury", Json{{"hurt", false}});
    service->saveDraft("daily:0", Json{{"x", 1}});
    const Result punched = call("POST", "/time-entries/check-in", Json{{"project_id", "p1"}});
    EXPECT_EQ(punched.response->data["data"]["status"], "checked_in");
    EXPECT_EQ(punched.response->data["data"]["user_id"], "u1");
    EXPECT_FALSE(service->loadDraft("clock:injury"));
    EXPECT_TRUE(service->loadDraft("daily:0"));
    const Result status = call("GET", "/time-entries/status");
    EXPECT_EQ(status.response->data["data"]["is_checked_in"], true);
}

TEST_F(OfflineRoutingTest, PhotoUploadsAreQueuedOnlyForFieldFoldersAndImages) {
    backend.on("POST", "/api/v1/storage/upload",
               Answer::json(jsonObject(R"({"data":{"url":"https://x/p.jpg"}})")));
    backend.on("POST", "/api/v1/projects/p1/files", Answer::json(jsonObject(R"({"data":[]})")));

    const Result queued =
        call("POST", "/storage/upload", photoForm("punch", "application/octet-stream", "a.PNG"));
    const QString url = QString::fromStdString(queued.response->data["data"]["url"]);
    EXPECT_TRUE(url.startsWith("offline-photo:"));
    EXPECT_EQ(service->pending().back().data["files"][0]["mime"], "image/png");
    EXPECT_EQ(service->photoBytes(url), QByteArray("\x89PNGbytes"));

    const Result files = call("POST", "/projects/p1/files", photoForm("x", "image/jpeg", ""));
    EXPECT_EQ(files.response->data["data"][0]["name"], "photo.jpg");
    EXPECT_EQ(service->pending().size(), 2u);

    call("POST", "/storage/upload", photoForm("avatars", "image/png", "a.png"));
    call("POST", "/projects/p1/files", photoForm("x", "application/pdf", "a.pdf"));
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/storage/upload").size(), 1);
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/projects/p1/files").size(), 1);
    EXPECT_EQ(service->pending().size(), 2u);
}

TEST_F(OfflineRoutingTest, NearbyJobsAreCachedWithoutTheQueryAndMeasuredOffline) {
    backend.on("GET", "/api/v1/time-entries/nearby-jobs",
               QList<Answer>{Answer::json(jsonObject(R"({"data":[{"id":"j","latitude":0,"longitude":0}]})")),
                             Answer::drop()});
    const QueryParameters here = {{"latitude", "0.0009"}, {"longitude", "0"}};
    call("GET", "/time-entries/nearby-jobs", {}, here);
    EXPECT_TRUE(box().get("cache:u1/c9:/time-entries/nearby-jobs"));
    const Result offline = call("GET", "/time-entries/nearby-jobs", {}, here);
    EXPECT_EQ(offline.response->data["data"][0]["distance_m"], 100);
}

TEST_F(OfflineRoutingTest, AccountReadLearnsTheScopeAndStandsInWhenOffline) {
    userId = "u2";
    backend.on("GET", "/api/v1/auth/user",
               QList<Answer>{Answer::json(jsonObject(R"({"data":{"user":{"id":"u2","company":{"id":7}}}})")),
                             Answer::drop()});
    EXPECT_FALSE(service->scope());
    call("GET", "/auth/user");
    EXPECT_EQ(service->scope(), "u2/7");
    const Result offline = call("GET", "/auth/user");
    ASSERT_EQ(offline.status(), 200);
    EXPECT_EQ(offline.response->data["data"]["user"]["id"], "u2");
    EXPECT_TRUE(service->usingCache());
}

TEST_F(OfflineRoutingTest, ChangeBelowADailyLogWithPendingWritesIsRefused) {
    backend.on("PUT", "/api/v1/projects/p1/daily-logs/2024-05-01", Answer::drop());
    call("PUT", "/projects/p1/daily-logs/2024-05-01", Json{{"n", 1}});
    const Result refused = call("POST", "/projects/p1/daily-logs/2024-05-01/attachments", Json::object());
    EXPECT_EQ(refused.stateError(), "offline_pending");
}

TEST_F(OfflineRoutingTest, DraftsBelongToTheirScope) {
    service->saveDraft("daily:new", Json{{"text", "a"}});
    EXPECT_EQ(service->loadDraft("daily:new"), (Json{{"text", "a"}}));
    service->setIdentity("u1", "other");
    EXPECT_FALSE(service->loadDraft("daily:new"));
    userId = std::nullopt;
    EXPECT_THROW(service->saveDraft("k", Json::object()), OfflineStateError);
    userId = "u1";
    service->setIdentity("u1", "c9");
    service->clearDraft("daily:new");
    EXPECT_FALSE(service->loadDraft("daily:new"));
}

TEST_F(OfflineRoutingTest, AcceptedUploadIsFoundByItsBackendUrlWhateverTheQuery) {
    backend.on(
        "POST", "/api/v1/projects/p1/files",
        Answer::json(jsonObject(R"({"offline":{"version":"1"},"data":[{"url":"https://cdn/x/a.jpg?sig=1"},
                   {"url":"https://cdn/x/b.jpg"}]})")));
    MultipartBody form = photoForm("x", "image/jpeg", "a.jpg");
    MultipartBody::File second;
    second.name = "file";
    second.filename = "b.jpg";
    second.contentType = "image/jpeg";
    second.data = "second";
    form.addFile(std::move(second));
    const Result queued = call("POST", "/projects/p1/files", form);
    EXPECT_EQ(queued.response->data["data"][1]["url"].get<std::string>().substr(0, 14), "offline-photo:");
    QCoro::waitFor(service->manualSync());
    EXPECT_EQ(service->photoBytes("https://cdn/x/a.jpg?sig=other"), QByteArray("\x89PNGbytes"));
    EXPECT_EQ(service->photoBytes("https://cdn/x/b.jpg"), QByteArray("second"));
    EXPECT_FALSE(service->photoBytes("https://cdn/x/c.jpg"));
}

TEST_F(OfflineRoutingTest, AcceptedPunchItemReplacesItsLocalCopyInTheCachedList) {
    const QString list = "/projects/p1/punch-items";
    backend.on("GET", "/api/v1/projects/p1/punch-items",
               QList<Answer>{Answer::json(jsonObject(R"({"data":{"items":[{"id":"old"}]},"success":true})")),
                             Answer::drop()});
    call("GET", list);
    call("POST", list, Json{{"title", "Crack"}});
    backend.on(
        "POST", "/api/v1/projects/p1/punch-items",
        Answer::json(jsonObject(R"({"offline":{"version":"v7"},"data":{"id":"srv-1","title":"Crack"}})")));
    QCoro::waitFor(service->manualSync());
    EXPECT_TRUE(service->pending().empty());
    const Result read = call("GET", list);
    EXPECT_EQ(read.response->data["data"]["items"],
              Json::parse(R"([{"id":"old"},{"id":"srv-1","title":"Crack","offline_version":"v7"}])"));
}

TEST_F(OfflineRoutingTest, TakingTheServerSideOfAClockConflictAdoptsItsEntry) {
    backend.on(
        "POST", "/api/v1/time-entries/check-in",
        Answer::json(
            jsonObject(R"({"offline":{"version":"v9","server":{"id":"e1","status":"checked_out"}}})"), 409));
    call("POST", "/time-entries/check-in", Json::object());
    QCoro::waitFor(service->manualSync());
    const PendingOperation conflicted = service->pending().at(0);
    ASSERT_EQ(conflicted.state, "conflict");
    service->resolveConflict(conflicted.id, false);
    EXPECT_TRUE(service->pending().empty());
    const auto stored = box().get("cache:u1/c9:/time-entries/status");
    ASSERT_TRUE(stored);
    const Json status = Json::parse(stored->toStdString());
    EXPECT_TRUE(status["data"]["active_entry"].is_null());
    EXPECT_EQ(status["data"]["is_checked_in"], false);
    EXPECT_EQ(status["offline"]["version"], "v9");
}

TEST_F(OfflineRoutingTest, WithTheSwitchOffEverythingGoesStraightToTheBackend) {
    auto off = std::make_unique<OfflineSyncService>(
        client, false, OfflineSyncService::boxStoreOpener(backend.apiUrl()), [this] { return userId; });
    backend.on("PUT", "/api/v1/projects/p1/daily-logs/2024-05-01",
               Answer::json(jsonObject(R"({"ok":true})")));
    QByteArray method = "PUT";
    QString path = "/projects/p1/daily-logs/2024-05-01";
    RequestBody body(Json{{"n", 1}});
    std::optional<Options> noOptions;
    QueryParameters noQuery;
    const Result sent = QCoro::waitFor(
        catching(off->request(std::move(method), std::move(path), std::move(body), noOptions, noQuery)));
    EXPECT_EQ(sent.response->data, (Json{{"ok", true}}));
    EXPECT_TRUE(off->pending().empty());
    off->saveDraft("k", Json::object());
    EXPECT_FALSE(off->loadDraft("k"));
    EXPECT_FALSE(box().get("cache:u1/c9:/projects/p1/daily-logs/2024-05-01"));
}

}  // namespace
}  // namespace hm

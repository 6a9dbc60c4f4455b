#include <gtest/gtest.h>

#include <QTest>

#include "core/network/api_client.h"
#include "core/services/session_tracking_service.h"
#include "service_test_helpers.h"
#include "support/fake_backend.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

class SessionTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        service = std::make_unique<SessionTrackingService>(test::apiClientFor(backend));
        service->setHeartbeatIntervalMsForTesting(60);
        service->setEndLimitMsForTesting(150);
    }
    int count(const char* method, const char* path) { return backend.requestsTo(method, path).size(); }

    test::FakeBackend backend;
    std::unique_ptr<SessionTrackingService> service;
};

TEST_F(SessionTrackingTest, StartOpensOneSessionWithEitherAnswerShape) {
    backend.on("POST", "/api/v1/sessions/start",
               QList<Answer>{Answer::rawJson(R"({"data": {"session_id": "s-1"}})"),
                             Answer::rawJson(R"({"session_id": 9})")});
    test::runVoidTask(service->startSession());
    test::runVoidTask(service->startSession());
    EXPECT_EQ(count("POST", "/api/v1/sessions/start"), 1);
    EXPECT_EQ(service->sessionId(), QString("s-1"));
    const auto body = backend.requestsTo("POST", "/api/v1/sessions/start").first().jsonObject();
    EXPECT_EQ(body.value("platform").toString(), "windows");
    EXPECT_TRUE(body.contains("device_name"));
    EXPECT_TRUE(body.contains("app_version"));

    test::runVoidTask(service->endSession());
    EXPECT_FALSE(service->isActive());
    test::runVoidTask(service->startSession());
    EXPECT_EQ(service->sessionId(), QString("9"));
}

TEST_F(SessionTrackingTest, AnAnswerWithoutAnIdLeavesTheServiceIdle) {
    backend.on("POST", "/api/v1/sessions/start", Answer::rawJson(R"({"ok": true})"));
    test::runVoidTask(service->startSession());
    EXPECT_FALSE(service->isActive());
    EXPECT_FALSE(service->isHeartbeatRunning());
    test::runVoidTask(service->endSession());
    EXPECT_EQ(count("POST", "/api/v1/sessions/:id/end"), 0);
}

TEST_F(SessionTrackingTest, HeartbeatsStopOnlyWhenTheSessionIsGone) {
    backend.on("POST", "/api/v1/sessions/start", Answer::rawJson(R"({"session_id": "s 1"})"));
    backend.on("POST", "/api/v1/sessions/:id/heartbeat",
               QList<Answer>{Answer::error(500, "busy"), Answer::error(404, "Session not found")});
    test::runVoidTask(service->startSession());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service->isActive(); }, 3000));
    EXPECT_FALSE(service->isHeartbeatRunning());
    // A beat sent just before the 404 came back may still reach the backend on a loaded machine.
    QTest::qWait(150);
    const int beats = count("POST", "/api/v1/sessions/:id/heartbeat");
    EXPECT_GE(beats, 2);  // the 500 kept it beating
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/sessions/:id/heartbeat").first().params.value("id"), "s 1");
    QTest::qWait(200);
    EXPECT_EQ(count("POST", "/api/v1/sessions/:id/heartbeat"), beats);
    EXPECT_EQ(service->sessionId(), std::nullopt);
}

TEST_F(SessionTrackingTest, ASlowEndIsAbandonedAndANewSessionCanStart) {
    backend.on(
        "POST", "/api/v1/sessions/start",
        QList<Answer>{Answer::rawJson(R"({"session_id": "a"})"), Answer::rawJson(R"({"session_id": "b"})")});
    backend.on("POST", "/api/v1/sessions/:id/end", Answer::hang());
    test::runVoidTask(service->startSession());
    test::ConsoleLines console;
    test::runVoidTask(service->endSession());
    EXPECT_FALSE(service->isActive());
    EXPECT_TRUE(console.contains("Session end failed"));
    test::runVoidTask(service->startSession());
    EXPECT_EQ(service->sessionId(), QString("b"));
}

TEST_F(SessionTrackingTest, QuickStartsAndAnEndMeanwhileLeaveNoOrphan) {
    backend.on("POST", "/api/v1/sessions/start", Answer::rawJson(R"({"session_id": "only"})").withDelay(100));
    backend.on("POST", "/api/v1/sessions/:id/end", Answer::rawJson("{}"));
    auto first = service->startSession();
    auto second = service->startSession();
    auto end = service->endSession();
    QCoro::waitFor(std::move(second));
    QCoro::waitFor(std::move(end));
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(count("POST", "/api/v1/sessions/start"), 1);
    EXPECT_EQ(count("POST", "/api/v1/sessions/:id/end"),
              1);  // the session opened meanwhile is closed
    EXPECT_FALSE(service->isActive());
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoreApplication>

#include "core/log/debug_console.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "core/utils/shared_position_cache.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/features/location_tracking/location_tracker.h"
#include "support/fake_backend.h"
#include "support/fake_clock.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

class LocationTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        previousSink = DebugConsole::setSink([this](const QString& line) { logged.append(line); });
        backend.on("GET", "/api/v1/auth/user",
                   Answer::rawJson(R"({"user": {"id": 7, "name": "Ana", "email": "a@b.test",
                       "company": {"id": 3, "name": "Acme", "user_role": "owner"}}})"));
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend.on("POST", "/api/v1/locations/update", Answer::rawJson(R"({"data": {}})"));
        backend.on("POST", "/api/v1/locations/stop-sharing", Answer::rawJson(R"({"data": {}})"));
        backend.on("GET", "/api/v1/probe", Answer::rawJson(R"({"data": {}})"));
        LocationTracker::Platform platform;
        platform.permission = [this]() -> QCoro::Task<LocationPermission> { co_return permission; };
        platform.currentFix =
            [this](std::chrono::milliseconds limit) -> QCoro::Task<std::optional<TrackedFix>> {
            limits.append(limit.count());
            co_return fixes.isEmpty() ? std::nullopt : fixes.takeFirst();
        };
        LocationTracker::setPlatformForTesting(platform);
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        tracker = container->notifier(locationTrackerProvider);
    }
    void TearDown() override {
        tracker.reset();
        container->dispose();
        SharedPositionCache::clear();
        LocationTracker::setPlatformForTesting(std::nullopt);
        DebugConsole::setSink(previousSink);
        setBackendBaseUrl(std::nullopt);
    }
    QList<Json> updates() const {
        QList<Json> bodies;
        for (const auto& request : backend.requestsTo("POST", "/api/v1/locations/update"))
            bodies.append(Json::parse(request.body.toStdString()));
        return bodies;
    }
    bool sharing() const { return container->read(locationTrackerProvider); }

    test::FakeClock clock;
    test::FakeBackend backend;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    std::shared_ptr<LocationTracker> tracker;
    LocationPermission permission = LocationPermission::whileInUse;
    QList<std::optional<TrackedFix>> fixes;
    QList<qint64> limits;
    QStringList logged;
    DebugConsole::Sink previousSink;
};

TEST_F(LocationTrackerTest, StartsOnlyWithThePermissionAndOnlyOnce) {
    struct Case {
        LocationPermission permission;
        bool starts;
    };
    const Case cases[] = {{LocationPermission::denied, false},
                          {LocationPermission::deniedForever, false},
                          {LocationPermission::unableToDetermine, false},
                          {LocationPermission::whileInUse, true},
                          {LocationPermission::always, true}};
    for (const Case& c : cases) {
        permission = c.permission;
        fixes = {TrackedFix{{41.5, -8.25, 12}, 1.5, 90}};
        EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
        EXPECT_EQ(sharing(), c.starts) << locationPermissionName(c.permission).toStdString();
        EXPECT_EQ(tracker->timerRunning(), c.starts);
        EXPECT_EQ(updates().size(), c.starts ? 1 : 0);
        EXPECT_FALSE(test::taskFailure(tracker->stopSharing()));
        EXPECT_EQ(backend.requestsTo("POST", "/api/v1/locations/stop-sharing").size(), c.starts ? 1 : 0)
            << "stopping while not sharing sends nothing";
        backend.clearRequests();
    }
    EXPECT_TRUE(logged.contains(QString::fromUtf8("📍 Location permission not granted, sharing not started")));

    fixes = {TrackedFix{{41.5, -8.25, 12}, 0, std::nullopt}, TrackedFix{{1, 2, 3}, 0, std::nullopt}};
    EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
    EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
    EXPECT_EQ(updates().size(), 1) << "a second start takes no extra fix";
    EXPECT_EQ(limits.last(), 10000);
}

TEST_F(LocationTrackerTest, TheBodyLeavesOutANegativeHeading) {
    struct Case {
        std::optional<double> heading;
        const char* body;
    };
    const Case cases[] = {
        {-1, R"({"latitude": 41.5, "longitude": -8.25, "accuracy": 12.0, "speed": 1.5})"},
        {std::nullopt, R"({"latitude": 41.5, "longitude": -8.25, "accuracy": 12.0, "speed": 1.5})"},
        {0, R"({"latitude": 41.5, "longitude": -8.25, "accuracy": 12.0, "speed": 1.5, "heading": 0.0})"},
        {270.5,
         R"({"latitude": 41.5, "longitude": -8.25, "accuracy": 12.0, "speed": 1.5, "heading": 270.5})"},
    };
    for (const Case& c : cases) {
        fixes = {TrackedFix{{41.5, -8.25, 12}, 1.5, c.heading}};
        EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
        ASSERT_FALSE(updates().isEmpty());
        EXPECT_EQ(updates().last(), Json::parse(c.body));
        EXPECT_FALSE(test::taskFailure(tracker->stopSharing()));
    }
}

TEST_F(LocationTrackerTest, TicksSendOnlyAfterThirtySecondsOnTheMonotonicClock) {
    fixes = {TrackedFix{{41.5, -8.25, 12}, 0, std::nullopt}};
    EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
    ASSERT_EQ(updates().size(), 1);
    struct Step {
        qint64 advanceMs;
        int updatesAfter;
    };
    // The wall clock is set back a day first: the gap is still measured on the monotonic clock.
    clock.setNow(clock.now().addDays(-1));
    for (const Step& step : {Step{28000, 1}, Step{1999, 1}, Step{1, 2}, Step{29999, 2}, Step{1, 3}}) {
        clock.advanceMs(step.advanceMs);
        fixes = {TrackedFix{{41.6, -8.3, 10}, 0, std::nullopt}};
        tracker->tick();
        ASSERT_TRUE(test::waitUntil([&] { return updates().size() == step.updatesAfter; }, 3000))
            << step.advanceMs;
    }
    fixes.clear();
    clock.advanceMs(30000);
    tracker->tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(updates().size(), 3) << "no fix in time sends nothing";
    EXPECT_TRUE(sharing()) << "and sharing goes on";
}

TEST_F(LocationTrackerTest, HeadersFollowTheLastFixUntilSharingStops) {
    backend.on("POST", "/api/v1/locations/update", Answer::error(500, QStringLiteral("down")));
    fixes = {TrackedFix{{41.1234567, -8.7654321, 12.345}, 0, std::nullopt}};
    EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
    EXPECT_TRUE(sharing()) << "a failed update keeps sharing";
    EXPECT_EQ(SharedPositionCache::latitude(), 41.1234567) << "and keeps the last fix for the headers";
    EXPECT_EQ(SharedPositionCache::accuracy(), 12.345);
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/locations/update")[0].header("X-Latitude"), "41.1234567");
    EXPECT_FALSE(test::taskFailure(tracker->stopSharing()));
    EXPECT_FALSE(SharedPositionCache::latitude());
    EXPECT_FALSE(tracker->timerRunning());
    const auto stop = backend.requestsTo("POST", "/api/v1/locations/stop-sharing");
    ASSERT_EQ(stop.size(), 1);
    EXPECT_TRUE(stop[0].header("X-Latitude").isEmpty());
    EXPECT_TRUE(stop[0].header("X-Accuracy").isEmpty());
    EXPECT_TRUE(logged.contains(QString::fromUtf8("📍 Location sharing stopped")));
}

TEST_F(LocationTrackerTest, ASendAfterSignOutStopsSharing) {
    fixes = {TrackedFix{{41.5, -8.25, 12}, 0, std::nullopt}};
    EXPECT_FALSE(test::taskFailure(tracker->startSharing()));
    backend.on("POST", "/api/v1/auth/logout", Answer::rawJson(R"({"data": {}})"));
    EXPECT_FALSE(test::taskFailure(container->notifier(authProvider)->logout()));
    ASSERT_NE(container->read(authProvider).status, AuthStatus::authenticated);
    clock.advanceMs(30000);
    fixes = {TrackedFix{{41.5, -8.25, 12}, 0, std::nullopt}};
    tracker->tick();
    ASSERT_TRUE(test::waitUntil([&] { return !sharing(); }, 3000));
    EXPECT_EQ(updates().size(), 1);
    EXPECT_FALSE(SharedPositionCache::latitude());
}

}  // namespace
}  // namespace hm

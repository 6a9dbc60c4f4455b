#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/services/permission_notifier.h"
#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "service_test_helpers.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

class PermissionNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        previous = DebugConsole::setSink([this](const QString& line) { lines << line; });
        LocationPlatform platform = LocationPlatform::desktop();
        platform.checkPermission = [this] { return current; };
        platform.requestPermission = [this]() -> QCoro::Task<LocationPermission> {
            current = answer;
            co_return answer;
        };
        PermissionNotifier::setLocationPlatform(platform);
    }
    void TearDown() override {
        PermissionNotifier::setLocationPlatform({});
        PermissionNotifier::setNotificationSetup({});
        DebugConsole::setSink(previous);
        Preferences::resetForTesting();
    }
    // The holder goes away when nobody listens; the router keeps it in the program, `keep` in the tests.
    static state::ProviderSubscription keep(state::ProviderContainer& container) {
        return container.listen(permissionProvider, [](const PermissionState&) {});
    }
    PermissionState loaded(state::ProviderContainer& container) {
        QElapsedTimer timer;
        timer.start();
        while (container.read(permissionProvider).isLoading && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return container.read(permissionProvider);
    }

    test::TempAppSupport support;
    DebugConsole::Sink previous;
    QStringList lines;
    LocationPermission current = LocationPermission::denied;
    LocationPermission answer = LocationPermission::denied;
};

TEST_F(PermissionNotifierTest, AFreshInstallationLoadsNothingAskedAndThePlatformsLocationAnswer) {
    current = LocationPermission::whileInUse;
    state::ProviderContainer container;
    const auto kept = keep(container);
    EXPECT_TRUE(container.read(permissionProvider).isLoading);
    const PermissionState state = loaded(container);
    EXPECT_EQ(state, (PermissionState{false, false, true, false, false}));
    EXPECT_EQ(lines.filter(QStringLiteral("Failed to check notification permission: ")).size(), 1);
}

// The asked flag survives a restart whatever the user answered; only while-in-use and always grant.
TEST_F(PermissionNotifierTest, LocationRequestAnswersTheGrantAndRemembersTheQuestion) {
    const struct {
        LocationPermission platformAnswer;
        bool granted;
    } cases[] = {
        {LocationPermission::deniedForever, false},
        {LocationPermission::denied, false},
        {LocationPermission::unableToDetermine, false},
        {LocationPermission::whileInUse, true},
        {LocationPermission::always, true},
    };
    for (const auto& c : cases) {
        Preferences::instance()->remove(QString::fromLatin1(PermissionNotifier::kLocationAskedKey));
        current = LocationPermission::denied;
        answer = c.platformAnswer;
        {
            state::ProviderContainer container;
            const auto kept = keep(container);
            loaded(container);
            const auto outcome =
                test::runTask(container.notifier(permissionProvider)->requestLocationPermission());
            ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
            EXPECT_EQ(*outcome.value, c.granted) << locationPermissionName(answer).toStdString();
            const PermissionState state = container.read(permissionProvider);
            EXPECT_TRUE(state.locationPermissionAsked);
            EXPECT_EQ(state.hasLocationPermission, c.granted);
            EXPECT_FALSE(state.notificationPermissionAsked);
        }
        EXPECT_TRUE(lines.contains(QStringLiteral("📍 Location permission result: ") +
                                   locationPermissionName(answer)));
        state::ProviderContainer restarted;
        const auto keptAfter = keep(restarted);
        const PermissionState after = loaded(restarted);
        EXPECT_TRUE(after.locationPermissionAsked) << locationPermissionName(answer).toStdString();
        EXPECT_EQ(after.hasLocationPermission, c.granted);
    }
}

TEST_F(PermissionNotifierTest, NotificationRequestFollowsTheNotificationServiceSetup) {
    const struct {
        const char* what;
        bool setupSucceeds;
        bool allowed;
        const char* logLine;
    } cases[] = {
        {"set up in time", true, true, "🔔 Notification permission requested after login"},
        {"set-up failed", false, false,
         "❌ Failed to request notification permission: no notification server"},
    };
    for (const auto& c : cases) {
        lines.clear();
        PermissionNotifier::setNotificationSetup([ok = c.setupSucceeds]() -> QCoro::Task<void> {
            if (!ok) throw std::runtime_error("no notification server");
            co_return;
        });
        state::ProviderContainer container;
        const auto kept = keep(container);
        loaded(container);
        const auto outcome =
            test::runTask(container.notifier(permissionProvider)->requestNotificationPermission());
        ASSERT_TRUE(outcome.value) << c.what;
        EXPECT_EQ(*outcome.value, c.allowed) << c.what;
        const PermissionState state = container.read(permissionProvider);
        EXPECT_TRUE(state.notificationPermissionAsked) << c.what;
        EXPECT_EQ(state.hasNotificationPermission, c.allowed) << c.what;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.logLine))) << c.what;
        EXPECT_EQ(lines.filter(QStringLiteral("🔔 Could not read OS notification settings: ")).size(), 1)
            << c.what;
        EXPECT_TRUE(Preferences::instance()
                        ->value(QString::fromLatin1(PermissionNotifier::kNotificationAskedKey))
                        .toBool());
    }
}

}  // namespace
}  // namespace hm

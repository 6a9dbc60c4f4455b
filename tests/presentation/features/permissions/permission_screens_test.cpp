#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include "core/auth/auth_session.h"
#include "core/services/permission_notifier.h"
#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "l10n/app_localizations.h"
#include "presentation/features/permissions/location_permission_screen.h"
#include "presentation/features/permissions/notification_permission_screen.h"
#include "presentation/features/permissions/permission_request_scaffold.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The permission pages over a scripted location service: how often the system was asked, what it answers,
// and whether its location service is on.
struct PermissionScreens : ::testing::Test {
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
        Preferences::resetForTesting();
        LocationPlatform platform = LocationPlatform::desktop();
        platform.checkPermission = [this] { return LocationPermission::denied; };
        platform.requestPermission = [this]() -> QCoro::Task<LocationPermission> {
            ++asked;
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            co_return answer;
        };
        platform.isServiceEnabled = [this] { return serviceOn; };
        platform.openSettings = [this] {
            ++settingsOpened;
            return true;
        };
        PermissionNotifier::setLocationPlatform(platform);
        PermissionNotifier::setNotificationSetup([this]() -> QCoro::Task<void> {
            if (notificationsFail) throw std::runtime_error("no notification service");
            co_return;
        });
        kept = container.listen(permissionProvider, [](const PermissionState&) {});
        AuthState auth;
        auth.status = AuthStatus::authenticated;
        auth.user = SessionUser{QStringLiteral("ana@example.com"), true, false};
        session.setAuth(auth);
    }
    void TearDown() override {
        PermissionNotifier::setLocationPlatform({});
        PermissionNotifier::setNotificationSetup({});
        Preferences::resetForTesting();
    }
    static bool waitUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    std::function<void(const QString&)> go() {
        return [this](const QString& location) { visited.append(location); };
    }
    test::TempAppSupport support;
    state::ProviderContainer container;
    state::ProviderSubscription kept;
    AuthSession session;
    QStringList visited;
    int asked = 0;
    int settingsOpened = 0;
    bool serviceOn = true;
    bool notificationsFail = false;
    LocationPermission answer = LocationPermission::denied;
};

TEST_F(PermissionScreens, LocationAsksOnceEvenWhenPressedTwiceAndMovesOnWhateverTheAnswer) {
    for (const LocationPermission given : {LocationPermission::denied, LocationPermission::whileInUse}) {
        SCOPED_TRACE(locationPermissionName(given).toStdString());
        answer = given;
        asked = 0;
        visited.clear();
        LocationPermissionScreen screen(container.notifier(permissionProvider), session, go());
        screen.page()->continueButton()->click();
        EXPECT_FALSE(screen.page()->continueButton()->isEnabled());
        screen.page()->continueButton()->click();  // ignored while busy
        ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(visited, QStringList{"/today"});
        EXPECT_TRUE(container.read(permissionProvider).locationPermissionAsked);
        const std::shared_ptr<Preferences> preferences = Preferences::instance();
        if (preferences) {
            EXPECT_TRUE(preferences->value(QString::fromLatin1(PermissionNotifier::kLocationAskedKey), false)
                            .toBool());
        }
    }
}

TEST_F(PermissionScreens, NextPageFollowsTheSession) {
    AuthState noCompany = session.auth();
    noCompany.user->hasCompany = false;
    session.setAuth(noCompany);
    LocationPermissionScreen location(container.notifier(permissionProvider), session, go());
    location.page()->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return visited.size() == 1; }));
    NotificationPermissionScreen notifications(container.notifier(permissionProvider), session, go());
    notifications.page()->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return visited.size() == 2; }));
    EXPECT_EQ(visited, (QStringList{"/company/setup", "/company/setup"}));
}

TEST_F(PermissionScreens, LocationServiceOffOffersTheSettingsAndKeepsThePage) {
    serviceOn = false;
    LocationPermissionScreen screen(container.notifier(permissionProvider), session, go());
    screen.resize(900, 800);
    screen.show();
    screen.page()->continueButton()->click();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (dialog = screen.findChild<QDialog*>(QStringLiteral("ConfirmationDialog"))); }));
    EXPECT_TRUE(test::clickText(dialog, "Open Settings"));
    ASSERT_TRUE(waitUntil([&] { return settingsOpened == 1; }));
    ASSERT_TRUE(waitUntil([&] { return screen.page()->continueButton()->isEnabled(); }));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(visited.isEmpty());
    EXPECT_FALSE(container.read(permissionProvider).locationPermissionAsked);
}

TEST_F(PermissionScreens, AFailedNotificationRequestStillMovesOn) {
    notificationsFail = true;
    NotificationPermissionScreen screen(container.notifier(permissionProvider), session, go());
    screen.page()->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/today"});
}

TEST_F(PermissionScreens, PagesRender) {
    LocationPermissionScreen location(container.notifier(permissionProvider), session, go());
    NotificationPermissionScreen notifications(container.notifier(permissionProvider), session, go());
    for (QWidget* page : {static_cast<QWidget*>(&location), static_cast<QWidget*>(&notifications)}) {
        page->resize(1000, 900);
        const QPixmap picture = page->grab();
        EXPECT_FALSE(picture.isNull());
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            picture.save(QDir(dir).filePath(page == &location
                                                ? QStringLiteral("location_permission.png")
                                                : QStringLiteral("notification_permission.png")));
    }
}

}  // namespace
}  // namespace hm

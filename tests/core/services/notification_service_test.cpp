#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "core/services/freedesktop_notifier.h"
#include "core/services/notification_navigation_handler.h"
#include "core/services/notification_service.h"
#include "service_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

// A notification server on the session bus under a test name: hands out ids, keeps what is shown.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString summary;
        QString body;
        uint replaces;
    };
    QMap<uint, Shown> open;
    uint nextId = 100;

public slots:
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        const uint id = replacesId != 0 && open.contains(replacesId) ? replacesId : nextId++;
        open[id] = {summary, body, replacesId};
        return id;
    }
    void CloseNotification(uint id) { open.remove(id); }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

class FreedesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isConnected()) GTEST_SKIP() << "no session bus (the test script starts one)";
        ASSERT_TRUE(bus.registerService(service));
        ASSERT_TRUE(bus.registerObject("/org/freedesktop/Notifications", &server,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }
    void TearDown() override {
        if (!bus.isConnected()) return;
        bus.unregisterObject("/org/freedesktop/Notifications");
        bus.unregisterService(service);
        NotificationService::onTimeClockReminderTap() = nullptr;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    QString service = "org.hollowmere.TestNotifications" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    FakeNotificationServer server;
};

TEST_F(FreedesktopNotifierTest, SameIdReplacesAndCancelRemoves) {
    FreedesktopNotifier notifier(bus, service);
    NotificationService notifications(&notifier);
    test::runVoidTask(notifications.showLocalNotification(7, "Clock in", "Your shift starts"));
    test::runVoidTask(notifications.showLocalNotification(7, "Clock in", "Your shift started"));
    ASSERT_EQ(server.open.size(), 1);
    EXPECT_EQ(server.open.first().body, "Your shift started");
    EXPECT_TRUE(notifications.isLocalInitialized());

    test::runVoidTask(notifications.cancelLocalNotification(7));
    EXPECT_TRUE(server.open.isEmpty());
}

TEST_F(FreedesktopNotifierTest, AClickOnAReminderOpensTheTimeClock) {
    FreedesktopNotifier notifier(bus, service);
    NotificationService notifications(&notifier);
    int taps = 0;
    NotificationService::onTimeClockReminderTap() = [&] { ++taps; };
    test::runVoidTask(notifications.showLocalNotification(
        3, "Reminder", "Clock in", QJsonObject{{"type", "time_clock_reminder"}, {"action", "checkin"}}));
    test::runVoidTask(notifications.showLocalNotification(4, "Other", "x", QJsonObject{{"type", "other"}}));
    ASSERT_EQ(server.open.size(), 2);
    const uint reminderId = server.open.firstKey();

    test::ConsoleLines console;
    emit server.ActionInvoked(reminderId, "default");
    emit server.ActionInvoked(reminderId + 1, "default");
    emit server.ActionInvoked(999, "default");  // another program's notification
    ASSERT_TRUE(QTest::qWaitFor([&] { return console.lines.size() >= 4; }, 2000));
    QTest::qWait(30);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(console.contains(
        "Notification tapped (local): {\"action\":\"checkin\",\"type\":\"time_clock_reminder\"}"));
    EXPECT_TRUE(console.contains("Dados da notificação: "));

    NotificationService::onTimeClockReminderTap() = nullptr;
    emit server.ActionInvoked(reminderId, "default");
    QTest::qWait(50);
    EXPECT_EQ(taps, 1);
}

TEST(NotificationServiceTest, UnreachableServerIsLoggedNeverRaised) {
    FreedesktopNotifier notifier(QDBusConnection::sessionBus(), "org.hollowmere.NobodyHere");
    NotificationService notifications(&notifier);
    test::ConsoleLines console;
    EXPECT_EQ(test::runVoidTask(notifications.showLocalNotification(5, "t", "b")), std::nullopt);
    EXPECT_EQ(console.lines.value(0), "Local notification failed (id: 5)");
    EXPECT_TRUE(console.lines.value(1).startsWith("Local notification stack: "));
}

TEST(NotificationServiceTest, PushFailsAtItsFirstStepEveryTime) {
    NotificationService notifications(nullptr);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(test::runVoidTask(notifications.initialize()),
                  std::optional<std::string>("Push messaging is not available on this platform"));
        EXPECT_FALSE(notifications.isPushInitialized());
    }
    EXPECT_TRUE(test::runVoidTask(notifications.initialize(true)).has_value());
    EXPECT_TRUE(test::runVoidTask(notifications.sendStoredTokenToServer()).has_value());
    EXPECT_TRUE(test::runVoidTask(notifications.removeTokenFromServer()).has_value());
}

TEST(NotificationNavigationTest, ActionRoutesBecomeRouterPaths) {
    const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cases = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"/backoffice/companies/2", std::nullopt},
        {"https://app.example.com/backoffice", std::nullopt},
        {"https://app.example.com/quotes/detail/9?tab=items#top", "/quotes/detail/9?tab=items"},
        {"/projects/detail/3", "/projects/detail/3"},
        {"https://app.example.com", std::nullopt},
    };
    for (const auto& [route, path] : cases)
        EXPECT_EQ(NotificationNavigationHandler::appPathFromActionRoute(route), path)
            << route.value_or("<none>").toStdString();
}

}  // namespace
}  // namespace hm

#include "notification_service_test.moc"

#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <stdexcept>

#include "core/services/local_notifier.h"
#include "core/state/provider.h"

namespace hm {

// Raised by every push operation on a platform without a push-messaging client (every desktop build).
class PushMessagingUnavailable : public std::runtime_error {
public:
    PushMessagingUnavailable() : std::runtime_error("Push messaging is not available on this platform") {}
};

// The program's one door to the operating system's notifications: push registration (which this desktop
// platform does not have: every push operation fails at its first step and callers ignore that) and the
// local notifications the program raises itself, with the reaction to a click on one.
class NotificationService : public QObject {
    Q_OBJECT

public:
    explicit NotificationService(LocalNotifier* localNotifier, QObject* parent = nullptr);

    QCoro::Task<> initialize(bool askPermission = false);
    QCoro::Task<> sendStoredTokenToServer();
    QCoro::Task<> removeTokenFromServer();

    // Never raise: failures are logged with the notification's id.
    QCoro::Task<> showLocalNotification(int id, const QString& title, const QString& body,
                                        const std::optional<QJsonObject>& payload = std::nullopt);
    QCoro::Task<> cancelLocalNotification(int id);

    bool isPushInitialized() const { return pushInitialized_; }
    bool isLocalInitialized() const { return localInitialized_; }

    // Set by the application scaffold: opens the time clock on top of the current page.
    static std::function<void()>& onTimeClockReminderTap();

    static const LocalNotifierIdentity& identity();

private:
    void getMessaging();
    void initializeLocalNotifications();
    void handleLocalNotificationTap(const QString& payload);

    QPointer<LocalNotifier> local_;
    bool pushInitialized_ = false;
    bool localInitialized_ = false;
};

// The run's one service, over the desktop's notification server.
extern const state::Provider<std::shared_ptr<NotificationService>> notificationServiceProvider;

}  // namespace hm

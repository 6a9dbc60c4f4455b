#include "core/services/notification_service.h"

#include <QJsonDocument>

#include "core/log/app_logger.h"
#include "core/log/debug_console.h"
#include "core/services/firebase_service.h"
#include "core/services/freedesktop_notifier.h"

namespace hm {

NotificationService::NotificationService(LocalNotifier* localNotifier, QObject* parent)
    : QObject(parent), local_(localNotifier) {}

std::function<void()>& NotificationService::onTimeClockReminderTap() {
    static std::function<void()> hook;
    return hook;
}

const LocalNotifierIdentity& NotificationService::identity() {
    static const LocalNotifierIdentity id{QStringLiteral("Hollowmere"),
                                          QStringLiteral("QuorvelSolutions.Hollowmere"),
                                          QStringLiteral("{6E0B2C4A-3F1D-4B8E-9A57-2D4C8E1F7B30}")};
    return id;
}

void NotificationService::getMessaging() {
    // The push platform's own start-up has nothing to do here, and there is no client to take.
    throw PushMessagingUnavailable();
}

QCoro::Task<> NotificationService::initialize(bool /*askPermission*/) {
    if (pushInitialized_) {
        co_await sendStoredTokenToServer();
        co_return;
    }
    getMessaging();
}

QCoro::Task<> NotificationService::sendStoredTokenToServer() {
    getMessaging();
    co_return;
}

QCoro::Task<> NotificationService::removeTokenFromServer() {
    getMessaging();
    co_return;
}

void NotificationService::initializeLocalNotifications() {
    if (localInitialized_ || !local_) return;
    local_->initialize(identity());
    connect(local_, &LocalNotifier::clicked, this, &NotificationService::handleLocalNotificationTap);
    localInitialized_ = true;
}

QCoro::Task<> NotificationService::showLocalNotification(int id, const QString& title, const QString& body,
                                                         const std::optional<QJsonObject>& payload) {
    try {
        if (!local_) throw std::runtime_error("no local notification facility");
        initializeLocalNotifications();
        const QString payloadText =
            payload ? QString::fromUtf8(QJsonDocument(*payload).toJson(QJsonDocument::Compact)) : QString();
        co_await local_->show(id, title, body, payloadText);
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Local notification failed (id: %1)").arg(id));
        debugPrint(QStringLiteral("Local notification stack: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> NotificationService::cancelLocalNotification(int id) {
    try {
        if (!local_) throw std::runtime_error("no local notification facility");
        co_await local_->cancel(id);
    } catch (const std::exception&) {
        debugPrint(QStringLiteral("Cancelling local notification failed (id: %1)").arg(id));
    }
}

void NotificationService::handleLocalNotificationTap(const QString& payload) {
    if (payload.isEmpty()) return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        AppLogger::e(QStringLiteral("Local notification payload is not a JSON object"),
                     QStringLiteral("Notifications"));
        return;
    }
    const QJsonObject data = document.object();
    debugPrint(QStringLiteral("Notification tapped (local): ") +
               QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    FirebaseService::navigateBasedOnNotificationData(data);
    if (data.value(QStringLiteral("type")).toString() == u"time_clock_reminder" && onTimeClockReminderTap())
        onTimeClockReminderTap()();
}

const state::Provider<std::shared_ptr<NotificationService>> notificationServiceProvider(
    [](state::Ref&) {
        auto* notifier = new FreedesktopNotifier();
        auto service = std::make_shared<NotificationService>(notifier);
        notifier->setParent(service.get());
        return service;
    },
    {QStringLiteral("notificationServiceProvider")});

}  // namespace hm

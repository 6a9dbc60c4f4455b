#pragma once

#include <QDBusConnection>
#include <QHash>

#include "core/services/local_notifier.h"

namespace hm {

// Local notifications through the desktop's notification server (the freedesktop Notifications
// interface on the session bus). The server hands out its own ids; this keeps the caller's id -> server
// id map so that showing an id again replaces the notification and cancelling closes the right one.
class FreedesktopNotifier : public LocalNotifier {
    Q_OBJECT

public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QString service = QStringLiteral("org.freedesktop.Notifications"),
                                 QObject* parent = nullptr);

    void initialize(const LocalNotifierIdentity& identity) override;
    QCoro::Task<> show(int id, const QString& title, const QString& body, const QString& payload) override;
    QCoro::Task<> cancel(int id) override;

    static constexpr int kCallTimeoutMs = 5000;

private slots:
    void onActionInvoked(uint serverId, const QString& actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    QDBusConnection bus_;
    QString service_;
    QString appName_;
    bool connected_ = false;
    QHash<int, uint> serverIds_;     // caller id -> server id
    QHash<uint, QString> payloads_;  // server id -> payload of the shown notification
};

}  // namespace hm

#include "core/services/freedesktop_notifier.h"

#include <QCoro/QCoroSignal>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <memory>
#include <stdexcept>

namespace hm {
namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QCoro::Task<QDBusMessage> callAsync(QDBusConnection bus, QDBusMessage message) {
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(
        bus.asyncCall(message, FreedesktopNotifier::kCallTimeoutMs));
    if (!watcher->isFinished()) co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw std::runtime_error(
            (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString());
    co_return reply;
}

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QString service, QObject* parent)
    : LocalNotifier(parent), bus_(std::move(bus)), service_(std::move(service)) {}

void FreedesktopNotifier::initialize(const LocalNotifierIdentity& identity) {
    appName_ = identity.appName;
    if (connected_ || !bus_.isConnected()) return;
    bus_.connect(service_, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service_, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
    connected_ = true;
}

QCoro::Task<> FreedesktopNotifier::show(int id, const QString& title, const QString& body,
                                        const QString& payload) {
    if (!bus_.isConnected()) throw std::runtime_error("no session bus for desktop notifications");
    QDBusMessage call = QDBusMessage::createMethodCall(service_, kPath, kInterface, QStringLiteral("Notify"));
    const uint replaces = serverIds_.value(id, 0);
    // "default" is the action a click on the notification's body invokes.
    const QStringList actions = {QStringLiteral("default"), QString()};
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("hollowmere"));
    call << appName_ << replaces << QString() << title << body << actions << hints << qint32(-1);
    const QDBusMessage reply = co_await callAsync(bus_, call);
    const uint serverId = reply.arguments().value(0).toUInt();
    if (serverId == 0) throw std::runtime_error("the notification server gave no id");
    if (replaces != 0 && replaces != serverId) payloads_.remove(replaces);
    serverIds_.insert(id, serverId);
    payloads_.insert(serverId, payload);
}

QCoro::Task<> FreedesktopNotifier::cancel(int id) {
    const auto it = serverIds_.constFind(id);
    if (it == serverIds_.constEnd()) co_return;
    const uint serverId = *it;
    serverIds_.remove(id);
    payloads_.remove(serverId);
    if (!bus_.isConnected()) throw std::runtime_error("no session bus for desktop notifications");
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << serverId;
    co_await callAsync(bus_, call);
}

void FreedesktopNotifier::onActionInvoked(uint serverId, const QString& actionKey) {
    // The bus carries every program's notifications; only ours are in the map.
    const auto it = payloads_.constFind(serverId);
    if (it == payloads_.constEnd() || actionKey != u"default") return;
    emit clicked(*it);
}

void FreedesktopNotifier::onNotificationClosed(uint serverId, uint /*reason*/) {
    // Some servers close a notification right after its action; keep the payload until then only.
    payloads_.remove(serverId);
    for (auto it = serverIds_.begin(); it != serverIds_.end();) {
        if (*it == serverId)
            it = serverIds_.erase(it);
        else
            ++it;
    }
}

}  // namespace hm

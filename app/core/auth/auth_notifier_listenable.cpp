#include "core/auth/auth_notifier_listenable.h"

#include "core/auth/auth_session.h"

namespace hm {

AuthNotifierListenable::AuthNotifierListenable(AuthSession& session, QObject* parent) : QObject(parent) {
    connect(&session, &AuthSession::authChanged, this, [this, &session](const AuthState& previous) {
        const AuthState& now = session.auth();
        if (now.status != previous.status || now.needsUserType != previous.needsUserType ||
            now.needsName != previous.needsName ||
            now.needsSettingsConfirmation != previous.needsSettingsConfirmation) {
            scheduleNotify();
        }
    });
    connect(&session, &AuthSession::permissionsChanged, this,
            [this, &session](const PermissionState& previous) {
                const PermissionState& now = session.permissions();
                if (now.isLoading != previous.isLoading ||
                    now.locationPermissionAsked != previous.locationPermissionAsked ||
                    now.notificationPermissionAsked != previous.notificationPermissionAsked) {
                    scheduleNotify();
                }
            });
}

void AuthNotifierListenable::scheduleNotify() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            emit notified();
        },
        Qt::QueuedConnection);
}

}  // namespace hm

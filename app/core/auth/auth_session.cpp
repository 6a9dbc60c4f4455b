#include "core/auth/auth_session.h"

namespace hm {

AuthSession& AuthSession::instance() {
    static AuthSession session;
    return session;
}

void AuthSession::setAuth(AuthState next) {
    const AuthState previous = std::exchange(auth_, std::move(next));
    emit authChanged(previous);
}

void AuthSession::setPermissions(PermissionState next) {
    const PermissionState previous = std::exchange(permissions_, next);
    emit permissionsChanged(previous);
}

std::optional<QString> AuthSession::takeSignedOutEmail() {
    return std::exchange(signedOutEmail_, std::nullopt);
}

}  // namespace hm

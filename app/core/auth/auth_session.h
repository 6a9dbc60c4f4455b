#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "core/auth/auth_state.h"

namespace hm {

// The one place that holds the sign-in and the device-permission state for navigation. Sign-in and sign-out
// flows write it; the router, the root view and the shell read it and listen to its signals.
class AuthSession : public QObject {
    Q_OBJECT
public:
    explicit AuthSession(QObject* parent = nullptr) : QObject(parent) {}

    // The application's session; tests build their own.
    static AuthSession& instance();

    const AuthState& auth() const { return auth_; }
    const PermissionState& permissions() const { return permissions_; }
    void setAuth(AuthState next);
    void setPermissions(PermissionState next);

    // Sign-out paths keep the leaving user's e-mail so that a "redirect" kept across the next sign-in is only
    // followed for the same person. Taking it clears it.
    void storeSignedOutEmail(const QString& email) { signedOutEmail_ = email; }
    std::optional<QString> takeSignedOutEmail();

signals:
    void authChanged(const hm::AuthState& previous);
    void permissionsChanged(const hm::PermissionState& previous);

private:
    AuthState auth_;
    PermissionState permissions_;
    std::optional<QString> signedOutEmail_;
};

}  // namespace hm

#pragma once

#include <QString>
#include <optional>

namespace hm {

enum class AuthStatus { initial, loading, authenticated, unauthenticated, error };

// The signed-in user as navigation needs it.
struct SessionUser {
    QString email{};
    bool hasCompany = false;
    bool isBackoffice = false;  // the back-office role of the person signed in
    bool operator==(const SessionUser&) const = default;
};

// What the router and the shell read of the sign-in: who is signed in, which onboarding steps are still owed
// and whether a back-office user is viewing the app as someone else.
struct AuthState {
    AuthStatus status = AuthStatus::initial;
    std::optional<SessionUser> user{};
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
    std::optional<QString> impersonatedEmail{};  // set while viewing as another user

    bool signedIn() const { return status == AuthStatus::authenticated; }
    bool operator==(const AuthState&) const = default;
};

struct PermissionStateChange {
    std::optional<bool> locationPermissionAsked{};
    std::optional<bool> notificationPermissionAsked{};
    std::optional<bool> hasLocationPermission{};
    std::optional<bool> hasNotificationPermission{};
    std::optional<bool> isLoading{};
};

// The device permissions as navigation sees them; the permission holder publishes it to the session.
struct PermissionState {
    bool locationPermissionAsked = false;
    bool notificationPermissionAsked = false;
    bool hasLocationPermission = false;
    bool hasNotificationPermission = false;
    bool isLoading = false;

    PermissionState copyWith(const PermissionStateChange& change) const;
    bool operator==(const PermissionState&) const = default;
};

}  // namespace hm

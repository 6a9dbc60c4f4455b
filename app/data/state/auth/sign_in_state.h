#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "core/auth/auth_state.h"
#include "data/models/auth_user.h"

namespace hm::signin {

// Why the previous session ended, for the sign-in screen to explain.
enum class LogoutReason { sessionReplaced };

// Where a sign-in through an identity provider leaves the user.
enum class SocialAuthStep { authenticated, needsUserType, needsName, needsSettingsConfirmation, error };

struct AuthStateChange;

// The whole sign-in state of the run: who is signed in with which company, the last action's errors, the
// onboarding steps still owed and a running "view as".
struct AuthState {
    AuthStatus status = AuthStatus::initial;
    std::optional<AuthUser> user{};
    std::optional<QString> errorMessage{};
    std::optional<QMap<QString, QString>> fieldErrors{};
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
    std::optional<LogoutReason> logoutReason{};
    bool isImpersonating = false;
    std::optional<QString> impersonatedUserName{};
    std::optional<QString> originalToken{};
    // The credential store refused the session: it ends with the run, which the user is told once.
    bool sessionNotRemembered = false;

    // Absent values keep the current ones; only the flags of the change can empty a field.
    AuthState copyWith(const AuthStateChange& change) const;
    bool operator==(const AuthState&) const = default;
};

struct AuthStateChange {
    std::optional<AuthStatus> status{};
    std::optional<AuthUser> user{};
    std::optional<QString> errorMessage{};
    std::optional<QMap<QString, QString>> fieldErrors{};
    std::optional<bool> needsUserType{};
    std::optional<bool> needsName{};
    std::optional<bool> needsSettingsConfirmation{};
    std::optional<LogoutReason> logoutReason{};
    std::optional<bool> isImpersonating{};
    std::optional<QString> impersonatedUserName{};
    std::optional<QString> originalToken{};
    bool clearErrors = false;
    bool clearImpersonation = false;
    bool clearLogoutReason = false;
};

// What navigation reads of the full state (status, user, onboarding steps, "view as").
hm::AuthState toSessionState(const AuthState& state);

}  // namespace hm::signin

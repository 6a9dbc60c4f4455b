#include "data/state/auth/sign_in_state.h"

namespace hm::signin {
namespace {

template <typename T>
void take(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

}  // namespace

AuthState AuthState::copyWith(const AuthStateChange& change) const {
    AuthState next = *this;
    take(next.status, change.status);
    if (change.user) next.user = change.user;
    if (change.errorMessage) next.errorMessage = change.errorMessage;
    if (change.fieldErrors) next.fieldErrors = change.fieldErrors;
    take(next.needsUserType, change.needsUserType);
    take(next.needsName, change.needsName);
    take(next.needsSettingsConfirmation, change.needsSettingsConfirmation);
    if (change.logoutReason) next.logoutReason = change.logoutReason;
    take(next.isImpersonating, change.isImpersonating);
    if (change.impersonatedUserName) next.impersonatedUserName = change.impersonatedUserName;
    if (change.originalToken) next.originalToken = change.originalToken;
    if (change.clearErrors) {
        next.errorMessage.reset();
        next.fieldErrors.reset();
    }
    if (change.clearLogoutReason) next.logoutReason.reset();
    if (change.clearImpersonation) {
        next.isImpersonating = false;
        next.impersonatedUserName.reset();
        next.originalToken.reset();
    }
    return next;
}

hm::AuthState toSessionState(const AuthState& state) {
    hm::AuthState session;
    session.status = state.status;
    if (state.user) {
        SessionUser user;
        user.email = state.user->email;
        user.hasCompany = state.user->company.has_value();
        user.isBackoffice = state.user->isAdmin;
        session.user = user;
    }
    session.needsUserType = state.needsUserType;
    session.needsName = state.needsName;
    session.needsSettingsConfirmation = state.needsSettingsConfirmation;
    if (state.isImpersonating)
        session.impersonatedEmail =
            state.user ? state.user->email : state.impersonatedUserName.value_or(QString());
    return session;
}

}  // namespace hm::signin

#pragma once

#include <QString>
#include <optional>

#include "data/models/auth_response.h"
#include "data/models/auth_user.h"
#include "data/models/user_settings.h"

namespace hm {

// The answer of a sign-in through an outside identity provider, with what the new account still lacks.
struct SocialAuthResult {
    AuthResponse authResponse;
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
};

// The signed-in user as the session check reads them; `settings` only when the answer carried them.
struct AuthUserStatus {
    AuthUser user;
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
    std::optional<UserSettings> settings;
};

// A support login-as in progress: the administrator's own token, kept to end it, and whom they act as.
struct ImpersonationSession {
    QString adminToken;
    QString userName;
};

}  // namespace hm

#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/auth_user.h"

namespace hm {

// The answer of a sign-in, built by the sign-in data source. The bearer token is held only to hand it to
// the secure store: toJson leaves it out and nothing prints it.
struct AuthResponse {
    std::optional<QString> message;
    AuthUser user;
    QString token;
    bool needsUserType = false;
    bool needsName = false;

    // "message", "user", "needsUserType", "needsName"; never the token.
    Json toJson() const;
    bool operator==(const AuthResponse&) const = default;
};

}  // namespace hm

#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/auth_company.h"
#include "data/models/user_type.h"

namespace hm {

// The signed-in user. `isAdmin` marks an administrator of the service's back office, unrelated to the
// company role (AuthCompany::isAdmin).
struct AuthUser {
    QString id;
    QString name;
    QString email;
    UserType userType = UserType::fabricator;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> createdAt;
    bool hasGoogleConnected = false;
    bool hasAppleConnected = false;
    bool isAdmin = false;
    std::optional<AuthCompany> company;
    std::optional<DateTime> deletionRequestedAt;

    static AuthUser fromJson(const Json& json);
    // Writes the user type and the two dates under their camel-case fallback keys, so a written user
    // reads back unchanged.
    Json toJson() const;
    bool operator==(const AuthUser&) const = default;

    // The user type never fails a read: "client" is a homeowner, anything unknown a fabricator.
    static UserType userTypeFromJson(const Json* value);
};

}  // namespace hm

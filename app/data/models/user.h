#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/models/company.h"
#include "data/models/user_type.h"

namespace hm {

// A user as other records nest it: the assignee, creator, salesperson, uploader or participant.
struct User {
    QString id;
    QString name;
    QString email;
    UserType userType = UserType::fabricator;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> createdAt;
    std::optional<Company> company;
    std::optional<QString> googleId;
    std::optional<QString> appleId;
    std::optional<DateTime> userTypeSetAt;
    std::optional<DateTime> deletionRequestedAt;

    // A "user_type" of "client" reads as a homeowner, as for the signed-in user, so that one client
    // among the users of a list does not fail the whole list; other unknown types still fail.
    static User fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const User&) const = default;
};

}  // namespace hm

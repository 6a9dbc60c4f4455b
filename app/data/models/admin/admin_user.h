#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// One user of the platform as the back office lists it; also the stored form of a recent impersonation.
struct AdminUser {
    QString id;  // a numeric id as its text; a missing id reads "null"
    QString name;
    QString email;
    std::optional<QString> avatar;
    std::optional<QString> companyName;
    std::optional<QString> lastLoginAt;
    std::optional<QString> createdAt;

    static AdminUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AdminUser&) const = default;
};

}  // namespace hm

#pragma once

#include <map>

#include "data/models/auth_user.h"

namespace hm::test {

// Signed-in users of the settings tests: an owner, a member with an explicit permission map, and a
// contractor who has not set up a company yet.
inline AuthUser settingsUser(std::optional<AuthCompany> company, UserType type = UserType::fabricator) {
    AuthUser user;
    user.id = QStringLiteral("7");
    user.name = QStringLiteral("Rita Alves");
    user.email = QStringLiteral("rita@example.com");
    user.userType = type;
    user.company = std::move(company);
    return user;
}

inline AuthCompany settingsCompany(QString role,
                                   std::optional<std::map<QString, bool>> permissions = std::nullopt) {
    AuthCompany company;
    company.id = QStringLiteral("42");
    company.name = QStringLiteral("Stone Works");
    company.userRole = std::move(role);
    company.userPermissions = std::move(permissions);
    return company;
}

}  // namespace hm::test

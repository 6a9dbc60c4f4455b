#include "data/models/team_role.h"

#include "data/models/permission_catalog.h"
#include "data/models/team_permission_table.h"

namespace hm {
namespace {

struct RoleTexts {
    const char* label;
    const char* description;
    const char* descriptionKey;
};

constexpr RoleTexts kTexts[] = {
    {"Owner", "Full access to all company features", "roleOwnerDescription"},
    {"Admin", "Can manage team, company settings, and all features", "roleAdminDescription"},
    {"Member", "Can manage inventory and basic features", "roleMemberDescription"},
    {"Fabricator", "Focused on production and inventory management", "roleFabricatorDescription"},
    {"Sales", "Focused on clients, quotes, and orders", "roleSalesDescription"},
    {"Finance", "Full access to invoices, payments, and financial reports", "roleFinanceDescription"},
    {"Facility Manager", "Admin-level access restricted to their assigned facility",
     "roleFacilityManagerDescription"},
    {"Accountant", "Read-only access to accounting reports, for the outside accountant",
     "roleAccountantDescription"},
};

const RoleTexts& texts(TeamRole role) {
    return kTexts[static_cast<int>(role)];
}

}  // namespace

QString label(TeamRole role) {
    return QString::fromUtf8(texts(role).label);
}
QString description(TeamRole role) {
    return QString::fromUtf8(texts(role).description);
}
std::string_view descriptionKey(TeamRole role) {
    return texts(role).descriptionKey;
}

std::map<QString, bool> defaultPermissions(TeamRole role) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(role));
    std::map<QString, bool> map;
    for (const auto& row : team_permission_table::kPermissions)
        map.emplace(QString::fromLatin1(row.key), (row.onForRoles & bit) != 0);
    return map;
}

std::map<QString, bool> defaultPermissionsFromCatalog(TeamRole role, const PermissionCatalog* catalog) {
    if (catalog) {
        const QString roleName = enumNameText(role);
        for (const RoleDef& def : catalog->builtInRoles) {
            if (def.key != roleName) continue;
            if (!def.defaultPermissions.empty()) return def.defaultPermissions;
            break;
        }
    }
    return defaultPermissions(role);
}

QStringList getLockedPermissions(const PermissionCatalog* catalog) {
    if (catalog && !catalog->lockedPermissions.isEmpty()) return catalog->lockedPermissions;
    return {QStringLiteral("company.delete")};
}

}  // namespace hm

#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "data/json/enum_table.h"

namespace hm {

class PermissionCatalog;

// The built-in roles of a member of the company's team. The table's label key is the AppLocalizations
// getter of the localised label; `label` below is the fixed English one ("Fabricator", while the
// localised fabricator reads "Tradesperson").
enum class TeamRole { owner, admin, member, fabricator, sales, finance, facilityManager, accountant };

template <>
struct EnumTraits<TeamRole> {
    static constexpr std::string_view typeName = "TeamRole";
    static constexpr std::array entries{
        EnumEntry<TeamRole>{TeamRole::owner, "owner", "owner", "ownerRole"},
        EnumEntry<TeamRole>{TeamRole::admin, "admin", "admin", "adminRole"},
        EnumEntry<TeamRole>{TeamRole::member, "member", "member", "member"},
        EnumEntry<TeamRole>{TeamRole::fabricator, "fabricator", "fabricator", "roleFabricator"},
        EnumEntry<TeamRole>{TeamRole::sales, "sales", "sales", "roleSales"},
        EnumEntry<TeamRole>{TeamRole::finance, "finance", "finance", "roleFinance"},
        EnumEntry<TeamRole>{TeamRole::facilityManager, "facilityManager", "facility_manager",
                            "roleFacilityManager"},
        EnumEntry<TeamRole>{TeamRole::accountant, "accountant", "accountant", "roleAccountant"},
    };
};

QString label(TeamRole role);
// The English description used when no localised texts are given.
QString description(TeamRole role);
// The AppLocalizations getter of the localised description ("roleOwnerDescription").
std::string_view descriptionKey(TeamRole role);

// The built-in default map: all 100 built-in keys with the role's flag. Every call builds a new map.
std::map<QString, bool> defaultPermissions(TeamRole role);
// The catalogue's map for the built-in role of the same name when it has a non-empty one, else the
// built-in map. Custom roles are never consulted.
std::map<QString, bool> defaultPermissionsFromCatalog(TeamRole role, const PermissionCatalog* catalog);
// The catalogue's locked keys when it lists any, else the built-in list ("company.delete").
QStringList getLockedPermissions(const PermissionCatalog* catalog);

}  // namespace hm

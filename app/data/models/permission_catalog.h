#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// One permission of a catalogue group.
struct PermissionDef {
    QString key;
    QString label;  // the key when the server gives none
    bool isLocked = false;

    static PermissionDef fromJson(const Json& json);
};

// A role as the server defines it, built in or custom to the company.
struct RoleDef {
    std::optional<QString> id;
    QString key;  // compared with TeamRole names ("facilityManager")
    QString label;
    QString description;
    QString color = QStringLiteral("#6B7280");
    std::map<QString, bool> defaultPermissions;
    QString baseRole = QStringLiteral("member");

    static RoleDef fromJson(const Json& json);
};

struct PermissionGroupDef {
    QString key;
    QString label;
    QString icon = QStringLiteral("category");
    std::optional<QString> iconEmoji;
    std::vector<PermissionDef> permissions;

    static PermissionGroupDef fromJson(const Json& json);
};

// The server's description of the company's permission model. Where it says something it replaces the
// built-in knowledge (role defaults, locked keys, groups, dependency rules); where it is empty the
// built-in knowledge stays. Read-only once read; shared by handing out the same object.
class PermissionCatalog {
public:
    std::vector<PermissionGroupDef> groups;
    // Permission key -> the keys that each imply it, in the answer's order.
    std::vector<std::pair<QString, QStringList>> dependencies;
    QStringList lockedPermissions;
    std::vector<RoleDef> builtInRoles;
    std::vector<RoleDef> customRoles;

    // Reads the catalogue from the object itself or from its "data" member.
    static PermissionCatalog fromJson(const Json& json);
    // Built-in roles followed by custom roles, as a new list.
    std::vector<RoleDef> allRoles() const;
};

}  // namespace hm

#pragma once

#include <array>
#include <cstdint>

// The built-in team permissions and their groups, generated from tools/permission_tables.
namespace hm::team_permission_table {

struct GroupRow {
    const char* titleGetter;  // empty: the title reads the same in every language
    const char* englishTitle;
    const char* emoji;  // UTF-8
    int firstPermission;
    int permissionCount;
};

struct PermissionRow {
    const char* key;
    const char* labelGetter;
    const char* englishLabel;
    bool isLocked;
    bool isRestriction;
    std::uint8_t onForRoles;  // bit i: on in the default map of the i-th TeamRole
};

extern const std::array<GroupRow, 22> kGroups;
extern const std::array<PermissionRow, 100> kPermissions;

}  // namespace hm::team_permission_table

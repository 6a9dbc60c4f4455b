#include "data/models/team_permission_group.h"

#include "data/models/permission_catalog.h"
#include "data/models/team_permission_table.h"

namespace hm {
namespace {

const QString kRestrictionKey = QStringLiteral("visibility.assigned_only");

QString lookUp(const TeamPermissionGroup::TextLookup& texts, const char* getter, const char* english) {
    if (texts && *getter) {
        QString text = texts(getter);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(english);
}

}  // namespace

std::vector<TeamPermissionGroup> TeamPermissionGroup::groups(const TextLookup& texts) {
    std::vector<TeamPermissionGroup> out;
    out.reserve(team_permission_table::kGroups.size());
    for (const auto& group : team_permission_table::kGroups) {
        TeamPermissionGroup g{
            lookUp(texts, group.titleGetter, group.englishTitle), QString::fromUtf8(group.emoji), {}};
        for (int i = 0; i < group.permissionCount; ++i) {
            const auto& row =
                team_permission_table::kPermissions[static_cast<size_t>(group.firstPermission + i)];
            g.permissions.push_back({QString::fromLatin1(row.key),
                                     lookUp(texts, row.labelGetter, row.englishLabel), row.isLocked,
                                     row.isRestriction});
        }
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<TeamPermissionGroup> TeamPermissionGroup::fromCatalog(const PermissionCatalog* catalog,
                                                                  const TextLookup& texts) {
    if (!catalog || catalog->groups.empty()) return groups(texts);
    std::vector<TeamPermissionGroup> out;
    out.reserve(catalog->groups.size());
    for (const PermissionGroupDef& def : catalog->groups) {
        TeamPermissionGroup g{def.label, def.iconEmoji.value_or(def.icon), {}};
        for (const PermissionDef& p : def.permissions)
            g.permissions.push_back({p.key, p.label, p.isLocked, p.key == kRestrictionKey});
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace hm

#include "presentation/features/calendar/layout/person_filter_groups.h"

#include <algorithm>

namespace hm::person_filter {

const QList<TeamRole>& listedRoles() {
    static const QList<TeamRole> roles{TeamRole::owner,   TeamRole::admin,      TeamRole::sales,
                                       TeamRole::finance, TeamRole::fabricator, TeamRole::member};
    return roles;
}

QRgb roleColor(TeamRole role) {
    switch (role) {
        case TeamRole::owner:
            return 0xFFFFA000;
        case TeamRole::admin:
            return 0xFF15181B;
        case TeamRole::sales:
            return 0xFF7B1FA2;
        case TeamRole::finance:
            return 0xFF1976D2;
        case TeamRole::fabricator:
            return 0xFF388E3C;
        default:
            return 0xFF757575;
    }
}

QList<TeamMember> candidates(const QList<TeamMember>& members) {
    QList<TeamMember> out;
    for (const TeamMember& member : members)
        if (!member.isPending && member.user) out.append(member);
    return out;
}

QList<TeamRole> rolesPresent(const QList<TeamMember>& candidates) {
    QList<TeamRole> out;
    for (TeamRole role : listedRoles()) {
        if (std::any_of(candidates.begin(), candidates.end(),
                        [role](const TeamMember& member) { return member.role == role; }))
            out.append(role);
    }
    return out;
}

QList<RoleGroup> matching(const QList<TeamMember>& candidates, const QString& search,
                          std::optional<TeamRole> role) {
    const QString needle = search.trimmed().toLower();
    QList<RoleGroup> groups;
    for (TeamRole listed : listedRoles()) {
        if (role && *role != listed) continue;
        RoleGroup group{listed, {}};
        for (const TeamMember& member : candidates) {
            if (member.role != listed || !member.user) continue;
            if (!needle.isEmpty() && !member.user->name.toLower().contains(needle) &&
                !member.user->email.toLower().contains(needle))
                continue;
            group.members.append(member);
        }
        if (!group.members.isEmpty()) groups.append(group);
    }
    return groups;
}

QString shortName(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QList<TeamMember> salespeople(const QList<TeamMember>& members) {
    QList<TeamMember> out;
    for (const TeamMember& member : members)
        if (member.user && member.isActive) out.append(member);
    std::stable_sort(out.begin(), out.end(),
                     [](const TeamMember& a, const TeamMember& b) { return a.user->name < b.user->name; });
    return out;
}

}  // namespace hm::person_filter

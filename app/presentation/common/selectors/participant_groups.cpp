#include "presentation/common/selectors/participant_groups.h"

#include <QSet>

namespace hm::participants {

std::optional<qint64> userIdOf(const TeamMember& member) {
    if (!member.user) return std::nullopt;
    bool ok = false;
    const qint64 id = member.user->id.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}

QList<TeamMember> pickable(const QList<TeamMember>& team) {
    QList<TeamMember> kept;
    for (const TeamMember& member : team)
        if (member.isActive && userIdOf(member)) kept << member;
    return kept;
}

bool matches(const TeamMember& member, const QString& query) {
    const QString haystack =
        QStringList{member.user ? member.user->name : QString(), member.user ? member.user->email : QString(),
                    member.departmentName.value_or(QString()), member.facilityName.value_or(QString())}
            .join(u' ')
            .toLower();
    return haystack.contains(query);
}

Grouping group(const QList<TeamMember>& shown, const QList<Department>& departments,
               const std::optional<QString>& activityTypeKey) {
    Grouping result;
    QSet<qint64> placed;
    if (activityTypeKey) {
        for (const Department& department : departments) {
            if (!department.isActive || !department.activityTypes.contains(*activityTypeKey)) continue;
            Group group{department, TeamRole::member, {}};
            for (const TeamMember& member : shown) {
                if (member.departmentId != department.id) continue;
                group.members << member;
                placed.insert(userIdOf(member).value_or(-1));
            }
            if (!group.members.isEmpty()) result.groups << group;
        }
    }
    const bool anyDepartment = !result.groups.isEmpty();
    int roleGroups = 0;
    for (TeamRole role : {TeamRole::owner, TeamRole::admin, TeamRole::sales, TeamRole::finance,
                          TeamRole::fabricator, TeamRole::member}) {
        Group group{std::nullopt, role, {}};
        for (const TeamMember& member : shown)
            if (member.role == role && !placed.contains(userIdOf(member).value_or(-1)))
                group.members << member;
        if (group.members.isEmpty()) continue;
        result.groups << group;
        ++roleGroups;
    }
    result.showHeaders = anyDepartment || roleGroups >= 2;
    return result;
}

}  // namespace hm::participants

#pragma once

#include <QColor>
#include <QList>
#include <optional>

#include "data/models/department.h"
#include "data/models/team_member.h"

namespace hm {

// An activity's participants are team members named by the numeric id of their user record.
namespace participants {

// The member's user id as a number; none when the id is not a number. Such members cannot be named by
// an id and are never offered (an id 0 would stand for all of them at once).
std::optional<qint64> userIdOf(const TeamMember& member);
// Active members with a user record and a numeric user id, in team order.
QList<TeamMember> pickable(const QList<TeamMember>& team);
// Whether the lower-case, trimmed query occurs in the member's name, e-mail, department and facility,
// joined by single spaces.
bool matches(const TeamMember& member, const QString& query);

struct Group {
    std::optional<Department> department;  // none: a role group
    TeamRole role = TeamRole::member;
    QList<TeamMember> members;
};

struct Grouping {
    QList<Group>
        groups;  // department groups first, then roles (owner, admin, sales, finance, fabricator, member)
    bool showHeaders = false;
};

// Members of the active departments that handle the activity type come first under their department;
// the rest by role. Facility managers and accountants appear only inside department groups.
Grouping group(const QList<TeamMember>& shown, const QList<Department>& departments,
               const std::optional<QString>& activityTypeKey);

}  // namespace participants
}  // namespace hm

#pragma once

#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/models/team_member.h"

namespace hm::person_filter {

// A chosen set of people: their user ids in the order picked and the name each chip shows.
struct PeopleChoice {
    QStringList ids;
    QMap<QString, QString> names;
    bool operator==(const PeopleChoice&) const = default;
};

// The roles the person filter lists, in their order; facility managers and accountants are never listed.
const QList<TeamRole>& listedRoles();
QRgb roleColor(TeamRole role);

// Members that can be picked: accepted and with a user record.
QList<TeamMember> candidates(const QList<TeamMember>& members);
// The listed roles that at least one candidate has, in listed order.
QList<TeamRole> rolesPresent(const QList<TeamMember>& candidates);

struct RoleGroup {
    TeamRole role = TeamRole::member;
    QList<TeamMember> members;
};
// Candidates whose name or e-mail contains the trimmed search (any case) and whose role is `role` (any
// when none), grouped by listed role; empty groups are left out.
QList<RoleGroup> matching(const QList<TeamMember>& candidates, const QString& search,
                          std::optional<TeamRole> role);

// The short name a chip shows for a person: the text before the first blank.
QString shortName(const QString& name);

// The salesperson choices: active members with a user record, by name.
QList<TeamMember> salespeople(const QList<TeamMember>& members);

}  // namespace hm::person_filter

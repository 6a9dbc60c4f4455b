#pragma once

#include <QList>
#include <QString>

#include "core/state/family.h"
#include "data/models/team_member.h"

namespace hm {

// The company's team members in the backend's order, one holder per company id, dropped when nothing
// watches it. An empty id is an empty team and asks nothing.
extern const state::FutureProviderFamily<QList<TeamMember>, QString> teamMembersProvider;

}  // namespace hm

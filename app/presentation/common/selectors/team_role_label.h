#pragma once

#include <QColor>
#include <QString>

#include "data/models/team_role.h"

namespace hm {

class AppLocalizations;

// The role's name in the user's language.
QString teamRoleLabel(TeamRole role, const AppLocalizations& texts);
// The colour that marks a role in member lists and group headers.
QColor teamRoleColor(TeamRole role);

}  // namespace hm

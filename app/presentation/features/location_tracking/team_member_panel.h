#pragma once

#include <QFrame>
#include <functional>

#include "core/time/date_time.h"
#include "data/models/team_member_location.h"

namespace hm {

// The strip of team members under the team map: online first, each with an avatar, a status dot and how
// long ago they were seen. A tile with a position moves the map to that member.
class TeamMemberPanel : public QFrame {
public:
    TeamMemberPanel(const QList<TeamMemberLocation>& team, const DateTime& now, const QString& currentUserId,
                    std::function<void(const TeamMemberLocation&)> tapped, QWidget* parent = nullptr);
};

}  // namespace hm

#pragma once

#include <QList>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/models/team_member_location.h"

namespace hm {

// The team's last positions, read again every 15 s while the team map is open; a failed poll keeps the
// list shown. Signed out, the list is empty and nothing is read.
class TeamLocations : public state::AsyncNotifier<QList<TeamMemberLocation>> {
public:
    static constexpr std::chrono::milliseconds kPollInterval{15000};
    QCoro::Task<QList<TeamMemberLocation>> build(state::Ref& ref) override;
};

extern const state::AsyncNotifierProvider<TeamLocations> teamLocationsProvider;

}  // namespace hm

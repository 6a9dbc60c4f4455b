#include "presentation/common/selectors/team_participant_sources.h"

#include <QPointer>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/team/departments_state.h"
#include "data/state/team/team_members_state.h"

namespace hm {

ParticipantSources teamParticipantSources(state::ProviderContainer& store, QObject* owner) {
    state::ProviderContainer* container = &store;
    QPointer<QObject> guard(owner);
    ParticipantSources sources;
    sources.loadTeam = [container, guard](const QString& companyId,
                                          std::function<void(ParticipantTeamState)> publish) {
        if (!container || !guard) return;
        auto* watcher = new state::Watcher(guard);
        watcher->watch(*container, teamMembersProvider(companyId),
                       [publish](const ParticipantTeamState& team) { publish(team); });
    };
    sources.loadDepartments = [container, guard](const QString&,
                                                 std::function<void(QList<Department>)> publish) {
        if (!container || !guard) return;
        auto* watcher = new state::Watcher(guard);
        watcher->watch(*container, departmentsProvider,
                       [publish](const state::AsyncValue<QList<Department>>& list) {
                           publish(list.hasValue() ? list.value() : QList<Department>());
                       });
    };
    return sources;
}

}  // namespace hm

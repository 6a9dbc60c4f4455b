#include "data/state/team/team_members_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/team_repository.h"

namespace hm {

const state::FutureProviderFamily<QList<TeamMember>, QString> teamMembersProvider(
    [](state::Ref& ref, const QString& companyId) -> QCoro::Task<QList<TeamMember>> {
        if (companyId.isEmpty()) co_return QList<TeamMember>{};
        const std::shared_ptr<TeamRepository> repository = ref.watch(teamRepositoryProvider());
        co_return co_await repository->getTeamMembers(companyId);
    },
    state::ProviderOptions{QStringLiteral("teamMembersProvider"), true});

namespace {
const UserScopedRegistration teamMembersRegistration(teamMembersProvider);
}

}  // namespace hm

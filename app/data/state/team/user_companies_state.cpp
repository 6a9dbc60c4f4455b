#include "data/state/team/user_companies_state.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/team_repository.h"

namespace hm {

const state::FutureProvider<QList<UserCompany>> userCompaniesProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<UserCompany>> {
        const std::shared_ptr<TeamRepository> repository = ref.watch(teamRepositoryProvider());
        co_return co_await repository->getUserCompanies();
    },
    state::ProviderOptions{QStringLiteral("userCompaniesProvider"), false});

namespace {
const UserScopedRegistration userCompaniesRegistration(userCompaniesProvider);
}

}  // namespace hm

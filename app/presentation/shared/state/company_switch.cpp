#include "presentation/shared/state/company_switch.h"

#include "core/state/provider_container.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/team_repository.h"
#include "presentation/shared/state/workflow_settings_state.h"

namespace hm {

QCoro::Task<void> switchCompany(state::ProviderContainer& container, QString companyId) {
    const std::shared_ptr<TeamRepository> repository = container.read(teamRepositoryProvider());
    co_await repository->setCurrentCompany(companyId);
    // The user-scoped walk drops the company's lists, boards, facilities and the user's companies (each
    // once: a second invalidation would load them twice). The job workflow settings are not user-scoped.
    container.invalidate(jobWorkflowSettingsProvider);
    invalidateAllUserProviders(container);
}

}  // namespace hm

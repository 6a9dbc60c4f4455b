#include "presentation/shared/state/company_settings_source.h"

#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"

namespace hm {

namespace {

std::shared_ptr<SettingsRepository>& installed() {
    static std::shared_ptr<SettingsRepository> repository;
    return repository;
}

}  // namespace

std::shared_ptr<SettingsRepository> companySettingsRepository(state::Ref& ref) {
    if (installed()) return installed();
    return ref.read(settingsRepositoryProvider());
}

void setCompanySettingsRepository(std::shared_ptr<SettingsRepository> repository) {
    installed() = std::move(repository);
}

std::optional<QString> currentCompanyId(state::Ref& ref) {
    return ref.read(currentCompanyIdProvider);
}

}  // namespace hm

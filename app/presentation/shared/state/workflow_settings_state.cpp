#include "presentation/shared/state/workflow_settings_state.h"

#include <exception>

#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"

namespace hm {

QCoro::Task<JobWorkflowSettings> JobWorkflowSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return JobWorkflowSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    JobWorkflowSettings settings = co_await repository->getJobWorkflowSettings(*companyId);
    co_return settings;
}

QCoro::Task<> JobWorkflowSettingsNotifier::save(JobWorkflowSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    setLoading();
    std::exception_ptr failure;
    try {
        JobWorkflowSettings saved =
            co_await repository->updateJobWorkflowSettings(*companyId, std::move(settings));
        if (attached()) setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && attached()) setError(failure);
}

QCoro::Task<QuoteWorkflowSettings> QuoteWorkflowSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return QuoteWorkflowSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    QuoteWorkflowSettings settings = co_await repository->getQuoteWorkflowSettings(*companyId);
    co_return settings;
}

QCoro::Task<CrmWorkflowSettings> CrmWorkflowSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return CrmWorkflowSettings::defaults();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    CrmWorkflowSettings settings = co_await repository->getCrmWorkflowSettings(*companyId);
    co_return settings;
}

QCoro::Task<> CrmWorkflowSettingsNotifier::save(CrmWorkflowSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const state::AsyncValue<CrmWorkflowSettings> before = state();
    setLoading();
    std::exception_ptr failure;
    try {
        co_await repository->updateCrmWorkflowSettings(*companyId, settings);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        if (attached()) setData(std::move(settings));
        co_return;
    }
    if (attached()) setState(before);
    std::rethrow_exception(failure);
}

QCoro::Task<> SettingsNotifier::saveQuoteWorkflowSettings(QuoteWorkflowSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    state::ProviderContainer& container = ref().container();
    co_await repository->updateQuoteWorkflowSettings(*companyId, std::move(settings));
    try {
        container.invalidate(quoteWorkflowSettingsProvider);
    } catch (...) {
        // The save itself went through; a holder that cannot be reloaded now loads on its next watch.
    }
}

const state::AsyncNotifierProvider<JobWorkflowSettingsNotifier> jobWorkflowSettingsProvider(
    state::ProviderOptions{QStringLiteral("jobWorkflowSettingsProvider"), true});
const state::AsyncNotifierProvider<QuoteWorkflowSettingsNotifier> quoteWorkflowSettingsProvider(
    state::ProviderOptions{QStringLiteral("quoteWorkflowSettingsProvider"), true});
const state::AsyncNotifierProvider<CrmWorkflowSettingsNotifier> crmWorkflowSettingsProvider(
    state::ProviderOptions{QStringLiteral("crmWorkflowSettingsProvider"), true});
const state::NotifierProvider<SettingsNotifier> settingsProvider(state::ProviderOptions{
    QStringLiteral("settingsProvider"), true});

}  // namespace hm

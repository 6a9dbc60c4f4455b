#include "presentation/shared/state/calendar_settings_state.h"

#include <exception>

#include "core/state/provider_container.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"

namespace hm {

std::optional<QString> CalendarSettingsNotifier::facility() const {
    if (facilityId_.isEmpty()) return std::nullopt;
    return facilityId_;
}

QCoro::Task<CalendarSettings> CalendarSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return CalendarSettings::defaultSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    const QString company = *companyId;
    const std::optional<QString> facilityId = facility();
    CalendarSettings settings = co_await repository->getCalendarSettings(company, facilityId);
    co_return settings;
}

QCoro::Task<> CalendarSettingsNotifier::save(CalendarSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const state::AsyncValue<CalendarSettings> before = state();
    setLoading();
    std::exception_ptr failure;
    try {
        const QString company = *companyId;
        const std::optional<QString> facilityId = facility();
        CalendarSettings saved = co_await repository->updateCalendarSettings(company, settings, facilityId);
        if (attached()) setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    if (attached()) setState(before);
    std::rethrow_exception(failure);
}

QCoro::Task<> CalendarSettingsNotifier::addHoliday(Holiday holiday) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const QString company = *companyId;
    const std::optional<QString> facilityId = facility();
    co_await repository->addHoliday(company, holiday, facilityId);
    if (attached()) ref().invalidateSelf();
}

QCoro::Task<> CalendarSettingsNotifier::removeHoliday(QString date) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const QString company = *companyId;
    const std::optional<QString> facilityId = facility();
    co_await repository->removeHoliday(company, date, facilityId);
    if (attached()) ref().invalidateSelf();
}

const state::AsyncNotifierProviderFamily<CalendarSettingsNotifier, QString> calendarSettingsProvider(
    state::ProviderOptions{QStringLiteral("calendarSettingsProvider"), false});

namespace {
const UserScopedRegistration calendarSettingsReset(calendarSettingsProvider);
}

}  // namespace hm

#include "presentation/shared/state/timezone_state.h"

#include <optional>

#include "core/services/timezone_service.h"
#include "core/state/ref.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {

namespace {

// The settings' zone once they are loaded; none while they load, after a failure or when they name none.
std::optional<QString> settingsZone(state::Ref& ref) {
    const state::AsyncValue<UserSettings> settings = ref.watch(userSettingsProvider);
    if (settings.hasError() || !settings.hasValue()) return std::nullopt;
    const QString zone = settings.value().timezone.trimmed();
    return zone.isEmpty() ? std::nullopt : std::optional<QString>(zone);
}

}  // namespace

const state::Provider<QString> userTimezoneProvider(
    [](state::Ref& ref) { return settingsZone(ref).value_or(QStringLiteral("UTC")); },
    state::ProviderOptions{QStringLiteral("userTimezoneProvider"), false});

const state::Provider<QString> companyTimezoneProvider(
    [](state::Ref& ref) {
        const signin::AuthState auth = ref.watch(authProvider);
        std::optional<QString> companyZone;
        if (auth.user && auth.user->company) companyZone = auth.user->company->timezone;
        return TimezoneService::resolveCompanyTimezone(companyZone, settingsZone(ref));
    },
    state::ProviderOptions{QStringLiteral("companyTimezoneProvider"), false});

}  // namespace hm

#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {

std::optional<CalendarSettings> CalendarSettingsNotifier::build(state::Ref&) {
    return std::nullopt;
}

void CalendarSettingsNotifier::setLoaded(CalendarSettings settings) {
    setState(std::move(settings));
}

void CalendarSettingsNotifier::clear() {
    setState(std::nullopt);
}

const state::NotifierProvider<CalendarSettingsNotifier> calendarSettingsProvider(state::ProviderOptions{
    QStringLiteral("calendarSettingsProvider"), false});

}  // namespace hm

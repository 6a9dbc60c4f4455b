#pragma once

#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/scheduling/calendar_settings.h"

namespace hm {

// The current company's calendar settings as last loaded from the backend; none until they arrive or
// without a company. Whoever loads or saves them publishes them here.
class CalendarSettingsNotifier : public state::Notifier<std::optional<CalendarSettings>> {
public:
    std::optional<CalendarSettings> build(state::Ref& ref) override;

    void setLoaded(CalendarSettings settings);
    void clear();
};

extern const state::NotifierProvider<CalendarSettingsNotifier> calendarSettingsProvider;

}  // namespace hm

#include "presentation/shared/state/detail_rows_layout.h"

#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {

bool detailRowsLayoutFor(state::Ref& ref, DetailScreen screen) {
    const state::AsyncValue<UserSettings> userState = ref.watch(userSettingsProvider);
    const state::AsyncValue<CalendarSettings> calendarState = ref.watch(calendarSettingsProvider(QString()));
    const UserSettings* user = userState.valueOrNull();
    const CalendarSettings* calendar = calendarState.valueOrNull();
    std::optional<QString> userLayout;
    if (user) userLayout = user->detailLayout;
    std::optional<DetailLayoutCompanySettings> company;
    if (calendar)
        company = DetailLayoutCompanySettings{calendar->activityDetailLayout.value_or(QString()),
                                              calendar->stackedDetailScreens};
    return detailRowsLayoutDecision(userLayout, company, screen);
}

bool detailRowsLayout(state::Ref& ref) {
    return detailRowsLayoutFor(ref, DetailScreen::activity);
}

}  // namespace hm

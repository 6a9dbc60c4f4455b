#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/json/json_fwd.h"
#include "presentation/features/calendar/state/calendar_data_key.h"

namespace hm {

namespace state {
class Ref;
}

// The read side of the calendar. Every holder keeps its last answer until a write invalidates it (the
// activity actions, the filter sheets, a resize); the search is dropped with its last watcher.
//
// The calendar of a period as the backend delivered it; cancelled activities are left out when the
// company hides them.
extern const state::FutureProviderFamily<CalendarMap, CalendarDataKey> calendarDataProvider;
// The same calendar with a copy of every rolled-over activity on each day it was carried across.
extern const state::FutureProviderFamily<CalendarMap, CalendarDataKey> paintedCalendarDataProvider;
// Every activity of the company (GET "/activities").
extern const state::FutureProvider<QList<ScheduledActivity>> activitiesListProvider;
extern const state::FutureProviderFamily<QList<ScheduledActivity>, QString>
    projectScheduledActivitiesProvider;
extern const state::FutureProviderFamily<ScheduledActivity, QString> activityDetailProvider;
extern const state::FutureProviderFamily<OrderedTextMap<std::vector<ActivityPhoto>>, QString>
    activityPhotosProvider;
extern const state::FutureProviderFamily<OrderedTextMap<std::vector<ActivityChecklistItem>>, QString>
    activityChecklistProvider;
// At most 30 matches; nothing is asked below two characters.
extern const state::FutureProviderFamily<QList<ScheduledActivity>, ActivitySearchKey> activitySearchProvider;

// Whether the signed-in company hides cancelled activities (settings that fail to load do not hide);
// watching them, so a change reloads the holder that asks. Nothing when that build was superseded meanwhile.
QCoro::Task<std::optional<bool>> calendarHidesCancelled(state::Ref& ref);

// The calendar object of an answer body: "data"."calendar", or "data" itself when it has no calendar.
// A "data" or calendar that is not an object is an empty calendar; a day that is not an object, an
// "activities" that is not a list or an element that is not an object fails the read.
CalendarMap readCalendarMap(const Json& body, bool hideCancelled);

// Adds, on every day from the day an activity was rolled from (or the range's first day) up to but not
// including its scheduled day, and never past the range's last day, a copy marked as carried over. Days
// are calendar days, so a daylight-saving change neither skips nor repeats one. The input is not changed.
CalendarMap paintCarriedOverDays(const CalendarMap& calendar, const QDate& first, const QDate& last);

}  // namespace hm

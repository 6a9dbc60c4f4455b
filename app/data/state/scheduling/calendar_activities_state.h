#pragma once

#include <QDate>
#include <QDebug>
#include <QList>

#include "core/state/family.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// The days of a calendar summary, both ends included; only the calendar dates count.
struct CalendarDayRange {
    QDate startDate;
    QDate endDate;
    bool operator==(const CalendarDayRange&) const = default;
};

inline size_t qHash(const CalendarDayRange& range, size_t seed = 0) {
    return qHashMulti(seed, range.startDate, range.endDate);
}

inline QDebug operator<<(QDebug debug, const CalendarDayRange& range) {
    QDebugStateSaver saver(debug);
    debug.nospace() << range.startDate.toString(Qt::ISODate) << ".." << range.endDate.toString(Qt::ISODate);
    return debug;
}

// The per-day summaries of a calendar answer: its "data" must be an object; a "calendar" inside it that is
// no object gives no days; every value of "calendar" is one day, in the answer's order.
QList<CalendarDay> parseCalendarDays(const Json& body);

// The per-day activity summaries of a range (GET "/activities/calendar" with only "start_date" and
// "end_date", no person filter and no cancelled filter). Kept after the last view leaves; invalidated by
// activity writes and by a refresh of the pages that show it. A failed request is the holder's error.
extern const state::FutureProviderFamily<QList<CalendarDay>, CalendarDayRange> calendarActivitiesProvider;

}  // namespace hm

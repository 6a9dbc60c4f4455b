#pragma once

#include <QDate>
#include <QList>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// One day column of the week view or the day of the day view, after the type filter.
struct CalendarDayRecord {
    QDate date;
    QList<ScheduledActivity> activities;
    bool isToday = false;
};

}  // namespace hm

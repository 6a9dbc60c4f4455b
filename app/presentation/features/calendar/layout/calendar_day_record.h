#pragma once

#include <QDate>
#include <QList>

#include "data/models/billing/financial_transaction.h"
#include "data/models/scheduling/connected_calendar.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// One day column of the week view or the day of the day view, after the type filter. Google events synced
// from one of the day's activities are folded into that activity and not listed here.
struct CalendarDayRecord {
    QDate date;
    QList<ScheduledActivity> activities;
    bool isToday = false;
    QList<GoogleCalendarEvent> googleEvents;
    QList<FinancialTransaction> financialTransactions;  // payables and receivables due that day
};

}  // namespace hm

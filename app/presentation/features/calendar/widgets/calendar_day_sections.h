#pragma once

#include <QList>

#include "data/models/billing/financial_transaction.h"
#include "data/models/scheduling/connected_calendar.h"

class QWidget;

namespace hm {

// The day page's sections beside the person board.
//
// "Due today": one row per ledger entry, payables red with an up arrow, receivables green with a down
// arrow, the description and the amount; a row opens the entry.
QWidget* calendarDueTodaySection(const QList<FinancialTransaction>& items, QWidget* parent);
// "Google Calendar": one row per outside event, its title and start time; a row opens the event's page in
// the outside browser when it has one.
QWidget* calendarGoogleEventsSection(const QList<GoogleCalendarEvent>& events, QWidget* parent);

}  // namespace hm

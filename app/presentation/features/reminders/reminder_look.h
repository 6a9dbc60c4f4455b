#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <utility>

#include "data/models/crm/deadline_reminder.h"

namespace hm::reminder_look {

QString typeLabel(ReminderType type);
QString statusLabel(ReminderStatus status);
char16_t typeIcon(ReminderType type);
QColor typeColor(ReminderType type);
QColor statusColor(ReminderStatus status);

// The header of one day of the grouped list: "Today", "Tomorrow", "Yesterday", an earlier day marked
// overdue, or a later day, each with its colour.
std::pair<QString, QColor> dateHeader(const QDate& day, const QDate& today);

// The reminders by day, the days oldest first, each day's reminders in the order received.
QList<std::pair<QDate, QList<DeadlineReminder>>> groupByDay(const QList<DeadlineReminder>& reminders);

// The reminder's day as the list sees it (its local calendar day).
QDate dayOf(const DeadlineReminder& reminder);

}  // namespace hm::reminder_look

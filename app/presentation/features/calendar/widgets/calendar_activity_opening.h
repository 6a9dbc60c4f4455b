#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// What the calendar's cards do, shared by the week, day and month pages.
//
// Opens the activity's page on top of the calendar.
void openCalendarActivity(QWidget* context, const ScheduledActivity& activity);
// A drop on a day at a time: the reschedule flow, with its warning dialog.
void rescheduleCalendarActivity(QWidget* context, state::ProviderContainer& container,
                                const ScheduledActivity& activity, QDate day, QString time);
// A card's bottom edge let go: only the duration is sent; a failure says so and the card keeps its height.
void saveCalendarActivityDuration(QWidget* context, state::ProviderContainer& container,
                                  const ScheduledActivity& activity, int minutes);
// The title of a page whose calendar failed to load: "Erro" in Portuguese, "Error" otherwise.
QString calendarLoadErrorTitle();
// The activities an overflow chip stands for, as a menu that opens one of them.
void showHiddenActivities(QWidget* context, QDate day, const QList<ScheduledActivity>& hidden);

}  // namespace hm

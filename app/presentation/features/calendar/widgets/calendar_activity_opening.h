#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace hm {

class ActivityCard;
struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// What the calendar's cards do, shared by the week, day and month pages.
//
// Opens the activity's page on top of the calendar.
void openCalendarActivity(QWidget* context, const ScheduledActivity& activity);
// A tap on a calendar card: the quick view of the activity, over the calendar.
void openCalendarQuickView(QWidget* context, state::ProviderContainer& container,
                           const ScheduledActivity& activity);
// A drop on a day at a time: the reschedule flow, with its warning dialog.
void rescheduleCalendarActivity(QWidget* context, state::ProviderContainer& container,
                                const ScheduledActivity& activity, QDate day, QString time);
// A card's bottom edge let go: only the duration is sent; a failure says so and the card keeps its height.
void saveCalendarActivityDuration(QWidget* context, state::ProviderContainer& container,
                                  const ScheduledActivity& activity, int minutes);
// The hover summary of a card of that activity.
std::function<QWidget*(QWidget* parent)> calendarPopoverMaker(state::ProviderContainer& container,
                                                              const ScheduledActivity& activity);
// A calendar card of the activity in its type's colour, with its hover summary; a tap runs `onOpen`.
ActivityCard* makeCalendarCard(state::ProviderContainer& container, const ScheduledActivity& activity,
                               std::function<void()> onOpen, QWidget* parent);
// The title of a page whose calendar failed to load: "Erro" in Portuguese, "Error" otherwise.
QString calendarLoadErrorTitle();
// The activities an overflow chip stands for, as a menu that opens one of them.
void showHiddenActivities(QWidget* context, QDate day, const QList<ScheduledActivity>& hidden);

}  // namespace hm

#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

struct MemberDayOverride;
struct TeamMember;

// What the day view and its person board work out from a day's activities.
namespace day_schedule {

// The activities whose type is selected (every one when nothing is selected).
QList<ScheduledActivity> ofTypes(const QList<ScheduledActivity>& activities, const QSet<QString>& typeKeys);
// Timed activities first by "HH:mm", untimed after them in their order.
QList<ScheduledActivity> sortedByTime(QList<ScheduledActivity> activities);

// The assigned user and every participant whose id is a number.
QSet<qint64> activityPeople(const ScheduledActivity& activity);
// Ids of activities with a start and a duration that overlap another one sharing a person. Touching
// intervals do not overlap.
QSet<QString> detectConflicts(const QList<ScheduledActivity>& activities);

// The names (sorted as text) of members whose override for `date` makes it a day off; nameless left out.
QStringList membersOffOnDate(const QList<TeamMember>& members, const QList<MemberDayOverride>& overrides,
                             const QDate& date);

enum class RelativeDay { none, today, tomorrow, yesterday };
// Counted in calendar days, so the day after a daylight-saving change is still "tomorrow".
RelativeDay relativeDay(const QDate& day, const QDate& today);

// The person board: one row per person working the day, earliest first, then the unassigned ones.
struct PersonRow {
    User person;
    QList<ScheduledActivity> activities;
    quint32 color = 0xFF2196F3;
};
struct Board {
    QList<PersonRow> people;
    QList<ScheduledActivity> unassigned;
};
// Cancelled activities are left out; with chosen people only their rows are made, unless an activity has
// none of them, which then shows under all its assignees.
Board boardRows(const QList<ScheduledActivity>& activities, const QSet<QString>& chosenPeople);
// Minutes of the start time, untimed after every timed one.
int boardMinutesOf(const ScheduledActivity& activity);

}  // namespace day_schedule
}  // namespace hm

#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>
#include <optional>

namespace hm {

struct CalendarSettings;
struct TeamMember;
struct MemberDayOverride;

// What the create dialog's main tab is about to schedule, for the company's calendar rules.
struct PlannedActivitySlot {
    QDate date;
    std::optional<QTime> time;
    QList<qint64> participantIds;  // user ids
};

// The warnings shown before anything is sent: participants off or on other hours that day, a day that is
// not a work day, a holiday, a start outside the work hours or in the break. They never block Create.
QStringList createActivityCalendarWarnings(const CalendarSettings& settings, const QList<TeamMember>& members,
                                           const QList<MemberDayOverride>& overrides,
                                           const PlannedActivitySlot& slot);

}  // namespace hm

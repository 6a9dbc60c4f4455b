#include "presentation/features/calendar/layout/day_schedule.h"

#include <gtest/gtest.h>

#include "data/models/scheduling/work_schedule.h"
#include "data/models/team_member.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using day_schedule::RelativeDay;

User person(const QString& id, const QString& name = {}) {
    User user;
    user.id = id;
    user.name = name.isEmpty() ? id : name;
    return user;
}

ScheduledActivity timed(const QString& id, std::optional<QString> time, std::optional<qint64> minutes,
                        std::optional<qint64> assignedTo, QStringList participantIds = {}) {
    ScheduledActivity activity;
    activity.id = id;
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = minutes;
    activity.assignedTo = assignedTo;
    if (assignedTo) activity.assignedUser = person(QString::number(*assignedTo));
    for (const QString& participant : participantIds) activity.participants.push_back(person(participant));
    return activity;
}

QStringList sortedIds(const QSet<QString>& ids) {
    QStringList list(ids.begin(), ids.end());
    list.sort();
    return list;
}

TEST(DayConflicts, OverlapsCountOnlyWhenAPersonIsShared) {
    const struct {
        const char* what;
        QList<ScheduledActivity> activities;
        QStringList conflicts;
    } cases[] = {
        {"touching hours of one person", {timed("a", "09:00", 60, 7), timed("b", "10:00", 60, 7)}, {}},
        {"09:00 for 90 and 10:00 for 30",
         {timed("a", "09:00", 90, 7), timed("b", "10:00", 30, 7)},
         {"a", "b"}},
        {"assignee 7 and participant \"7\"",
         {timed("a", "09:00", 60, 7), timed("b", "09:30", 60, std::nullopt, {"7"})},
         {"a", "b"}},
        {"participant x7 is no number",
         {timed("a", "09:00", 60, 7), timed("b", "09:30", 60, std::nullopt, {"x7"})},
         {}},
        {"no duration never conflicts",
         {timed("a", "09:00", std::nullopt, 7), timed("b", "09:00", 60, 7)},
         {}},
        {"different people", {timed("a", "09:00", 60, 7), timed("b", "09:00", 60, 8)}, {}},
        {"no time never conflicts", {timed("a", std::nullopt, 60, 7), timed("b", "09:00", 60, 7)}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedIds(day_schedule::detectConflicts(c.activities)), c.conflicts) << c.what;
}

TEST(DayConflicts, TimedActivitiesComeFirstAndUntimedKeepTheirOrder) {
    const QList<ScheduledActivity> sorted =
        day_schedule::sortedByTime({timed("u1", std::nullopt, 60, 1), timed("late", "14:00", 60, 1),
                                    timed("u2", std::nullopt, 60, 1), timed("early", "09:00", 60, 1)});
    QStringList ids;
    for (const auto& activity : sorted) ids << activity.id;
    EXPECT_EQ(ids, (QStringList{"early", "late", "u1", "u2"}));
}

TEST(DayPersonBoard, ActivitiesGroupUnderTheirPeopleEarliestFirst) {
    ScheduledActivity cancelled = timed("gone", "07:00", 60, 3);
    cancelled.status = ScheduledActivityStatus::cancelled;
    const QList<ScheduledActivity> day = {
        timed("ana-late", "15:00", 60, 3),          timed("pair", "10:00", 60, std::nullopt, {"3", "4"}),
        timed("nobody", "08:00", 60, std::nullopt), timed("bo-early", "08:30", 60, 4),
        timed("ana-untimed", std::nullopt, 60, 3),  cancelled,
    };
    const struct {
        const char* what;
        QSet<QString> chosen;
        QStringList rows;  // "person: ids" per row, then the unassigned row
    } cases[] = {
        {"everybody", {}, {"4: bo-early pair", "3: pair ana-late ana-untimed", "unassigned: nobody"}},
        // Only the chosen people get rows; an activity with none of them stays under all its assignees.
        {"only 3", {"3"}, {"4: bo-early", "3: pair ana-late ana-untimed", "unassigned: nobody"}},
    };
    for (const auto& c : cases) {
        const day_schedule::Board board = day_schedule::boardRows(day, c.chosen);
        QStringList rows;
        for (const auto& row : board.people) {
            QStringList ids;
            for (const auto& activity : row.activities) ids << activity.id;
            rows << row.person.id + QStringLiteral(": ") + ids.join(u' ');
        }
        QStringList unassigned;
        for (const auto& activity : board.unassigned) unassigned << activity.id;
        if (!unassigned.isEmpty()) rows << QStringLiteral("unassigned: ") + unassigned.join(u' ');
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST(DayPeopleOff, OnlyNamedMembersWithADisabledOverrideForThatDay) {
    auto member = [](const QString& id, std::optional<QString> name) {
        TeamMember m;
        m.id = id;
        if (name) {
            TeamMemberUser user;
            user.id = QStringLiteral("u") + id;
            user.name = *name;
            m.user = user;
        }
        return m;
    };
    auto off = [](const QString& memberId, int day, bool enabled) {
        MemberDayOverride entry;
        entry.teamMemberId = memberId;
        entry.date = *DateTime::utc(2026, 12, day);
        entry.enabled = enabled;
        return entry;
    };
    const QList<TeamMember> members = {member("1", "adam"), member("2", "Zoe"), member("3", std::nullopt),
                                       member("4", "Other hours"), member("5", "Next day")};
    const QList<MemberDayOverride> overrides = {off("1", 6, false), off("2", 6, false), off("3", 6, false),
                                                off("4", 6, true), off("5", 7, false)};
    const test::TimeZoneGuard zone("America/New_York");
    EXPECT_EQ(day_schedule::membersOffOnDate(members, overrides, QDate(2026, 12, 6)),
              (QStringList{"Zoe", "adam"}));
}

TEST(DayLabel, NeighbouringDaysAreCalendarDaysAcrossTheClockChange) {
    const test::TimeZoneGuard zone("America/New_York");
    const struct {
        QDate today;
        QDate day;
        RelativeDay label;
    } cases[] = {
        {QDate(2026, 3, 7), QDate(2026, 3, 8), RelativeDay::tomorrow},
        {QDate(2026, 3, 8), QDate(2026, 3, 9), RelativeDay::tomorrow},     // a 23-hour day
        {QDate(2026, 11, 2), QDate(2026, 11, 1), RelativeDay::yesterday},  // a 25-hour day
        {QDate(2026, 11, 1), QDate(2026, 11, 1), RelativeDay::today},
        {QDate(2026, 11, 1), QDate(2026, 11, 3), RelativeDay::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(day_schedule::relativeDay(c.day, c.today), c.label) << c.day.toString().toStdString();
}

}  // namespace
}  // namespace hm

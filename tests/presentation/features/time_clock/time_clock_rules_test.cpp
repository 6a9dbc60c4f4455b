#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QTimeZone>

#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

namespace rules = time_clock_rules;

// A device in New York: the spring change (8 March 2026) skips 02:00-03:00, the autumn one (1 November
// 2026) repeats 01:00-02:00.
constexpr const char* kDeviceZone = "America/New_York";

QDateTime deviceTime(int y, int m, int d, int h, int min, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

CalendarSettings weekSchedule(const QString& start, const QString& end,
                              std::optional<QString> breakStart = {}, int tolerance = 10) {
    CalendarSettings settings;
    settings.clockToleranceMinutes = tolerance;
    for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday", "sunday"})
        settings.workHours[QString::fromLatin1(day)] = WorkHours{start, end, true, breakStart, std::nullopt};
    settings.workHours[QStringLiteral("saturday")] = WorkHours{start, end, false, {}, {}};
    return settings;
}

TEST(TimeClockRulesTest, OffScheduleToleranceEdges) {
    test::TimeZoneGuard zone(kDeviceZone);
    const CalendarSettings settings = weekSchedule("08:00", "17:00", QStringLiteral("12:00"));
    struct Case {
        const char* action;
        QDateTime now;
        int expect;  // 0 on schedule, 1 late, -1 early
    };
    const Case cases[] = {
        {"check_in", deviceTime(2026, 3, 4, 8, 10), 0},
        {"check_in", deviceTime(2026, 3, 4, 8, 10, 59), 0},  // 10 whole minutes
        {"check_in", deviceTime(2026, 3, 4, 8, 11), 1},
        {"check_in", deviceTime(2026, 3, 4, 7, 50), 0},
        {"check_in", deviceTime(2026, 3, 4, 7, 49), -1},
        {"check_in", deviceTime(2026, 3, 4, 7, 49, 1), 0},  // 10 minutes 59 s early truncate to 10
        {"check_out", deviceTime(2026, 3, 4, 17, 30), 1},
        {"start_break", deviceTime(2026, 3, 4, 11, 0), -1},
        {"end_break", deviceTime(2026, 3, 4, 14, 0), 0},  // no break end in the day
        {"check_in", deviceTime(2026, 3, 7, 5, 0), 0},    // Saturday is off
        {"punch", deviceTime(2026, 3, 4, 5, 0), 0},       // unknown action
        // 8 March: 08:00 is after the spring change; the day simply has 23 hours.
        {"check_in", deviceTime(2026, 3, 8, 8, 5), 0},
        {"check_in", deviceTime(2026, 3, 8, 7, 45), -1},
        // 1 November: the repeated hour lies before the schedule and changes nothing.
        {"check_in", deviceTime(2026, 11, 1, 8, 11), 1},
    };
    for (const Case& c : cases) {
        const auto off = rules::offSchedule(QString::fromLatin1(c.action), c.now, settings);
        const int got = !off ? 0 : (off->isLate ? 1 : -1);
        EXPECT_EQ(got, c.expect) << c.action << " at " << c.now.toString(Qt::ISODate).toStdString();
    }
}

TEST(TimeClockRulesTest, ScheduleTimesOnChangeDaysAndMalformedTexts) {
    test::TimeZoneGuard zone(kDeviceZone);
    // 02:30 does not exist on 8 March: it moves forward by the gap.
    const auto gap = rules::parseScheduleTime(QStringLiteral("02:30"), QDate(2026, 3, 8));
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->toUTC(), QDateTime(QDate(2026, 3, 8), QTime(7, 30), Qt::UTC));
    // 01:30 exists twice on 1 November: the first, still on daylight time.
    const auto repeated = rules::parseScheduleTime(QStringLiteral("01:30"), QDate(2026, 11, 1));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->toUTC(), QDateTime(QDate(2026, 11, 1), QTime(5, 30), Qt::UTC));
    EXPECT_EQ(rules::parseScheduleTime(QStringLiteral("00:00"), QDate(2026, 3, 4))->time(), QTime(0, 0));
    for (const char* bad : {"08:00:00", "8am", "08", "", "xx:00", "25:00", "08:00 AM"})
        EXPECT_FALSE(rules::parseScheduleTime(QString::fromLatin1(bad), QDate(2026, 3, 4))) << bad;
    // A schedule that does not read asks nothing.
    EXPECT_FALSE(rules::offSchedule(QStringLiteral("check_in"), deviceTime(2026, 3, 4, 3, 0),
                                    weekSchedule("08:00:00", "17:00")));
}

TEST(TimeClockRulesTest, ShiftAndBreakGuardsCountWorkedAndElapsedMinutes) {
    const QDateTime in(QDate(2026, 3, 4), QTime(8, 0), Qt::UTC);
    struct Case {
        int minutesLater;
        int secondsLater;
        qint64 breakMinutes;
        rules::ShiftLengthQuestion::Kind kind;
        qint64 figure;
        const char* hours;
    };
    using Kind = rules::ShiftLengthQuestion::Kind;
    const Case cases[] = {
        {29, 59, 0, Kind::shortShift, 29, nullptr},
        {30, 0, 0, Kind::none, 0, nullptr},
        {40, 0, 15, Kind::shortShift, 25, nullptr},
        {0, 0, 0, Kind::shortShift, 0, nullptr},
        {840, 59, 0, Kind::none, 0, nullptr},
        {841, 0, 0, Kind::longShift, 841, "14.0"},
        {870, 0, 0, Kind::longShift, 870, "14.5"},
        {900, 0, 120, Kind::longShift, 900, "15.0"},  // breaks do not shorten the elapsed shift
    };
    for (const Case& c : cases) {
        TimeEntry entry;
        entry.checkInAt = DateTime::fromQDateTime(in);
        if (c.breakMinutes) entry.breakMinutes = c.breakMinutes;
        const auto question =
            rules::clockOutQuestion(entry, in.addSecs(c.minutesLater * 60 + c.secondsLater));
        EXPECT_EQ(question.kind, c.kind) << c.minutesLater;
        EXPECT_EQ(question.minutes, c.figure) << c.minutesLater;
        if (c.hours) {
            EXPECT_EQ(rules::hoursWithOneDecimal(question.minutes), QString::fromLatin1(c.hours));
        }
    }
    TimeEntry onBreak;
    onBreak.checkInAt = DateTime::fromQDateTime(in);
    EXPECT_FALSE(rules::longBreakMinutes(onBreak, in.addSecs(3 * 3600))) << "no break start, no question";
    onBreak.breakStartAt = DateTime::fromQDateTime(in.addSecs(3600));
    EXPECT_FALSE(rules::longBreakMinutes(onBreak, in.addSecs(3600 + 120 * 60 + 59)));
    EXPECT_EQ(rules::longBreakMinutes(onBreak, in.addSecs(3600 + 121 * 60)), 121);
    EXPECT_EQ(rules::hoursWithOneDecimal(121), "2.0");
}

TEST(TimeClockRulesTest, ShiftsOverMidnightAndTheSpringChangeCountRealMinutes) {
    test::TimeZoneGuard zone(kDeviceZone);
    TimeEntry night;
    // 22:00 on 7 March to 06:00 on 8 March in New York is 7 hours: the clocks skipped one.
    night.checkInAt = DateTime::fromQDateTime(deviceTime(2026, 3, 7, 22, 0));
    const auto question = rules::clockOutQuestion(night, deviceTime(2026, 3, 8, 6, 0));
    EXPECT_EQ(question.kind, rules::ShiftLengthQuestion::Kind::none);
    TimeEntryStatus status;
    status.isCheckedIn = true;
    status.todayTotalMinutes = 0;
    status.activeEntry = night;
    EXPECT_EQ(rules::workedMinutesToday(status, deviceTime(2026, 3, 8, 6, 0)), 7 * 60);
    // The long autumn night has 9 hours between the same wall-clock times.
    night.checkInAt = DateTime::fromQDateTime(deviceTime(2026, 10, 31, 22, 0));
    status.activeEntry = night;
    EXPECT_EQ(rules::workedMinutesToday(status, deviceTime(2026, 11, 1, 6, 0)), 9 * 60);
}

TEST(TimeClockRulesTest, WorkedMinutesTodayStopsAtTheBreak) {
    const QDateTime in(QDate(2026, 3, 4), QTime(8, 0), Qt::UTC);
    TimeEntryStatus status;
    status.todayTotalMinutes = 90;
    EXPECT_EQ(rules::workedMinutesToday(status, in), 90) << "no running entry";
    TimeEntry entry;
    entry.checkInAt = DateTime::fromQDateTime(in);
    entry.breakMinutes = 15;
    entry.breakStartAt = DateTime::fromQDateTime(in.addSecs(2 * 3600));
    status.activeEntry = entry;
    status.isOnBreak = true;
    EXPECT_EQ(rules::workedMinutesToday(status, in.addSecs(5 * 3600)), 90 + 120 - 15);
    status.isOnBreak = false;
    EXPECT_EQ(rules::workedMinutesToday(status, in.addSecs(5 * 3600)), 90 + 300 - 15);
    EXPECT_EQ(rules::workedMinutesToday(status, in.addSecs(10 * 60)), 90)
        << "a running part of 0 or less adds nothing";
}

TEST(TimeClockRulesTest, Texts) {
    struct Case {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        {rules::elapsedText(3723), "01:02:03"},
        {rules::elapsedText(125 * 3600), "125:00:00"},
        {rules::elapsedText(100 * 3600), "100:00:00"},
        {rules::elapsedText(0), "00:00:00"},
        {rules::todayTotalText(45), "Day completed · 45m"},
        {rules::todayTotalText(480), "Day completed · 8h 0m"},
        {rules::todayTotalText(61), "Day completed · 1h 1m"},
        {rules::todayTotalText(0), "Day completed · 0m"},
        {rules::hourSkeleton(QStringLiteral("12h")), "jm"},
        {rules::hourSkeleton(QStringLiteral("24h")), "Hm"},
        {rules::hourSkeleton(std::nullopt), "Hm"},
        {rules::dayOffsetSuffix(QDate(2026, 3, 7), QDate(2026, 3, 8)), " (+1d)"},
        {rules::dayOffsetSuffix(QDate(2026, 3, 7), QDate(2026, 3, 9)), " (+2d)"},
        {rules::dayOffsetSuffix(QDate(2026, 3, 7), QDate(2026, 3, 7)), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

TEST(TimeClockRulesTest, AnEntrysDayDependsOnTheUsersZone) {
    // 22:00 to 06:00 in São Paulo is 01:00 to 09:00 in UTC: "(+1d)" in São Paulo, none in UTC.
    const DateTime in = *DateTime::utc(2026, 3, 8, 1, 0);
    const DateTime out = *DateTime::utc(2026, 3, 8, 9, 0);
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const QTimeZone utc("UTC");
    EXPECT_EQ(rules::dayOffsetSuffix(in.toQDateTime().toTimeZone(saoPaulo).date(),
                                     out.toQDateTime().toTimeZone(saoPaulo).date()),
              " (+1d)");
    EXPECT_EQ(rules::dayOffsetSuffix(in.toQDateTime().toTimeZone(utc).date(),
                                     out.toQDateTime().toTimeZone(utc).date()),
              "");
}

}  // namespace
}  // namespace hm

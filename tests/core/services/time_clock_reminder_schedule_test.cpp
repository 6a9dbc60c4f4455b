#include "core/services/time_clock_reminder_schedule.h"

#include <gtest/gtest.h>

#include "core/services/time_clock_reminder_state.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using Schedule = TimeClockReminderSchedule;

const QDate kDay(2026, 3, 9);
const Schedule::Hours kHours{QStringLiteral("17:00"), QStringLiteral("12:00"), QStringLiteral("12:30")};

QDateTime at(int h, int m, int s = 0, const QDate& day = kDay) {
    return QDateTime(day, QTime(h, m, s));
}

// Runs a pass every 30 seconds over [from, to) and records the first time each message appeared.
std::vector<std::pair<QDateTime, Schedule::ShortMessage>> passes(Schedule& schedule, const QDateTime& from,
                                                                 const QDateTime& to, bool onBreak) {
    std::vector<std::pair<QDateTime, Schedule::ShortMessage>> shown;
    for (QDateTime now = from; now < to; now = now.addSecs(30))
        for (const auto& message : schedule.takeShortMessages(now, kHours, onBreak))
            shown.push_back({now, message});
    return shown;
}

TEST(TimeClockReminderScheduleTest, MinutesUntilTruncatesTowardZero) {
    const QDateTime moment = at(12, 0);
    EXPECT_EQ(Schedule::minutesUntil(moment, at(11, 54, 1)), 5);
    EXPECT_EQ(Schedule::minutesUntil(moment, at(11, 59, 1)), 0);
    EXPECT_EQ(Schedule::minutesUntil(moment, at(12, 1, 59)), -1);
    EXPECT_EQ(Schedule::minutesUntil(moment, at(12, 2, 0)), -2);
}

TEST(TimeClockReminderScheduleTest, ParseTimeNeedsHourAndMinuteNumbers) {
    EXPECT_EQ(Schedule::parseTime(QStringLiteral("8:05"), kDay), at(8, 5));
    for (const char* bad : {"8", "08:xx", "x:30", "8:00:00", "", "25:00"})
        EXPECT_FALSE(Schedule::parseTime(QString::fromLatin1(bad), kDay).has_value()) << bad;
    EXPECT_FALSE(Schedule::parseTime(std::nullopt, kDay).has_value());
}

TEST(TimeClockReminderScheduleTest, BreakMessagesComeOnceEachAtTheirMinute) {
    Schedule schedule;
    const auto shown = passes(schedule, at(11, 50), at(12, 10), false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second, (Schedule::ShortMessage{Schedule::kBreakApproaching5, 5}));
    EXPECT_EQ(shown[0].first, at(11, 54, 30));
    EXPECT_EQ(shown[1].second.key, Schedule::kBreakTimeNow);
    EXPECT_EQ(shown[1].first, at(11, 59, 30));
}

TEST(TimeClockReminderScheduleTest, DayEndMessagesAndTheirWindows) {
    Schedule schedule;
    const auto shown = passes(schedule, at(16, 40), at(17, 10), false);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].second, (Schedule::ShortMessage{Schedule::kDayEnds15, 15}));
    EXPECT_EQ(shown[0].first, at(16, 44, 30));
    EXPECT_EQ(shown[1].second, (Schedule::ShortMessage{Schedule::kDayEnds5, 5}));
    EXPECT_EQ(shown[1].first, at(16, 54, 30));
    EXPECT_EQ(shown[2].second.key, Schedule::kDayEnded);
    EXPECT_EQ(shown[2].first, at(16, 59, 30));

    // A pass that only starts at 17:01:59 still catches the end; one at 17:02:00 is too late.
    Schedule late;
    EXPECT_EQ(late.takeShortMessages(at(17, 1, 59), kHours, false).size(), 1u);
    Schedule tooLate;
    EXPECT_TRUE(tooLate.takeShortMessages(at(17, 2, 0), kHours, false).empty());
}

TEST(TimeClockReminderScheduleTest, OnBreakOnlyTheBreakEndSpeaks) {
    Schedule schedule;
    auto shown = passes(schedule, at(12, 20), at(12, 40), true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second.key, Schedule::kBreakEnding5);
    EXPECT_EQ(shown[1].second.key, Schedule::kBreakOver);
    // Still on a break when the day ends: no day-end messages.
    EXPECT_TRUE(passes(schedule, at(16, 40), at(17, 10), true).empty());
}

TEST(TimeClockReminderScheduleTest, ANewDayForgetsWhatWasShownAndARestartRepeats) {
    Schedule schedule;
    ASSERT_EQ(schedule.takeShortMessages(at(16, 57), kHours, false).size(), 1u);
    EXPECT_TRUE(schedule.takeShortMessages(at(16, 57, 30), kHours, false).empty());
    EXPECT_EQ(schedule.takeShortMessages(at(16, 57, 0, kDay.addDays(1)), kHours, false).size(), 1u);
    Schedule restarted;
    EXPECT_EQ(restarted.takeShortMessages(at(16, 57, 30), kHours, false).size(), 1u);
}

TEST(TimeClockReminderScheduleTest, ForgottenStepsAfterTheGrace) {
    const QString breakStart = TimeClockReminderState::kBreakStartForgot;
    const QString breakEnd = TimeClockReminderState::kBreakEndForgot;
    const QString clockOut = TimeClockReminderState::kClockOutForgot;
    struct Row {
        QDateTime now;
        bool clockedIn;
        bool onBreak;
        std::vector<QString> expected;
    } rows[] = {
        {at(12, 5, 0), true, false, {}},             // exactly 5 minutes late is still fine
        {at(12, 5, 30), true, false, {breakStart}},  // break start forgotten
        {at(12, 30, 0), true, false, {}},            // the break window has passed
        {at(12, 35, 30), true, true, {breakEnd}},    // break end forgotten
        {at(12, 35, 30), false, false, {}},          // not clocked in: nothing here
        {at(17, 5, 30), true, false, {clockOut}},    // clock-out forgotten
        {at(17, 5, 30), true, true, {breakEnd}},     // on a break at day end: no clock-out yet
    };
    for (const Row& row : rows)
        EXPECT_EQ(Schedule::forgottenSteps(row.now, kHours, row.clockedIn, row.onBreak), row.expected)
            << row.now.toString(Qt::ISODate).toStdString();
    const Schedule::Hours noBreakEnd{QStringLiteral("17:00"), QStringLiteral("12:00"), std::nullopt};
    EXPECT_EQ(Schedule::forgottenSteps(at(15, 0), noBreakEnd, true, false), std::vector<QString>{breakStart});
}

}  // namespace
}  // namespace hm

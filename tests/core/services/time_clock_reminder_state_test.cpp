#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "core/services/time_clock_reminder_state.h"
#include "core/storage/preferences.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using State = TimeClockReminderState;

QDateTime stateAt(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}

// A fresh store and an unhydrated state stateAt 08:00 on 7 March 2026, local time.
class ReminderStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        state().resetForTesting();
    }
    void TearDown() override {
        state().resetForTesting();
        Preferences::resetForTesting();
    }
    static State& state() { return State::instance(); }
    static void start() { QCoro::waitFor(state().init()); }
    // The application starts again: memory is lost, the store stays.
    static void restart() {
        state().resetForTesting();
        Preferences::resetForTesting();
        start();
    }
    static QString stored(const QString& key) { return Preferences::instance()->value(key).toString(); }

    test::TempAppSupport support_;
    test::FakeClock clock_{stateAt(7, 8, 0)};
};

TEST_F(ReminderStateTest, RepeatsOnlyAfterTenMinutesAndSnoozeHoldsForItsLength) {
    start();
    EXPECT_TRUE(state().shouldRemind(State::kCheckIn));
    state().markShown(State::kCheckIn);
    clock_.advanceSecs(9 * 60 + 59);
    EXPECT_FALSE(state().shouldRemind(State::kCheckIn));
    clock_.advanceSecs(1);
    EXPECT_TRUE(state().shouldRemind(State::kCheckIn));

    state().snooze(State::kClockOutForgot, 15min);
    clock_.advanceSecs(15 * 60 - 1);
    EXPECT_FALSE(state().shouldRemind(State::kClockOutForgot));
    clock_.advanceSecs(1);
    EXPECT_TRUE(state().shouldRemind(State::kClockOutForgot));
}

TEST_F(ReminderStateTest, DelayHoldsOnlyTheCheckInPrompt) {
    start();
    state().setDelay(30min);
    clock_.advanceSecs(29 * 60);
    EXPECT_FALSE(state().shouldRemind(State::kCheckIn));
    EXPECT_TRUE(state().shouldRemind(State::kBreakStartForgot));
    EXPECT_FALSE(stored(State::kDelayedUntilPref).isEmpty());
    clock_.advanceSecs(60);
    EXPECT_TRUE(state().shouldRemind(State::kCheckIn));
}

TEST_F(ReminderStateTest, DismissalLastsTheDayAndSurvivesARestartOnlyThatDay) {
    start();
    state().markShown(State::kBreakEndForgot);
    state().dismissForToday(State::kBreakEndForgot);
    state().setDelay(10min);
    clock_.setNow(stateAt(7, 23, 59, 58));
    EXPECT_FALSE(state().shouldRemind(State::kBreakEndForgot));

    restart();
    EXPECT_FALSE(state().shouldRemind(State::kBreakEndForgot));
    EXPECT_EQ(stored(State::kDayKeyPref), QStringLiteral("2026-3-7"));

    // Past midnight the first call empties the day while the application keeps running.
    clock_.setNow(stateAt(8, 0, 0, 1));
    EXPECT_TRUE(state().shouldRemind(State::kBreakEndForgot));
    EXPECT_EQ(stored(State::kDayKeyPref), QStringLiteral("2026-3-8"));
    EXPECT_EQ(stored(State::kSnoozedUntilPref), QStringLiteral("{}"));
    EXPECT_FALSE(Preferences::instance()->contains(State::kDelayedUntilPref));
}

TEST_F(ReminderStateTest, ARestartOnALaterDayDropsTheStoredDayBeforeAnythingShows) {
    start();
    state().dismissForToday(State::kCheckIn);
    state().setDelay(45min);
    state().resetForTesting();
    clock_.setNow(stateAt(9, 7, 0));
    restart();
    EXPECT_EQ(stored(State::kDayKeyPref), QStringLiteral("2026-3-9"));
    for (const QString& key : {State::kSnoozedUntilPref, State::kLastShownAtPref, State::kDelayedUntilPref}) {
        EXPECT_FALSE(Preferences::instance()->contains(key)) << key.toStdString();
    }
    EXPECT_TRUE(state().shouldRemind(State::kCheckIn));
}

TEST_F(ReminderStateTest, UnreadableStoredTextsGiveAnEmptyStateAndAreOverwritten) {
    {
        auto prefs = Preferences::instance();
        prefs->setValue(State::kDayKeyPref, QStringLiteral("2026-3-7"));
        prefs->setValue(State::kSnoozedUntilPref, QStringLiteral("not json"));
        prefs->setValue(
            State::kLastShownAtPref,
            QStringLiteral(R"({"checkin": "yesterday", "clock_out_forgot": "2026-03-07T07:55:00.000"})"));
        prefs->setValue(State::kDelayedUntilPref, QStringLiteral("soon"));
        prefs->sync();
    }
    restart();
    // Only the readable entry came back: shown five minutes ago.
    EXPECT_TRUE(state().shouldRemind(State::kCheckIn));
    EXPECT_FALSE(state().shouldRemind(State::kClockOutForgot));

    state().snooze(State::kBreakStartForgot, 5min);
    const QHash<QString, QDateTime> snoozed = State::decodeMap(stored(State::kSnoozedUntilPref));
    ASSERT_EQ(snoozed.size(), 1);
    EXPECT_EQ(snoozed.value(State::kBreakStartForgot), stateAt(7, 8, 5));
}

TEST_F(ReminderStateTest, TwoRemindersActingTogetherBothReachTheStore) {
    start();
    state().snooze(State::kCheckIn, 10min);
    state().markShown(State::kClockOutForgot);
    restart();
    EXPECT_FALSE(state().shouldRemind(State::kCheckIn));
    EXPECT_FALSE(state().shouldRemind(State::kClockOutForgot));
    const QHash<QString, QDateTime> shown = State::decodeMap(stored(State::kLastShownAtPref));
    EXPECT_EQ(shown.keys().size(), 2);
}

TEST(ReminderStateTextsTest, DayKeysAndDateTimeTexts) {
    EXPECT_EQ(State::dayKeyOf(QDate(2026, 3, 7)), QStringLiteral("2026-3-7"));
    EXPECT_EQ(State::dayKeyOf(QDate(2026, 12, 15)), QStringLiteral("2026-12-15"));
    const QDateTime moment(QDate(2026, 3, 7), QTime(8, 5, 0, 120));
    EXPECT_EQ(State::dateTimeText(moment), QStringLiteral("2026-03-07T08:05:00.120"));
    EXPECT_EQ(State::decodeMap(State::encodeMap({{QStringLiteral("checkin"), moment}})).value("checkin"),
              moment);
    EXPECT_TRUE(State::decodeMap(QStringLiteral("[1, 2]")).isEmpty());
}

}  // namespace
}  // namespace hm

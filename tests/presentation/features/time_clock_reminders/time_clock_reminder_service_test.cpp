#include "presentation/features/time_clock_reminders/time_clock_reminder_service.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/services/time_clock_reminder_state.h"
#include "core/storage/preferences.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/features/time_clock_reminders/check_in_reminder_dialog.h"
#include "presentation/features/time_clock_reminders/reminder_choice_prompts.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using Schedule = TimeClockReminderSchedule;

// Monday 2026-03-09, local time.
QDateTime monday(int h, int m, int s = 0) {
    return QDateTime(QDate(2026, 3, 9), QTime(h, m, s));
}

class TimeClockReminderServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        TimeClockReminderState::instance().resetForTesting();
        TimeClockReminderService::Sources sources;
        sources.eligible = [this] { return eligible_; };
        sources.status = [this] { return status_; };
        sources.reloadStatus = [this] { ++reloads_; };
        sources.workHours = [](const QString& weekday) -> std::optional<Schedule::Hours> {
            if (weekday != QStringLiteral("monday")) return std::nullopt;
            return Schedule::Hours{QStringLiteral("17:00"), QStringLiteral("12:00"), QStringLiteral("12:30")};
        };
        sources.showMessage = [this](const Schedule::ShortMessage&, const QString& text, bool withAction) {
            messages_ << text + (withAction ? QStringLiteral(" [action]") : QString());
        };
        sources.openRoute = [this](const QString& route) { routes_ << route; };
        service_ = std::make_unique<TimeClockReminderService>(sources, &window_);
    }
    void TearDown() override {
        service_.reset();
        TimeClockReminderState::instance().resetForTesting();
        Preferences::resetForTesting();
    }
    QPushButton* button(const char* name) const {
        return service_->openDialog()
                   ? test::findByName<QPushButton>(service_->openDialog(), QString::fromLatin1(name))
                   : nullptr;
    }

    test::TempAppSupport support_;
    test::FakeClock clock_{monday(11, 50)};
    QWidget window_;
    bool eligible_ = true;
    std::optional<TimeClockReminderService::Status> status_ = TimeClockReminderService::Status{true, false};
    int reloads_ = 0;
    QStringList messages_;
    QStringList routes_;
    std::unique_ptr<TimeClockReminderService> service_;
};

TEST_F(TimeClockReminderServiceTest, ShortMessagesOnceAndStatusReloadedEveryTwoMinutes) {
    for (int i = 0; i < 40; ++i) {  // 11:50 to 12:10, a pass every 30 seconds
        service_->checkReminders();
        clock_.advanceSecs(30);
        if (service_->openDialog()) break;
    }
    ASSERT_GE(messages_.size(), 2);
    EXPECT_EQ(messages_[0], "Break time in 5 minutes");
    EXPECT_EQ(messages_[1], "Break time! Don't forget to start your break [action]");
    EXPECT_EQ(reloads_, 8);  // 30-second passes over 16 minutes, at most one reload per 2 minutes
}

TEST_F(TimeClockReminderServiceTest, ForgottenBreakPromptsUntilSkippedForToday) {
    clock_.setNow(monday(12, 5, 30));
    service_->checkReminders();
    ASSERT_TRUE(service_->isDialogOpen());
    EXPECT_NE(button("reminderSnooze"), nullptr);
    EXPECT_NE(button("reminderSkipToday"), nullptr);
    EXPECT_EQ(button("reminderDismissToday"), nullptr);
    EXPECT_EQ(button("reminderPrimary")->text(), "Start Break");

    button("reminderSkipToday")->click();
    EXPECT_FALSE(service_->isDialogOpen());
    clock_.setNow(monday(12, 25));
    service_->checkReminders();
    EXPECT_FALSE(service_->isDialogOpen());
}

TEST_F(TimeClockReminderServiceTest, ClockOutPromptOpensTheTimeClock) {
    clock_.setNow(monday(17, 5, 30));
    service_->checkReminders();
    ASSERT_TRUE(service_->isDialogOpen());
    EXPECT_EQ(button("reminderPrimary")->text(), "Clock Out");
    button("reminderPrimary")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(routes_, QStringList{"/time-clock"});
}

TEST_F(TimeClockReminderServiceTest, APromptLeftOpenTenMinutesIsSnoozedOnClose) {
    clock_.setNow(monday(17, 5, 30));
    service_->checkReminders();
    ASSERT_TRUE(service_->isDialogOpen());
    clock_.advanceSecs(12 * 60);
    service_->openDialog()->reject();  // closed without an answer
    EXPECT_FALSE(service_->isDialogOpen());
    EXPECT_FALSE(TimeClockReminderState::instance().shouldRemind(TimeClockReminderState::kClockOutForgot));
    clock_.advanceSecs(10 * 60);
    EXPECT_TRUE(TimeClockReminderState::instance().shouldRemind(TimeClockReminderState::kClockOutForgot));
}

TEST_F(TimeClockReminderServiceTest, NothingWithoutTheClockOrWhenNotClockedIn) {
    clock_.setNow(monday(17, 5, 30));
    eligible_ = false;
    service_->checkReminders();
    EXPECT_FALSE(service_->isDialogOpen());
    eligible_ = true;
    status_ = TimeClockReminderService::Status{false, false};
    service_->checkReminders();
    EXPECT_FALSE(service_->isDialogOpen());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST(CheckInReminderDialogTest, GreetsByHourAndEachAnswerClosesFirst) {
    const struct {
        int hour;
        const char* title;
    } rows[] = {{11, "Good morning! 👋"},
                {12, "Good afternoon! 👋"},
                {17, "Good afternoon! 👋"},
                {18, "Good evening! 👋"}};
    for (const auto& row : rows) {
        std::unique_ptr<TimeClockReminderDialog> dialog(createCheckInReminderDialog(row.hour, {}, nullptr));
        EXPECT_EQ(test::visibleText(test::findByName(dialog.get(), QStringLiteral("timeClockReminderTitle"))),
                  QString::fromUtf8(row.title));
    }
    QStringList answered;
    CheckInReminderAnswers answers;
    answers.checkInNow = [&] { answered << QStringLiteral("now"); };
    std::unique_ptr<TimeClockReminderDialog> dialog(createCheckInReminderDialog(9, answers, nullptr));
    dialog->open();
    test::findByName<QPushButton>(dialog.get(), QStringLiteral("checkInNow"))->click();
    EXPECT_EQ(answered, QStringList{"now"});
    EXPECT_FALSE(dialog->isVisible());
}

TEST(DelayInputDialogTest, ChipsGiveTheirMinutes) {
    std::unique_ptr<QDialog> dialog(createDelayInputDialog(nullptr));
    for (const int minutes : {15, 30, 60, 90}) {
        auto* chip = test::findByName<QPushButton>(dialog.get(), QStringLiteral("delayChip%1").arg(minutes));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->text(), QStringLiteral("%1 min").arg(minutes));
    }
    test::findByName<QPushButton>(dialog.get(), QStringLiteral("delayChip30"))->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->property("minutes").toInt(), 30);
}

TEST(TimeClockReminderSnackTest, ShortMessagesCarryTheirColourIconAndAction) {
    const struct {
        QString key;
        bool withAction;
        char16_t icon;
        QRgb accent;
        QString action;
    } cases[] = {
        {Schedule::kBreakApproaching5, false, Glyph::restaurant, 0xFFFF9800, ""},
        {Schedule::kBreakTimeNow, true, Glyph::restaurant, 0xFFFF9800, "View Time Clock"},
        {Schedule::kBreakEnding5, false, Glyph::timer, 0xFFF57C00, ""},
        {Schedule::kBreakOver, true, Glyph::alarm, 0xFFF44336, "End Break"},
        {Schedule::kDayEnds15, false, Glyph::schedule, 0xFFFFA000, ""},
        {Schedule::kDayEnds5, false, Glyph::schedule, 0xFFF57C00, ""},
        {Schedule::kDayEnded, true, Glyph::logout, 0xFFF44336, "View Time Clock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        int opened = 0;
        const SnackBarMessage snack =
            TimeClockReminderService::messageSnack({c.key, 5}, c.withAction, [&opened] { ++opened; });
        EXPECT_EQ(snack.icon, c.icon);
        EXPECT_EQ(snack.accent.rgba(), c.accent);
        EXPECT_EQ(snack.actionLabel, c.action);
        EXPECT_EQ(snack.persist, c.withAction);  // a message with an action waits for the user
        EXPECT_EQ(snack.durationMs, 6000);
        EXPECT_EQ(snack.marginBottom, 70);
        if (snack.onAction) snack.onAction();
        EXPECT_EQ(opened, c.withAction ? 1 : 0);
    }
}

}  // namespace
}  // namespace hm

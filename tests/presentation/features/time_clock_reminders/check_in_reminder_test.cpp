#include "presentation/features/time_clock_reminders/check_in_reminder.h"

#include <gtest/gtest.h>
#include <QTimeZone>

#include <QCoro/QCoroTask>
#include <QPushButton>

#include "core/services/time_clock_reminder_state.h"
#include "core/storage/preferences.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using Status = CheckInReminder::Status;

class CheckInReminderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        TimeClockReminderState::instance().resetForTesting();
        CheckInReminder::Sources sources;
        sources.eligible = [this] { return eligible_; };
        sources.companyNow = [this] { return clock_.now(); };
        sources.workDay = [this](const QString& weekday) -> std::optional<CheckInReminder::WorkDay> {
            if (weekday != QStringLiteral("monday")) return std::nullopt;
            return CheckInReminder::WorkDay{start_, true};
        };
        sources.reloadStatus = [this]() -> QCoro::Task<std::optional<Status>> {
            ++reloads_;
            co_return status_;
        };
        sources.currentStatus = [this] { return status_; };
        sources.checkIn = [this]() -> QCoro::Task<bool> {
            ++checkIns_;
            co_return true;
        };
        sources.openRoute = [this](const QString& route) { routes_ << route; };
        sources.showSuccess = [this](const QString& message) { successes_ << message; };
        reminder_ = std::make_unique<CheckInReminder>(sources, &window_);
    }
    void TearDown() override {
        reminder_.reset();
        TimeClockReminderState::instance().resetForTesting();
        Preferences::resetForTesting();
    }
    void pass() { QCoro::waitFor(reminder_->checkAndRemind()); }

    test::TempAppSupport support_;
    test::FakeClock clock_{QDateTime(QDate(2026, 3, 9), QTime(7, 59))};  // a Monday
    QWidget window_;
    bool eligible_ = true;
    QString start_ = QStringLiteral("08:00");
    std::optional<Status> status_ = Status{};
    int reloads_ = 0;
    int checkIns_ = 0;
    QStringList routes_;
    QStringList successes_;
    std::unique_ptr<CheckInReminder> reminder_;
};

TEST_F(CheckInReminderTest, PromptsFromTheDayStartAndNotBefore) {
    pass();
    EXPECT_FALSE(reminder_->isDialogOpen());
    EXPECT_EQ(reloads_, 0);  // before the start nothing is loaded
    clock_.setNow(QDateTime(QDate(2026, 3, 9), QTime(8, 0)));
    pass();
    EXPECT_EQ(reloads_, 1);
    ASSERT_TRUE(reminder_->isDialogOpen());
    // Clocking in elsewhere closes the prompt.
    reminder_->statusChanged(Status{true});
    EXPECT_FALSE(reminder_->isDialogOpen());
}

TEST_F(CheckInReminderTest, NeverPromptsIneligibleOrOnADayOff) {
    clock_.setNow(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
    eligible_ = false;
    pass();
    EXPECT_FALSE(reminder_->isDialogOpen());
    eligible_ = true;
    clock_.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));  // Tuesday has no hours
    pass();
    EXPECT_FALSE(reminder_->isDialogOpen());
    EXPECT_EQ(reloads_, 0);
}

TEST_F(CheckInReminderTest, ADismissalElsewhereSilencesTheDay) {
    clock_.setNow(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
    status_ = Status{false, false, true};
    pass();
    EXPECT_FALSE(reminder_->isDialogOpen());
    status_ = Status{};
    clock_.advanceSecs(3 * 3600);
    pass();
    EXPECT_FALSE(reminder_->isDialogOpen());
    EXPECT_EQ(reloads_, 1);
}

TEST_F(CheckInReminderTest, CheckInNowDirectOrThroughTheTimeClock) {
    for (const bool photo : {false, true}) {
        TimeClockReminderState::instance().resetForTesting();
        routes_.clear();
        checkIns_ = 0;
        clock_.setNow(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
        status_ = Status{};
        status_->requirePhoto = photo;
        pass();
        ASSERT_TRUE(reminder_->isDialogOpen());
        test::findByName<QPushButton>(reminder_->openDialog(), QStringLiteral("checkInNow"))->click();
        EXPECT_FALSE(reminder_->isDialogOpen());
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(checkIns_, photo ? 0 : 1) << photo;
        EXPECT_EQ(routes_, photo ? QStringList{"/time-clock?punch=1"} : QStringList{}) << photo;
    }
    EXPECT_EQ(successes_, QStringList{"Clocked in successfully!"});
}

}  // namespace
}  // namespace hm

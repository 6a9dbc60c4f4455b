#include "presentation/features/time_clock_reminders/check_in_reminder.h"

#include <QCoro/QCoroTimer>
#include <QJsonObject>
#include <QTimer>

#include "core/services/check_in_reminder_rules.h"
#include "core/services/notification_service.h"
#include "core/services/time_clock_reminder_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/in_app_punch.h"
#include "presentation/features/time_clock_reminders/check_in_reminder_dialog.h"
#include "presentation/features/time_clock_reminders/reminder_choice_prompts.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"

namespace hm {

namespace {

const QString kTimeClockPunch = QStringLiteral("/time-clock?punch=1");

}  // namespace

CheckInReminder::CheckInReminder(Sources sources, QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)) {
    setFixedSize(0, 0);
    timer_ = new QTimer(this);
    timer_->setInterval(kPeriodMs);
    connect(timer_, &QTimer::timeout, this, [this] { checkAndRemind(); });
    timer_->start();
    QPointer<CheckInReminder> self(this);
    [](QPointer<CheckInReminder> view) -> QCoro::Task<> {
        co_await TimeClockReminderState::instance().init();
        QTimer::singleShot(kFirstCheckMs, view.data(), [view] {
            if (view && view->alive()) view->checkAndRemind();
        });
    }(self);
}

bool CheckInReminder::alive() const {
    return timer_ && timer_->isActive();
}

QCoro::Task<> CheckInReminder::checkAndRemind() {
    QPointer<CheckInReminder> self(this);
    if (!alive()) co_return;
    const bool wasOpen = dialogOpen_;
    auto& state = TimeClockReminderState::instance();
    if (!wasOpen && !state.shouldRemind(TimeClockReminderState::kCheckIn)) co_return;
    if (!sources_.eligible || !sources_.eligible()) co_return;
    if (!sources_.companyNow || !sources_.workDay || !sources_.reloadStatus) co_return;
    const QDateTime now = sources_.companyNow();
    const auto day = sources_.workDay(CheckInReminderRules::weekdayName(now.date().dayOfWeek()));
    if (!day || !day->enabled) co_return;
    if (!CheckInReminderRules::workdayStarted(day->start, now.time().hour(), now.time().minute())) co_return;
    auto reload = sources_.reloadStatus;
    const std::optional<Status> status = co_await reload();
    if (!self || !status) co_return;
    NotificationService* notifications = sources_.notifications;
    if (status->settled()) {
        if (notifications) co_await notifications->cancelLocalNotification(kNotificationId);
        if (!self) co_return;
        closeDialogIfOpen();
        if (status->dismissedToday) state.dismissForToday(TimeClockReminderState::kCheckIn);
        co_return;
    }
    if (!alive() || wasOpen) co_return;
    state.markShown(TimeClockReminderState::kCheckIn);
    if (notifications) {
        const AppLocalizations& texts = uiTexts();
        const std::optional<QJsonObject> payload =
            QJsonObject{{QStringLiteral("type"), QStringLiteral("time_clock_reminder")},
                        {QStringLiteral("action"), QStringLiteral("checkin")}};
        const QString title = texts.checkInReminderNotifTitle();
        const QString body = texts.checkInReminderMessage();
        co_await notifications->showLocalNotification(kNotificationId, title, body, payload);
    }
    if (self) showReminderDialog();
}

void CheckInReminder::statusChanged(const Status& status) {
    if (dialogOpen_ && status.settled()) closeDialogIfOpen();
}

void CheckInReminder::showReminderDialog() {
    if (!alive()) return;
    dialogOpen_ = true;
    const int hour = sources_.companyNow ? sources_.companyNow().time().hour() : 9;
    CheckInReminderAnswers answers;
    answers.notWorkingToday = [this] { notWorkingToday(); };
    answers.snooze = [this] { snoozeChosen(); };
    answers.goingToBeLate = [this] { delayChosen(); };
    answers.checkInNow = [this] { checkInNow(); };
    dialog_ = createCheckInReminderDialog(hour, answers, this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // A tap outside records nothing: the prompt may come back once the repeat gap has passed.
    connect(dialog_, &QDialog::finished, this, [this] {
        dialogOpen_ = false;
        dialog_ = nullptr;
    });
    dialog_->open();
}

void CheckInReminder::closeDialogIfOpen() {
    if (dialog_) dialog_->reject();
}

QCoro::Task<> CheckInReminder::notWorkingToday() {
    QPointer<CheckInReminder> self(this);
    TimeClockReminderState::instance().dismissForToday(TimeClockReminderState::kCheckIn);
    if (sources_.notifications) co_await sources_.notifications->cancelLocalNotification(kNotificationId);
    if (!self || !sources_.dismissTodayReminder) co_return;
    auto dismiss = sources_.dismissTodayReminder;
    const bool recorded = co_await dismiss();
    // The local dismissal holds either way; a recorded one reloads the status for the other views.
    if (recorded && self && sources_.reloadStatus) {
        auto reload = sources_.reloadStatus;
        co_await reload();
    }
}

QCoro::Task<> CheckInReminder::snoozeChosen() {
    QWidget* context = window();
    const auto chosen = co_await showSnoozeBottomSheet(context);
    if (chosen) TimeClockReminderState::instance().snooze(TimeClockReminderState::kCheckIn, *chosen);
}

QCoro::Task<> CheckInReminder::delayChosen() {
    QWidget* context = window();
    const auto chosen = co_await showDelayInputDialog(context);
    if (chosen) TimeClockReminderState::instance().setDelay(*chosen);
}

QCoro::Task<> CheckInReminder::checkInNow() {
    QPointer<CheckInReminder> self(this);
    auto openRoute = sources_.openRoute;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));  // let the closing click finish
    const std::optional<Status> status = sources_.currentStatus ? sources_.currentStatus() : std::nullopt;
    const bool direct = status && !status->requirePhoto && !status->requireJustification && sources_.checkIn;
    if (!direct) {
        if (openRoute) {
            InAppPunch::request();
            openRoute(kTimeClockPunch);
        }
        co_return;
    }
    auto checkIn = sources_.checkIn;
    const bool done = co_await checkIn();
    if (!done) {
        if (openRoute) {
            InAppPunch::request();
            openRoute(kTimeClockPunch);
        }
        co_return;
    }
    if (!self) co_return;
    if (sources_.reloadStatus) {
        auto reload = sources_.reloadStatus;
        co_await reload();
    }
    if (self && sources_.showSuccess) sources_.showSuccess(uiTexts().clockedInSuccess());
}

}  // namespace hm

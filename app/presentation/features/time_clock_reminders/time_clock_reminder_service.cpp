#include "presentation/features/time_clock_reminders/time_clock_reminder_service.h"

#include <QJsonObject>
#include <QTimer>

#include "core/services/check_in_reminder_rules.h"
#include "core/services/notification_service.h"
#include "core/services/time_clock_reminder_state.h"
#include "core/time/clock.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock_reminders/reminder_choice_prompts.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {

using Schedule = TimeClockReminderSchedule;

struct PersistentLook {
    int notificationId;
    char16_t icon;
    quint32 color;
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*message)() const;
    QString (AppLocalizations::*primary)() const;
    char16_t primaryIcon;
    bool skipBreak;
};

PersistentLook lookFor(const QString& key) {
    if (key == TimeClockReminderState::kBreakStartForgot)
        return {9002,
                Glyph::restaurant,
                0xFFFF9800,
                &AppLocalizations::forgotBreakStartTitle,
                &AppLocalizations::forgotBreakStartMessage,
                &AppLocalizations::startBreakNow,
                Glyph::restaurant,
                true};
    if (key == TimeClockReminderState::kBreakEndForgot)
        return {9003,
                Glyph::alarm,
                0xFFF44336,
                &AppLocalizations::forgotBreakEndTitle,
                &AppLocalizations::forgotBreakEndMessage,
                &AppLocalizations::endBreakNow,
                Glyph::login,
                false};
    return {9004,
            Glyph::logout,
            0xFFF44336,
            &AppLocalizations::forgotClockOutTitle,
            &AppLocalizations::forgotClockOutMessage,
            &AppLocalizations::clockOut,
            Glyph::logout,
            false};
}

}  // namespace

TimeClockReminderService::TimeClockReminderService(Sources sources, QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)) {
    setFixedSize(0, 0);
    timer_ = new QTimer(this);
    timer_->setInterval(kPeriodMs);
    connect(timer_, &QTimer::timeout, this, &TimeClockReminderService::checkReminders);
    timer_->start();
    QPointer<TimeClockReminderService> self(this);
    [](QPointer<TimeClockReminderService> view) -> QCoro::Task<> {
        co_await TimeClockReminderState::instance().init();
        QTimer::singleShot(kFirstCheckMs, view.data(), [view] {
            if (view && view->timer_->isActive()) view->checkReminders();
        });
    }(self);
}

QString TimeClockReminderService::messageText(const Schedule::ShortMessage& message) {
    const AppLocalizations& texts = uiTexts();
    if (message.key == Schedule::kBreakApproaching5) return texts.breakStartsInMinutes(message.minutes);
    if (message.key == Schedule::kBreakTimeNow) return texts.breakTimeReminder();
    if (message.key == Schedule::kBreakEnding5) return texts.breakEndsInMinutes(message.minutes);
    if (message.key == Schedule::kBreakOver) return texts.breakTimeIsOver();
    if (message.key == Schedule::kDayEnded) return texts.timeToClockOut();
    return texts.dayEndsInMinutes(message.minutes);
}

SnackBarMessage TimeClockReminderService::messageSnack(const Schedule::ShortMessage& message, bool withAction,
                                                       std::function<void()> onAction) {
    const AppLocalizations& texts = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor orange(0xFF, 0x98, 0x00), deepOrange(0xF5, 0x7C, 0x00), red(0xF4, 0x43, 0x36),
        amber(0xFF, 0xA0, 0x00);
    SnackBarMessage snack;
    snack.text = messageText(message);
    snack.background = scheme.inverseSurface;
    snack.foreground = scheme.onInverseSurface;
    snack.durationMs = 6000;
    snack.marginLeft = 16;
    snack.marginRight = 16;
    snack.marginBottom = 70;
    QColor accent = deepOrange;
    if (message.key == Schedule::kBreakApproaching5 || message.key == Schedule::kBreakTimeNow) {
        accent = orange;
        snack.icon = Glyph::restaurant;
    } else if (message.key == Schedule::kBreakEnding5) {
        snack.icon = Glyph::timer;
    } else if (message.key == Schedule::kBreakOver) {
        accent = red;
        snack.icon = Glyph::alarm;
    } else if (message.key == Schedule::kDayEnded) {
        accent = red;
        snack.icon = Glyph::logout;
    } else {
        if (message.key == Schedule::kDayEnds15) accent = amber;
        snack.icon = Glyph::schedule;
    }
    snack.accent = accent;
    if (withAction) {
        snack.actionLabel = message.key == Schedule::kBreakOver ? texts.endBreak() : texts.viewTimeClock();
        snack.onAction = std::move(onAction);
        snack.persist = true;
    }
    return snack;
}

void TimeClockReminderService::refreshStatusIfStale(const QDateTime& now) {
    if (lastStatusRefresh_ && lastStatusRefresh_->secsTo(now) < 120) return;
    lastStatusRefresh_ = now;
    if (sources_.reloadStatus) sources_.reloadStatus();
}

void TimeClockReminderService::checkReminders() {
    if (!sources_.eligible || !sources_.eligible()) return;
    const QDateTime now = Clock::instance().now().toLocalTime();
    refreshStatusIfStale(now);
    const std::optional<Status> status = sources_.status ? sources_.status() : std::nullopt;
    if (!status) return;
    const QString weekday = CheckInReminderRules::weekdayName(now.date().dayOfWeek());
    const auto hours = sources_.workHours ? sources_.workHours(weekday) : std::nullopt;
    if (!hours) return;
    // Even when the user is not clocked in, the pass keeps the day's bookkeeping current.
    if (status->isCheckedIn || status->isOnBreak) {
        for (const Schedule::ShortMessage& message :
             schedule_.takeShortMessages(now, *hours, status->isOnBreak)) {
            const bool withAction = message.key == Schedule::kBreakTimeNow ||
                                    message.key == Schedule::kBreakOver || message.key == Schedule::kDayEnded;
            if (sources_.showMessage) sources_.showMessage(message, messageText(message), withAction);
        }
    }
    auto& state = TimeClockReminderState::instance();
    for (const QString& key : Schedule::forgottenSteps(now, *hours, status->isCheckedIn, status->isOnBreak)) {
        if (state.shouldRemind(key)) showPersistentReminder(key);
    }
}

void TimeClockReminderService::showPersistentReminder(const QString& key) {
    if (dialogOpen_) return;
    auto& state = TimeClockReminderState::instance();
    state.markShown(key);
    const PersistentLook look = lookFor(key);
    const AppLocalizations& texts = uiTexts();
    const QString title = (texts.*look.title)();
    const QString message = (texts.*look.message)();
    NotificationService* notifications = sources_.notifications;
    if (notifications) {
        const std::optional<QJsonObject> payload = QJsonObject{
            {QStringLiteral("type"), QStringLiteral("time_clock_reminder")}, {QStringLiteral("action"), key}};
        notifications->showLocalNotification(look.notificationId, title, message, payload);
    }
    dialogOpen_ = true;
    const int id = look.notificationId;
    auto cancelNotification = [notifications, id] {
        if (notifications) notifications->cancelLocalNotification(id);
    };
    QPointer<TimeClockReminderService> self(this);
    std::vector<TimeClockReminderDialog::Action> actions;
    auto dismiss = [self, key, cancelNotification] {
        if (!self) return;
        if (self->dialog_) self->dialog_->reject();
        TimeClockReminderState::instance().dismissForToday(key);
        cancelNotification();
    };
    const QColor muted(0x6B, 0x6F, 0x76);
    if (!look.skipBreak)
        actions.push_back({QStringLiteral("reminderDismissToday"), texts.dismissForToday(), Glyph::close,
                           muted, false, dismiss});
    actions.push_back({QStringLiteral("reminderSnooze"),
                       texts.snooze(),
                       Glyph::snooze,
                       {},
                       false,
                       [self, key, cancelNotification] {
                           if (!self) return;
                           if (self->dialog_) self->dialog_->reject();
                           QPointer<TimeClockReminderService> view = self;
                           QString reminder = key;
                           std::function<void()> cancel = cancelNotification;
                           [](QPointer<TimeClockReminderService> view, QString reminder,
                              std::function<void()> cancel) -> QCoro::Task<> {
                               QWidget* context = view ? view->window() : nullptr;
                               const auto chosen = co_await showSnoozeBottomSheet(context);
                               if (!chosen) co_return;
                               TimeClockReminderState::instance().snooze(reminder, *chosen);
                               cancel();
                           }(view, reminder, cancel);
                       }});
    if (look.skipBreak)
        actions.push_back({QStringLiteral("reminderSkipToday"), texts.skipBreakToday(), Glyph::skipNext,
                           muted, false, dismiss});
    actions.push_back({QStringLiteral("reminderPrimary"), (texts.*look.primary)(), look.primaryIcon,
                       QColor::fromRgba(look.color), true, [self, cancelNotification] {
                           if (!self) return;
                           if (self->dialog_) self->dialog_->reject();
                           cancelNotification();
                           QTimer::singleShot(0, self.data(), [self] {
                               if (self) self->openTimeClock();
                           });
                       }});
    dialog_ =
        new TimeClockReminderDialog(look.icon, QColor::fromRgba(look.color), title, message, actions, this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::finished, this, [this, key] {
        dialogOpen_ = false;
        // A prompt left open for the whole gap and closed without an answer comes back in 10 minutes.
        auto& reminders = TimeClockReminderState::instance();
        if (reminders.shouldRemind(key)) reminders.snooze(key, std::chrono::minutes(10));
    });
    dialog_->open();
}

void TimeClockReminderService::openTimeClock() {
    if (sources_.openRoute) sources_.openRoute(QStringLiteral("/time-clock"));
}

}  // namespace hm

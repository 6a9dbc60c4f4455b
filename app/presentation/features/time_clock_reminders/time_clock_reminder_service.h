#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include "presentation/common/feedback/snack_bar_host.h"

#include "core/services/time_clock_reminder_schedule.h"

class QTimer;

namespace hm {

class NotificationService;
class TimeClockReminderDialog;

// Invisible watcher of a clocked-in user's day: every 30 seconds it compares the device clock with today's
// work hours and the time-clock status, shows the short heads-up messages once a day each, and prompts
// with a notification and a dialog when a break start, a break end or the clock-out seems forgotten.
// The state it reads comes in through Sources until the time-clock state holders exist.
class TimeClockReminderService : public QWidget {
    Q_OBJECT
public:
    struct Status {
        bool isCheckedIn = false;
        bool isOnBreak = false;
    };
    struct Sources {
        // A company user of the business type whose user settings switch the time clock on.
        std::function<bool()> eligible;
        // The last known status (kept while it reloads); nothing while none is known.
        std::function<std::optional<Status>()> status;
        std::function<void()> reloadStatus;
        // Today's enabled work hours for a weekday name ("monday" ...); nothing when not loaded, missing
        // or disabled.
        std::function<std::optional<TimeClockReminderSchedule::Hours>(const QString& weekday)> workHours;
        // Shows a heads-up message; `withAction` asks for the "open the time clock" action.
        std::function<void(const TimeClockReminderSchedule::ShortMessage&, const QString& text,
                           bool withAction)>
            showMessage;
        std::function<void(const QString& route)> openRoute;
        NotificationService* notifications = nullptr;
    };

    static constexpr int kPeriodMs = 30'000;
    static constexpr int kFirstCheckMs = 5'000;

    explicit TimeClockReminderService(Sources sources, QWidget* parent = nullptr);

    // One pass; the timer calls it, tests call it directly.
    void checkReminders();
    bool isDialogOpen() const { return dialogOpen_; }
    TimeClockReminderDialog* openDialog() const { return dialog_; }

    static QString messageText(const TimeClockReminderSchedule::ShortMessage& message);
    // The floating message of a short reminder: its colour and icon, six seconds on screen; with an action
    // (labelled for the moment) it stays until the user acts on it or closes it.
    static SnackBarMessage messageSnack(const TimeClockReminderSchedule::ShortMessage& message,
                                        bool withAction, std::function<void()> onAction);

private:
    void refreshStatusIfStale(const QDateTime& now);
    void showPersistentReminder(const QString& key);
    void openTimeClock();

    Sources sources_;
    TimeClockReminderSchedule schedule_;
    QTimer* timer_ = nullptr;
    bool dialogOpen_ = false;
    QPointer<TimeClockReminderDialog> dialog_;
    std::optional<QDateTime> lastStatusRefresh_;
};

}  // namespace hm

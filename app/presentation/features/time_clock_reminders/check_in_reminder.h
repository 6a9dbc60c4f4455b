#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QTimer;

namespace hm {

class NotificationService;
class TimeClockReminderDialog;

// Invisible watcher that prompts a company user who has not clocked in once the workday has begun: every
// 60 seconds (first 3 seconds after it appears) it checks the day's start in the company's zone and the
// fresh time-clock status, raises notification 9001 and opens the check-in prompt. It closes the prompt
// as soon as the status shows a check-in, a finished day or a dismissal made elsewhere. The state it
// reads comes in through Sources until the time-clock state holders exist.
class CheckInReminder : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNotificationId = 9001;
    static constexpr int kPeriodMs = 60'000;
    static constexpr int kFirstCheckMs = 3'000;

    struct Status {
        bool isCheckedIn = false;
        bool completedToday = false;
        bool dismissedToday = false;
        bool requirePhoto = false;
        bool requireJustification = false;
        bool settled() const { return isCheckedIn || completedToday || dismissedToday; }
    };
    struct WorkDay {
        QString start;  // "HH:mm" as stored
        bool enabled = false;
    };
    struct Sources {
        // A business-type user with a company whose user settings switch the time clock on.
        std::function<bool()> eligible;
        // Now in the company's time zone ("America/New_York" when the company has none).
        std::function<QDateTime()> companyNow;
        // The calendar's work hours for a weekday name; nothing when not loaded or missing.
        std::function<std::optional<WorkDay>(const QString& weekday)> workDay;
        // Reloads the status and waits for it; nothing when the request failed.
        std::function<QCoro::Task<std::optional<Status>>()> reloadStatus;
        // The last loaded status, without waiting.
        std::function<std::optional<Status>()> currentStatus;
        std::function<QCoro::Task<bool>()> checkIn;
        std::function<QCoro::Task<bool>()> dismissTodayReminder;
        std::function<void(const QString& route)> openRoute;
        std::function<void(const QString& message)> showSuccess;
        NotificationService* notifications = nullptr;
    };

    explicit CheckInReminder(Sources sources, QWidget* parent = nullptr);

    // One pass; the timer calls it, tests call it directly.
    QCoro::Task<> checkAndRemind();
    // A new status value: closes the prompt when the day is settled.
    void statusChanged(const Status& status);
    bool isDialogOpen() const { return dialogOpen_; }
    TimeClockReminderDialog* openDialog() const { return dialog_; }

private:
    bool alive() const;
    void showReminderDialog();
    void closeDialogIfOpen();
    QCoro::Task<> notWorkingToday();
    QCoro::Task<> snoozeChosen();
    QCoro::Task<> delayChosen();
    QCoro::Task<> checkInNow();

    Sources sources_;
    QTimer* timer_ = nullptr;
    bool dialogOpen_ = false;
    QPointer<TimeClockReminderDialog> dialog_;
};

}  // namespace hm

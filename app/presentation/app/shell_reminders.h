#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "core/state/provider_subscription.h"

class QWidget;

namespace hm {

class CheckInReminder;
class TimeClockReminderService;
struct TimeEntryStatus;
namespace state {
class ProviderContainer;
}

// Keeps the time-clock reminders on the application frame: the check-in reminder while the signed-in user
// has a company, and the clock-out and break reminders as well while that user's time clock is switched
// on. Both read the time-clock status from the backend, shared between them.
class ShellReminders : public QObject {
public:
    ShellReminders(state::ProviderContainer& container, QWidget* frame);
    ~ShellReminders() override;

    CheckInReminder* checkInReminder() const;
    TimeClockReminderService* clockReminders() const;

private:
    void sync();
    bool hasCompany() const;
    bool timeClockOn() const;

    state::ProviderContainer& container_;
    QPointer<QWidget> frame_;
    QPointer<CheckInReminder> checkIn_;
    QPointer<TimeClockReminderService> clock_;
    std::shared_ptr<std::optional<TimeEntryStatus>> status_;
    state::ProviderSubscription authWatch_;
    state::ProviderSubscription settingsWatch_;
};

}  // namespace hm

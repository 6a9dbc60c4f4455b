#pragma once

#include <QObject>
#include <QPointer>

#include "core/state/provider_subscription.h"

class QWidget;

namespace hm {

class CheckInReminder;
class TimeClockReminderService;
namespace state {
class ProviderContainer;
}

// Keeps the time-clock reminders on the application frame: the check-in reminder while the signed-in user
// has a company, and the clock-out and break reminders as well while that user's time clock is switched
// on. Both read the time-clock status holder, which the time clock screen reloads after every punch, so a
// reminder never acts on a status older than the screen's.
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
    state::ProviderSubscription authWatch_;
    state::ProviderSubscription settingsWatch_;
    state::ProviderSubscription statusWatch_;  // keeps the status loaded while a company is signed in
};

}  // namespace hm

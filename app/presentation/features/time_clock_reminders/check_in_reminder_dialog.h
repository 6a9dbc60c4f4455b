#pragma once

#include <functional>

class QWidget;

namespace hm {

class TimeClockReminderDialog;

// The check-in prompt: a greeting for the hour in the company's zone and the four answers.
struct CheckInReminderAnswers {
    std::function<void()> notWorkingToday;
    std::function<void()> snooze;
    std::function<void()> goingToBeLate;
    std::function<void()> checkInNow;
};

// Each answer first closes the dialog, then runs its callback.
TimeClockReminderDialog* createCheckInReminderDialog(int hour, const CheckInReminderAnswers& answers,
                                                     QWidget* parent);

}  // namespace hm

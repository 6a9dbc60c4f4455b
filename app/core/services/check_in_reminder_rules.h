#pragma once

#include <QString>

namespace hm {

// The time rules of the check-in prompt, apart from the view that shows it: which weekday's work hours
// apply, whether the workday has begun, and which greeting fits the hour (all in the company's zone).
class CheckInReminderRules {
public:
    enum class Greeting { morning, afternoon, evening };

    // "monday" ... "sunday" for weekdays 1 ... 7; empty outside that range.
    static QString weekdayName(int weekday);
    // False only when `start` is "H:M" and the minute of the day lies before it. A part that is not a
    // number counts as 0; a start without exactly one colon never holds the prompt back.
    static bool workdayStarted(const QString& start, int hour, int minute);
    // Before 12 morning, after 17 evening, else afternoon.
    static Greeting greetingFor(int hour);
};

}  // namespace hm

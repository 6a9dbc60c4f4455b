#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/time/date_time.h"

namespace hm {

struct CalendarSettings;
struct TimeEntry;
struct TimeEntryStatus;

// The worker clock's time rules, apart from the screen so that each edge can be checked with a fixed "now".
namespace time_clock_rules {

// The date-format skeleton of clock times: "jm" for a user who chose "12h", "Hm" otherwise (also unknown).
QString hourSkeleton(const std::optional<QString>& timeFormat);

// "HH:mm" as that time on `day` in the device's zone. Anything but two whole numbers around one colon is
// none. A time the spring change skips moves forward by the gap.
std::optional<QDateTime> parseScheduleTime(const QString& text, const QDate& day);

// Whole minutes from `from` to `to`, truncated toward zero (negative when `to` is earlier).
qint64 wholeMinutes(const QDateTime& from, const QDateTime& to);
qint64 wholeMinutes(const DateTime& from, const QDateTime& to);

struct OffSchedule {
    QDateTime expected;  // the scheduled moment of the action, device time
    bool isLate = false;
};

// The scheduled moment of "check_in", "check_out", "start_break" or "end_break" on `now`'s weekday, when
// `now` lies further from it than the company's tolerance; none on schedule, on a day off, for an unknown
// action or a schedule time that does not read.
std::optional<OffSchedule> offSchedule(const QString& action, const QDateTime& now,
                                       const CalendarSettings& settings);

// What a clock-out asks first: a shift worked under 30 minutes, or one more than 14 hours long (breaks
// included); the figure is the worked minutes for the first, the elapsed minutes for the second.
struct ShiftLengthQuestion {
    enum class Kind { none, shortShift, longShift };
    Kind kind = Kind::none;
    qint64 minutes = 0;
};
ShiftLengthQuestion clockOutQuestion(const TimeEntry& active, const QDateTime& now);
// The break's minutes when it ran longer than two hours, else none.
std::optional<qint64> longBreakMinutes(const TimeEntry& active, const QDateTime& now);

// Minutes as hours with exactly one decimal ("14.5").
QString hoursWithOneDecimal(qint64 minutes);
// "45m" below an hour, else "1h 05m" (minutes always two digits).
QString hoursMinutesText(qint64 minutes);
// "01:02:03"; hours grow past two digits ("125:00:00").
QString elapsedText(qint64 seconds);
// "Day completed · 45m" / "Day completed · 8h 0m", the same in every language.
QString todayTotalText(qint64 minutes);
// Minutes worked today: the finished entries plus the running one up to now (or its break start).
qint64 workedMinutesToday(const TimeEntryStatus& status, const QDateTime& now);

// " (+Nd)" when a clock-out falls N >= 1 calendar days after its clock-in (both dates in the user's zone),
// else empty. Counted by dates, so a daylight-saving night still counts as one day.
QString dayOffsetSuffix(const QDate& checkIn, const QDate& checkOut);

}  // namespace time_clock_rules

}  // namespace hm

#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "data/models/scheduling/time_entry.h"

namespace hm {

// The office side of the time clock (administration, review queue, entry dialog): periods, totals, grouping
// and the corrected times a reviewer sends, apart from the screens so that each edge can be checked with a
// fixed "now" and fixed zones.
namespace time_clock_office_rules {

// A run of whole calendar days, both ends included.
struct DayPeriod {
    QDate first;
    QDate last;
    bool operator==(const DayPeriod&) const = default;
};

// "this_week" (Monday to today), "last_week" (Monday to Sunday), "this_month" (the 1st to today) and
// "last_month" (the whole previous month), stepped by calendar dates so that a daylight-saving change in the
// week never moves a bound onto the wrong day. Any other key is none.
std::optional<DayPeriod> presetPeriod(const QString& key, const QDate& today);

// The calendar days of the period, both ends counted (one for a single day).
qint64 periodDays(const DayPeriod& period);
// The worked minutes per calendar day of the period, halves rounded away from zero; every day counts,
// whether or not anybody worked.
qint64 averageMinutesPerDay(qint64 totalMinutes, const DayPeriod& period);

// One employee's entries, in the order of the list.
struct UserEntries {
    QString userId;
    std::optional<TimeEntryUser> user;  // from the group's first entry
    QList<TimeEntry> entries;
    qint64 workedMinutes = 0;  // missing worked minutes count 0
};
// Groups by user id, the groups in the order of each user's first entry.
QList<UserEntries> groupByUser(const QList<TimeEntry>& entries);

// One day's entries of one employee; the day is the check-in's date on the company's wall clock.
struct DayEntries {
    QDate day;
    QList<TimeEntry> entries;
    qint64 workedMinutes = 0;
    qint64 breakMinutes = 0;
};
QList<DayEntries> groupByDay(const QList<TimeEntry>& entries, const QString& companyZone);

// Wall-clock readings are kept as QDateTime values in UTC, so that no step through them (a nudge, a new day)
// is ever bent by the computer's own daylight-saving changes: only their date and time count.
QDateTime wallClock(const QDate& day, const QTime& time);
// The instant's reading on the zone's wall clock, to the minute.
QDateTime wallClockOf(const DateTime& instant, const QString& zone);
// The instant a wall-clock reading in `zone` stands for.
DateTime instantOf(const QDateTime& wallClock, const QString& zone);

// The text of a reviewer's corrected time: the wall clock picked in the company's zone with that zone's
// offset on that day ("2024-05-03T17:00:00.000-04:00"), so that the backend reads the instant the reviewer
// meant whatever the computer's own zone is. A time in the spring gap moves forward by the gap; one in the
// repeated autumn hour is its first occurrence.
QString companyWallClockText(const QDateTime& wallClock, const QString& companyZone);

// A moment after `anchor` at `time`'s hour and minute: `time` itself when it is already after the anchor,
// else that time of day on the anchor's date, else on the next date. Both are wall-clock values of one zone.
QDateTime alignedAfter(const QDateTime& time, const QDateTime& anchor);

// The times of an entry being edited, as wall-clock values of the company's zone.
struct ShiftTimes {
    QDateTime checkIn;
    std::optional<QDateTime> breakStart;
    std::optional<QDateTime> breakEnd;
    std::optional<QDateTime> checkOut;
};
// Moves the shift's start and keeps the later times after it, each at its time of day; a break start
// without a break end does not hold back the check-out.
ShiftTimes movedShift(const ShiftTimes& shift, const QDateTime& newCheckIn);

// What a reviewer's approval sends beyond the action. Corrected times go out only while the box that shows
// their fields is ticked (a value picked and then hidden is not what the reviewer sees when confirming).
struct ReviewCorrection {
    std::optional<QDateTime> checkIn;   // wall clock in the company's zone
    std::optional<QDateTime> checkOut;  // wall clock in the company's zone
    std::optional<qint64> breakMinutes;
};
struct ReviewChoice {
    bool adjusting = false;
    std::optional<QDateTime> pickedCheckIn;
    std::optional<QDateTime> pickedCheckOut;
    QString breakText;  // the break field as typed
};
ReviewCorrection reviewCorrection(const ReviewChoice& choice, const TimeEntry& entry);

// Whole worked minutes of a reviewed shift: from the (corrected) check-in to the (corrected) check-out less
// the break; none without any check-out. `companyZone` reads the corrected wall-clock times.
std::optional<qint64> reviewedWorkedMinutes(const ReviewChoice& choice, const TimeEntry& entry,
                                            const QString& companyZone);
// True while the shown correction ends at or before it starts: such an approval would record a shift of no
// length or a negative one, so it is not sent.
bool reviewTimesOutOfOrder(const ReviewChoice& choice, const TimeEntry& entry, const QString& companyZone);
// The break a review shows and counts: the field when it reads as a whole number, else the entry's.
qint64 reviewBreakMinutes(const QString& breakText, const TimeEntry& entry);

}  // namespace time_clock_office_rules

}  // namespace hm

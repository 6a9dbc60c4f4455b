#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

class QDateTime;
class QTime;
class QTimeZone;

namespace hm {

class DateTime;

// Calendar days as QDate, for every screen and query that steps through days, weeks and months. A day is
// a calendar day, never 86,400 seconds: across a daylight-saving change a day has 23 or 25 hours, and
// stepping by seconds would land on the wrong date or skip one.
namespace calendar_day {

// `days` calendar days later (earlier when negative).
QDate addDays(const QDate& day, qint64 days);
// The Monday of the week that holds `day` (weeks run Monday to Sunday).
QDate mondayOf(const QDate& day);
// The days a month view shows for the month of `anyDayOfMonth`: from the Monday on or before the 1st to
// the Sunday on or after the last day, so always whole weeks (4 to 6 of them).
QList<QDate> monthGrid(const QDate& anyDayOfMonth);

// "yyyy-MM-dd": the key under which answers list days, and the text of a date-only query parameter.
QString key(const QDate& day);
// The day a "yyyy-MM-dd" key names; nothing for any other text.
std::optional<QDate> fromKey(QStringView key);
// The year without leading zeros, "-", the two-digit month, "-", the two-digit day ("987-01-01"); the
// same as `key` from the year 1000 on.
QString ymd(const QDate& day);

// The civil date of a stored value, read from its own fields with no zone conversion: a date-only value
// stored as "2026-12-06T00:00:00Z" is 6 December wherever the computer is.
QDate civilDate(const DateTime& value);
// The same for the stored text: the date written at its start ("2026-12-06", "2026-12-06T00:00:00Z"),
// whatever time and zone follow. Nothing when it does not start with a valid "yyyy-MM-dd".
std::optional<QDate> civilDate(QStringView stored);

// The UTC instant of a wall-clock time picked on `day` in `zone`. Two cases have no single answer:
// - a time inside the spring gap does not exist; it moves forward by the gap's length (02:30 on the
//   morning the clocks go from 02:00 to 03:00 is 03:30 of the new time);
// - a time inside the repeated autumn hour exists twice; it takes the first occurrence, still on
//   daylight time (01:30 on the morning the clocks go back from 02:00 to 01:00 is the earlier 01:30).
QDateTime wallClockToUtc(const QDate& day, const QTime& time, const QTimeZone& zone);
// The same in the computer's own zone.
QDateTime localWallClockToUtc(const QDate& day, const QTime& time);

}  // namespace calendar_day
}  // namespace hm

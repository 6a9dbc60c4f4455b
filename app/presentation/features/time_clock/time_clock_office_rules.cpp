#include "presentation/features/time_clock/time_clock_office_rules.h"

#include <QHash>
#include <QTimeZone>
#include <cmath>
#include <utility>

#include "core/services/timezone_service.h"
#include "core/time/calendar_day.h"

namespace hm::time_clock_office_rules {

std::optional<DayPeriod> presetPeriod(const QString& key, const QDate& today) {
    const QDate monday = calendar_day::mondayOf(today);
    if (key == u"this_week") return DayPeriod{monday, today};
    if (key == u"last_week") return DayPeriod{monday.addDays(-7), monday.addDays(-1)};
    const QDate firstOfMonth(today.year(), today.month(), 1);
    if (key == u"this_month") return DayPeriod{firstOfMonth, today};
    if (key == u"last_month") return DayPeriod{firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    return std::nullopt;
}

qint64 periodDays(const DayPeriod& period) {
    return period.first.daysTo(period.last) + 1;
}

qint64 averageMinutesPerDay(qint64 totalMinutes, const DayPeriod& period) {
    const qint64 days = periodDays(period);
    if (days <= 0) return 0;
    return qint64(std::llround(double(totalMinutes) / double(days)));
}

QList<UserEntries> groupByUser(const QList<TimeEntry>& entries) {
    QList<UserEntries> groups;
    QHash<QString, qsizetype> slot;
    for (const TimeEntry& entry : entries) {
        auto found = slot.constFind(entry.userId);
        if (found == slot.constEnd()) {
            found = slot.insert(entry.userId, groups.size());
            groups.append(UserEntries{entry.userId, entry.user, {}, 0});
        }
        UserEntries& group = groups[*found];
        group.entries.append(entry);
        group.workedMinutes += entry.totalMinutes.value_or(0);
    }
    return groups;
}

QList<DayEntries> groupByDay(const QList<TimeEntry>& entries, const QString& companyZone) {
    QList<DayEntries> days;
    QHash<QDate, qsizetype> slot;
    for (const TimeEntry& entry : entries) {
        const QDate day = TimezoneService::convertToTimezone(entry.checkInAt, companyZone).date();
        auto found = slot.constFind(day);
        if (found == slot.constEnd()) {
            found = slot.insert(day, days.size());
            days.append(DayEntries{day, {}, 0, 0});
        }
        DayEntries& group = days[*found];
        group.entries.append(entry);
        group.workedMinutes += entry.totalMinutes.value_or(0);
        group.breakMinutes += entry.breakMinutes.value_or(0);
    }
    return days;
}

QDateTime wallClock(const QDate& day, const QTime& time) {
    return QDateTime(day, QTime(time.hour(), time.minute()), QTimeZone::utc());
}

QDateTime wallClockOf(const DateTime& instant, const QString& zone) {
    const QDateTime there = TimezoneService::convertToTimezone(instant, zone);
    return wallClock(there.date(), there.time());
}

DateTime instantOf(const QDateTime& wall, const QString& zone) {
    return DateTime::fromQDateTime(
        calendar_day::wallClockToUtc(wall.date(), wall.time(), TimezoneService::getLocation(zone)));
}

QString companyWallClockText(const QDateTime& wallClock, const QString& companyZone) {
    const QTimeZone zone = TimezoneService::getLocation(companyZone);
    const QTime time(wallClock.time().hour(), wallClock.time().minute(), wallClock.time().second());
    const QDateTime instant = calendar_day::wallClockToUtc(wallClock.date(), time, zone).toTimeZone(zone);
    const int offset = instant.offsetFromUtc();
    const int absolute = offset < 0 ? -offset : offset;
    return instant.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
               .arg(absolute % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QDateTime alignedAfter(const QDateTime& time, const QDateTime& anchor) {
    if (time > anchor) return time;
    const QTime clock(time.time().hour(), time.time().minute());
    QDateTime aligned = anchor;
    aligned.setTime(clock);
    if (aligned > anchor) return aligned;
    aligned.setDate(anchor.date().addDays(1));
    aligned.setTime(clock);
    return aligned;
}

ShiftTimes movedShift(const ShiftTimes& shift, const QDateTime& newCheckIn) {
    ShiftTimes moved = shift;
    moved.checkIn = newCheckIn;
    if (moved.breakStart) moved.breakStart = alignedAfter(*moved.breakStart, newCheckIn);
    if (moved.breakEnd) moved.breakEnd = alignedAfter(*moved.breakEnd, moved.breakStart.value_or(newCheckIn));
    if (moved.checkOut) moved.checkOut = alignedAfter(*moved.checkOut, moved.breakEnd.value_or(newCheckIn));
    return moved;
}

qint64 reviewBreakMinutes(const QString& breakText, const TimeEntry& entry) {
    bool ok = false;
    const qint64 typed = breakText.trimmed().toLongLong(&ok);
    return ok ? typed : entry.breakMinutes.value_or(0);
}

ReviewCorrection reviewCorrection(const ReviewChoice& choice, const TimeEntry& entry) {
    ReviewCorrection correction;
    if (!choice.adjusting) return correction;
    correction.checkIn = choice.pickedCheckIn;
    correction.checkOut = choice.pickedCheckOut;
    bool ok = false;
    const qint64 typed = choice.breakText.trimmed().toLongLong(&ok);
    if (ok && typed != entry.breakMinutes.value_or(0)) correction.breakMinutes = typed;
    return correction;
}

namespace {

// The reviewed shift's start and end in milliseconds since the epoch; no end without any check-out.
std::pair<qint64, std::optional<qint64>> reviewedSpan(const ReviewChoice& choice, const TimeEntry& entry,
                                                      const QString& companyZone) {
    const QTimeZone zone = TimezoneService::getLocation(companyZone);
    const auto instant = [&zone](const QDateTime& wall) {
        return calendar_day::wallClockToUtc(wall.date(), wall.time(), zone).toMSecsSinceEpoch();
    };
    const qint64 start = choice.adjusting && choice.pickedCheckIn ? instant(*choice.pickedCheckIn)
                                                                  : entry.checkInAt.millisecondsSinceEpoch();
    std::optional<qint64> end;
    if (choice.adjusting && choice.pickedCheckOut)
        end = instant(*choice.pickedCheckOut);
    else if (entry.checkOutAt)
        end = entry.checkOutAt->millisecondsSinceEpoch();
    return {start, end};
}

}  // namespace

std::optional<qint64> reviewedWorkedMinutes(const ReviewChoice& choice, const TimeEntry& entry,
                                            const QString& companyZone) {
    const auto [start, end] = reviewedSpan(choice, entry, companyZone);
    if (!end) return std::nullopt;
    const qint64 breaks =
        choice.adjusting ? reviewBreakMinutes(choice.breakText, entry) : entry.breakMinutes.value_or(0);
    return (*end - start) / 60000 - breaks;
}

bool reviewTimesOutOfOrder(const ReviewChoice& choice, const TimeEntry& entry, const QString& companyZone) {
    if (!choice.adjusting) return false;
    const auto [start, end] = reviewedSpan(choice, entry, companyZone);
    return end && *end <= start;
}

}  // namespace hm::time_clock_office_rules

#include "presentation/features/time_clock/time_clock_rules.h"

#include <QStringList>

#include "core/time/calendar_day.h"

#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/time_entry.h"

namespace hm::time_clock_rules {
namespace {

const char* scheduleDayKey(int weekday) {
    static const char* const keys[] = {"monday", "tuesday",  "wednesday", "thursday",
                                       "friday", "saturday", "sunday"};
    return keys[(weekday - 1) % 7];
}

std::optional<int> scheduleNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

QString hourSkeleton(const std::optional<QString>& timeFormat) {
    return timeFormat == QStringLiteral("12h") ? QStringLiteral("jm") : QStringLiteral("Hm");
}

std::optional<QDateTime> parseScheduleTime(const QString& text, const QDate& day) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> hour = scheduleNumber(parts[0]);
    const std::optional<int> minute = scheduleNumber(parts[1]);
    if (!hour || !minute) return std::nullopt;
    const QTime time(*hour, *minute);
    if (!time.isValid()) return std::nullopt;
    return calendar_day::localWallClockToUtc(day, time).toLocalTime();
}

qint64 wholeMinutes(const QDateTime& from, const QDateTime& to) {
    return from.msecsTo(to) / 60000;  // integer division truncates toward zero
}

qint64 wholeMinutes(const DateTime& from, const QDateTime& to) {
    return (to.toMSecsSinceEpoch() - from.millisecondsSinceEpoch()) / 60000;
}

std::optional<OffSchedule> offSchedule(const QString& action, const QDateTime& now,
                                       const CalendarSettings& settings) {
    const QDateTime local = now.toLocalTime();
    const auto hours = settings.workHours.find(QString::fromLatin1(scheduleDayKey(local.date().dayOfWeek())));
    if (hours == settings.workHours.end() || !hours->second.enabled) return std::nullopt;
    const WorkHours& day = hours->second;
    std::optional<QString> text;
    if (action == u"check_in")
        text = day.start;
    else if (action == u"check_out")
        text = day.end;
    else if (action == u"start_break")
        text = day.breakStart;
    else if (action == u"end_break")
        text = day.breakEnd;
    if (!text) return std::nullopt;
    const std::optional<QDateTime> expected = parseScheduleTime(*text, local.date());
    if (!expected) return std::nullopt;
    const qint64 difference = wholeMinutes(*expected, local);
    if (qAbs(difference) <= settings.clockToleranceMinutes) return std::nullopt;
    return OffSchedule{*expected, difference > 0};
}

ShiftLengthQuestion clockOutQuestion(const TimeEntry& active, const QDateTime& now) {
    const qint64 elapsed = wholeMinutes(active.checkInAt, now);
    const qint64 worked = elapsed - active.breakMinutes.value_or(0);
    if (worked < 30) return {ShiftLengthQuestion::Kind::shortShift, worked};
    if (elapsed > 840) return {ShiftLengthQuestion::Kind::longShift, elapsed};
    return {};
}

std::optional<qint64> longBreakMinutes(const TimeEntry& active, const QDateTime& now) {
    if (!active.breakStartAt) return std::nullopt;
    const qint64 minutes = wholeMinutes(*active.breakStartAt, now);
    return minutes > 120 ? std::optional<qint64>(minutes) : std::nullopt;
}

QString hoursWithOneDecimal(qint64 minutes) {
    return QString::number(double(minutes) / 60.0, 'f', 1);
}

QString elapsedText(qint64 seconds) {
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return two(seconds / 3600) + u':' + two((seconds / 60) % 60) + u':' + two(seconds % 60);
}

QString todayTotalText(qint64 minutes) {
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    const QString prefix = QStringLiteral("Day completed · ");
    if (hours < 1) return prefix + QString::number(rest) + u'm';
    return prefix + QStringLiteral("%1h %2m").arg(hours).arg(rest);
}

qint64 workedMinutesToday(const TimeEntryStatus& status, const QDateTime& now) {
    const qint64 total = status.todayTotalMinutes;
    if (!status.activeEntry) return total;
    const TimeEntry& entry = *status.activeEntry;
    const QDateTime end = status.isOnBreak && entry.breakStartAt ? entry.breakStartAt->toQDateTime() : now;
    const qint64 running = wholeMinutes(entry.checkInAt, end) - entry.breakMinutes.value_or(0);
    return running > 0 ? total + running : total;
}

QString dayOffsetSuffix(const QDate& checkIn, const QDate& checkOut) {
    const qint64 days = checkIn.daysTo(checkOut);
    return days < 1 ? QString() : QStringLiteral(" (+%1d)").arg(days);
}

QString hoursMinutesText(qint64 minutes) {
    const qint64 hours = minutes / 60;
    const qint64 rest = ((minutes % 60) + 60) % 60;
    if (hours <= 0) return QString::number(rest) + u'm';
    return QStringLiteral("%1h %2m").arg(hours).arg(rest, 2, 10, QLatin1Char('0'));
}

}  // namespace hm::time_clock_rules

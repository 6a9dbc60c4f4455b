#include "core/time/calendar_day.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <functional>

#include "core/time/date_time.h"

namespace hm::calendar_day {
namespace {

constexpr int kDaysPerWeek = 7;
// Zone offsets lie between -12 and +14 hours, so every offset that can apply to a wall-clock time is in
// force somewhere within this distance of it.
constexpr qint64 kOffsetProbeBeforeMs = 15LL * 3600 * 1000;
constexpr qint64 kOffsetProbeAfterMs = 13LL * 3600 * 1000;

bool isKeyDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int keyDigitsValue(QStringView text) {
    int value = 0;
    for (const QChar c : text) value = value * 10 + (c.unicode() - u'0');
    return value;
}

// "yyyy-MM-dd" in the first ten characters of `text`.
std::optional<QDate> leadingKeyDate(QStringView text) {
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    for (const int at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isKeyDigit(text[at])) return std::nullopt;
    }
    const QDate day(keyDigitsValue(text.mid(0, 4)), keyDigitsValue(text.mid(5, 2)),
                    keyDigitsValue(text.mid(8, 2)));
    if (!day.isValid()) return std::nullopt;
    return day;
}

using OffsetAt = std::function<int(qint64 utcMs)>;

QDateTime wallClockToUtcWith(const QDate& day, const QTime& time, const OffsetAt& offsetAt) {
    if (!day.isValid() || !time.isValid()) return {};
    // The wall-clock fields counted as if they were UTC; the instant is this minus the offset in force.
    const qint64 wall = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore = offsetAt(wall - kOffsetProbeBeforeMs);
    const int offsetAfter = offsetAt(wall + kOffsetProbeAfterMs);
    const qint64 withBefore = wall - offsetBefore * 1000LL;
    const qint64 withAfter = wall - offsetAfter * 1000LL;
    const bool beforeHolds = offsetAt(withBefore) == offsetBefore;
    const bool afterHolds = offsetAt(withAfter) == offsetAfter;
    qint64 instant = withBefore;
    if (beforeHolds && afterHolds) {
        instant = std::min(withBefore, withAfter);  // the repeated hour: its first occurrence
    } else if (afterHolds) {
        instant = withAfter;
    }
    // Neither holds inside the spring gap: read with the offset from before the change, the time lands
    // the gap's length later on the new clock.
    return QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
}

}  // namespace

QDate addDays(const QDate& day, qint64 days) {
    return day.addDays(days);
}

QDate mondayOf(const QDate& day) {
    if (!day.isValid()) return {};
    return day.addDays(1 - day.dayOfWeek());
}

QList<QDate> monthGrid(const QDate& anyDayOfMonth) {
    if (!anyDayOfMonth.isValid()) return {};
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const QDate gridEnd = mondayOf(last).addDays(kDaysPerWeek - 1);
    QList<QDate> days;
    for (QDate day = mondayOf(first); day <= gridEnd; day = day.addDays(1)) days.append(day);
    return days;
}

QString key(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> fromKey(QStringView key) {
    if (key.size() != 10) return std::nullopt;
    return leadingKeyDate(key);
}

QString ymd(const QDate& day) {
    if (!day.isValid()) return {};
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate civilDate(const DateTime& value) {
    return QDate(value.year(), value.month(), value.day());
}

std::optional<QDate> civilDate(QStringView stored) {
    const QStringView text = stored.trimmed();
    if (text.size() > 10 && text[10] != u'T' && text[10] != u't' && text[10] != u' ') return std::nullopt;
    return leadingKeyDate(text);
}

QDateTime wallClockToUtc(const QDate& day, const QTime& time, const QTimeZone& zone) {
    return wallClockToUtcWith(day, time, [&zone](qint64 utcMs) {
        return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC));
    });
}

QDateTime localWallClockToUtc(const QDate& day, const QTime& time) {
    return wallClockToUtcWith(day, time, [](qint64 utcMs) {
        return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
    });
}

}  // namespace hm::calendar_day

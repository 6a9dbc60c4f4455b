#include "core/utils/date_formatter.h"

#include <QStringList>
#include <QTimeZone>

namespace hm {
namespace {

QDateTime wallTimeIn(const QDateTime& value, const QString& zoneName) {
    QTimeZone zone(zoneName.toUtf8());
    if (!zone.isValid()) zone = QTimeZone::utc();
    const QDateTime instant = value.timeSpec() == Qt::UTC ? value : value.toUTC();
    const QDateTime shifted = instant.toTimeZone(zone);
    return QDateTime(shifted.date(), shifted.time(), Qt::UTC);
}

struct RelativeWords {
    const char16_t* today;
    const char16_t* yesterday;
    const char16_t* tomorrow;
    const char16_t* at;
};

RelativeWords wordsFor(const LocaleId& locale) {
    if (locale.languageCode == u"pt") return {u"Hoje", u"Ontem", u"Amanhã", u"às"};
    if (locale.languageCode == u"es") return {u"Hoy", u"Ayer", u"Mañana", u"a las"};
    if (locale.languageCode == u"it") return {u"Oggi", u"Ieri", u"Domani", u"alle"};
    return {u"Today", u"Yesterday", u"Tomorrow", u"at"};
}

// The local date-time of the value's date at the given "HH:mm" time, or nothing when the text does not read
// as two whole numbers. Out-of-range hours and minutes roll over into the next units.
std::optional<QDateTime> timeOn(const QDateTime& localValue, const QString& timeOfDay) {
    if (timeOfDay.isEmpty()) return std::nullopt;
    const QStringList parts = timeOfDay.split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk) return std::nullopt;
    return QDateTime(localValue.date(), QTime(0, 0), Qt::LocalTime)
        .addSecs(qint64(hour) * 3600 + minute * 60);
}

}  // namespace

QString DateFormatter::format(const QDateTime& value, const LocaleId& locale) {
    return date_text::withSkeleton(value, locale.tag(), QStringLiteral("yMMMd"));
}

QString date_time_format::formatShortDateInTz(const QDateTime& value, const DateFormatContext& context,
                                              const QString& timeZone) {
    return context.formatShortDate(wallTimeIn(value, timeZone));
}

QString date_time_format::formatShortDateTimeInTz(const QDateTime& value, const DateFormatContext& context,
                                                  const QString& timeZone) {
    return context.formatShortDateWithTime(wallTimeIn(value, timeZone));
}

QString date_time_format::formatRelative(const QDateTime& value, const DateFormatContext& context,
                                         const QString& timeOfDay, const QDateTime& now) {
    const QDateTime local = value.toLocalTime();
    const QDateTime localNow = now.toLocalTime();
    const qint64 days = localNow.date().daysTo(local.date());
    const RelativeWords words = wordsFor(context.locale());
    QString dayText;
    if (days == 0) {
        dayText = QString::fromUtf16(words.today);
    } else if (days == 1) {
        dayText = QString::fromUtf16(words.tomorrow);
    } else if (days == -1) {
        dayText = QString::fromUtf16(words.yesterday);
    } else if (local.date().year() == localNow.date().year()) {
        dayText = context.formatShortDate(local);
    } else {
        dayText = context.formatDate(local);
    }
    const std::optional<QDateTime> at = timeOn(local, timeOfDay);
    if (!at) return dayText;
    return dayText + QLatin1Char(' ') + QString::fromUtf16(words.at) + QLatin1Char(' ') +
           context.formatTime(*at);
}

QString date_time_format::formatRelative(const QDateTime& value, const DateFormatContext& context,
                                         const QString& timeOfDay) {
    return formatRelative(value, context, timeOfDay, QDateTime::currentDateTime());
}

}  // namespace hm

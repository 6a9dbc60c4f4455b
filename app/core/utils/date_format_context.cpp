#include "core/utils/date_format_context.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QHash>
#include <memory>

#include "core/constants/app_locale.h"
#include "core/time/calendar_day.h"
#include "core/utils/icu_text.h"

namespace hm {
namespace {

// Skeleton resolution and formatter construction are the slow part of ICU date formatting; a screen formats
// many dates with the same few forms, so both are kept per thread.
icu::SimpleDateFormat* dateFormatterFor(const QString& localeTag, const QString& pattern) {
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> cache;
    const QString key = localeTag + QLatin1Char('|') + pattern;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return it->get();
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_shared<icu::SimpleDateFormat>(icu_text::toIcu(pattern),
                                                             icu_text::locale(localeTag), status);
    if (U_FAILURE(status)) return nullptr;
    // The wall-clock fields are handed over as a UTC instant, so the formatter must not shift them.
    formatter->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    cache.insert(key, formatter);
    return formatter.get();
}

QString patternForSkeleton(const QString& localeTag, const QString& skeleton) {
    thread_local QHash<QString, QString> cache;
    const QString key = localeTag + QLatin1Char('|') + skeleton;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu_text::locale(localeTag), status));
    QString pattern = skeleton;
    if (U_SUCCESS(status)) {
        const icu::UnicodeString best = generator->getBestPattern(icu_text::toIcu(skeleton), status);
        if (U_SUCCESS(status)) pattern = icu_text::fromIcu(best);
    }
    cache.insert(key, pattern);
    return pattern;
}

UDate wallClockAsUtc(const QDateTime& value) {
    const QDateTime wall(value.date(), value.time(), Qt::UTC);
    return static_cast<UDate>(wall.toMSecsSinceEpoch());
}

}  // namespace

QString date_text::withPattern(const QDateTime& value, const QString& localeTag, const QString& pattern) {
    icu::SimpleDateFormat* formatter = dateFormatterFor(localeTag, pattern);
    if (!formatter || !value.isValid()) return QString();
    icu::UnicodeString out;
    formatter->format(wallClockAsUtc(value), out);
    return icu_text::fromIcu(out);
}

QString date_text::withSkeleton(const QDateTime& value, const QString& localeTag, const QString& skeleton) {
    return withPattern(value, localeTag, patternForSkeleton(localeTag, skeleton));
}

DateFormatContext DateFormatContext::fromLocale(const LocaleId& locale) {
    return DateFormatContext(locale, QStringLiteral("24h"));
}

DateFormatContext DateFormatContext::fromSettings(const std::optional<FormatSettings>& settings,
                                                  const LocaleId& viewLocale) {
    if (!settings) return fromLocale(viewLocale);
    const LocaleId locale =
        LocalizationConstants::getLocaleFromAppLocale(app_locale::fromCode(settings->locale));
    return DateFormatContext(locale, settings->timeFormat);
}

DateFormatContext DateFormatContext::fromLocaleAndClock(const LocaleId& locale, bool twelveHourClock) {
    return DateFormatContext(locale, twelveHourClock ? QStringLiteral("12h") : QStringLiteral("24h"));
}

QString DateFormatContext::skeleton(const QDateTime& value, const char16_t* skeletonText) const {
    return date_text::withSkeleton(value, locale_.tag(), QString::fromUtf16(skeletonText));
}

QString DateFormatContext::formatDate(const QDateTime& value) const {
    return skeleton(value, u"yMd");
}

QString DateFormatContext::formatShortDate(const QDateTime& value) const {
    return skeleton(value, u"MMMd");
}

QString DateFormatContext::formatFullDate(const QDateTime& value) const {
    return date_text::withPattern(value, locale_.tag(), QStringLiteral("EEEE, d MMMM yyyy"));
}

QString DateFormatContext::formatTime(const QDateTime& value) const {
    return skeleton(value, is24h() ? u"Hm" : u"jm");
}

QString DateFormatContext::formatDateTime(const QDateTime& value) const {
    return formatDate(value) + QLatin1Char(' ') + formatTime(value);
}

QString DateFormatContext::formatShortDateWithTime(const QDateTime& value) const {
    return formatShortDate(value) + QLatin1Char(' ') + formatTime(value);
}

QString DateFormatContext::formatChatStamp(const QDateTime& value, const QDateTime& now) const {
    const QDateTime local = value.toLocalTime();
    if (local.date() == now.toLocalTime().date()) return formatTime(local);
    return formatShortDate(local) + QLatin1Char(' ') + formatTime(local);
}

QString DateFormatContext::formatChatStamp(const QDateTime& value) const {
    return formatChatStamp(value, QDateTime::currentDateTime());
}

QString DateFormatContext::formatDayOfMonth(const QDateTime& value) const {
    return skeleton(value, u"d");
}

QString DateFormatContext::formatWeekdayShort(const QDateTime& value) const {
    return skeleton(value, u"E");
}

QString DateFormatContext::formatForApi(const QDateTime& value) {
    return calendar_day::key(value.date());
}

}  // namespace hm

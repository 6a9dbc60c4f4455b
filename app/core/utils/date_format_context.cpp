#include "core/utils/date_format_context.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QHash>
#include <memory>
#include <vector>

#include "core/constants/app_locale.h"
#include "core/time/calendar_day.h"
#include "core/utils/compiled_date_pattern.h"
#include "core/utils/icu_text.h"

namespace hm {
namespace {

struct DatePatternEntry {
    std::unique_ptr<icu::SimpleDateFormat> icu;
    std::optional<CompiledDatePattern> compiled;
};

// Building an ICU formatter and resolving a skeleton are the slow part of date formatting, and a list formats
// thousands of dates with the same few forms; most forms are also compiled so that each date costs a few
// appends. Kept per thread because ICU formatters are not shared across threads here.
struct RecentSkeleton {
    const char16_t* skeleton;  // one of this file's literals: compared by address
    LocaleId locale;
    std::shared_ptr<DatePatternEntry> entry;
};

struct DateFormatterCache {
    QHash<QString, std::shared_ptr<DatePatternEntry>> byPattern;   // "<locale>|<pattern>"
    QHash<QString, std::shared_ptr<DatePatternEntry>> bySkeleton;  // "<locale>|<skeleton>"
    // The few forms a screen is formatting right now, found without building a key.
    std::vector<RecentSkeleton> recent;
};

DateFormatterCache& dateFormatterCache() {
    thread_local DateFormatterCache cache;
    return cache;
}

std::shared_ptr<DatePatternEntry> datePatternEntry(const QString& localeTag, const QString& pattern) {
    auto& cache = dateFormatterCache().byPattern;
    const QString key = localeTag + QLatin1Char('|') + pattern;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    auto entry = std::make_shared<DatePatternEntry>();
    UErrorCode status = U_ZERO_ERROR;
    entry->icu = std::make_unique<icu::SimpleDateFormat>(icu_text::toIcu(pattern),
                                                         icu_text::locale(localeTag), status);
    if (U_FAILURE(status)) {
        entry->icu.reset();
    } else {
        // The wall-clock fields are handed over as a UTC instant, so the formatter must not shift them.
        entry->icu->adoptTimeZone(icu::TimeZone::getGMT()->clone());
        entry->compiled = CompiledDatePattern::compile(localeTag, pattern);
    }
    cache.insert(key, entry);
    return entry;
}

QString patternForSkeleton(const QString& localeTag, const QString& skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu_text::locale(localeTag), status));
    QString pattern = skeleton;
    if (U_SUCCESS(status)) {
        const icu::UnicodeString best = generator->getBestPattern(icu_text::toIcu(skeleton), status);
        if (U_SUCCESS(status)) pattern = icu_text::fromIcu(best);
    }
    return pattern;
}

std::shared_ptr<DatePatternEntry> skeletonEntry(const QString& localeTag, const QString& skeleton) {
    auto& cache = dateFormatterCache().bySkeleton;
    const QString key = localeTag + QLatin1Char('|') + skeleton;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    auto entry = datePatternEntry(localeTag, patternForSkeleton(localeTag, skeleton));
    cache.insert(key, entry);
    return entry;
}

UDate wallClockAsUtc(const QDateTime& value) {
    const QDateTime wall(value.date(), value.time(), Qt::UTC);
    return static_cast<UDate>(wall.toMSecsSinceEpoch());
}

QString formatWithEntry(const DatePatternEntry& entry, const QDateTime& value) {
    if (!value.isValid()) return QString();
    if (entry.compiled) {
        if (std::optional<QString> text = entry.compiled->format(value.date(), value.time())) return *text;
    }
    if (!entry.icu) return QString();
    icu::UnicodeString out;
    entry.icu->format(wallClockAsUtc(value), out);
    return icu_text::fromIcu(out);
}

}  // namespace

QString date_text::withPattern(const QDateTime& value, const QString& localeTag, const QString& pattern) {
    return formatWithEntry(*datePatternEntry(localeTag, pattern), value);
}

QString date_text::withSkeleton(const QDateTime& value, const QString& localeTag, const QString& skeleton) {
    return formatWithEntry(*skeletonEntry(localeTag, skeleton), value);
}

void date_text::clearFormatterCache() {
    dateFormatterCache() = DateFormatterCache{};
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
    auto& recent = dateFormatterCache().recent;
    for (const RecentSkeleton& known : recent) {
        if (known.skeleton == skeletonText && known.locale == locale_)
            return formatWithEntry(*known.entry, value);
    }
    auto entry = skeletonEntry(locale_.tag(), QString::fromUtf16(skeletonText));
    if (recent.size() >= 16) recent.erase(recent.begin());
    recent.push_back(RecentSkeleton{skeletonText, locale_, entry});
    return formatWithEntry(*entry, value);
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

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/utils/format_settings.h"
#include "core/utils/locale_id.h"

namespace hm {

// The user's locale and clock style for date and time texts. Every operation formats the value's own fields
// (a UTC value prints its UTC fields) unless it says it converts to local time.
class DateFormatContext {
public:
    DateFormatContext(LocaleId locale, QString clockStyle)
        : locale_(std::move(locale)), clockStyle_(std::move(clockStyle)) {}

    static DateFormatContext fromLocale(const LocaleId& locale);
    // Without settings (still loading): the view's locale and the 24-hour clock.
    static DateFormatContext fromSettings(const std::optional<FormatSettings>& settings,
                                          const LocaleId& viewLocale);
    // For views without the settings state: the process-wide 12-hour choice decides the clock.
    static DateFormatContext fromLocaleAndClock(const LocaleId& locale, bool twelveHourClock);

    const LocaleId& locale() const { return locale_; }
    const QString& clockStyle() const { return clockStyle_; }
    bool is24h() const { return clockStyle_ != QLatin1String("12h"); }

    QString formatDate(const QDateTime& value) const;
    QString formatShortDate(const QDateTime& value) const;
    QString formatFullDate(const QDateTime& value) const;
    QString formatTime(const QDateTime& value) const;
    QString formatDateTime(const QDateTime& value) const;
    QString formatShortDateWithTime(const QDateTime& value) const;
    // The time alone for a value of today (local time), else the short date and the time.
    QString formatChatStamp(const QDateTime& value, const QDateTime& now) const;
    QString formatChatStamp(const QDateTime& value) const;
    QString formatDayOfMonth(const QDateTime& value) const;
    QString formatWeekdayShort(const QDateTime& value) const;
    // "yyyy-MM-dd" in every locale: the form dates take in requests.
    static QString formatForApi(const QDateTime& value);

    bool operator==(const DateFormatContext&) const = default;

private:
    QString skeleton(const QDateTime& value, const char16_t* skeleton) const;

    LocaleId locale_;
    QString clockStyle_;
};

namespace date_text {

// Formats the wall-clock fields of `value` with a CLDR skeleton or a literal pattern in the locale.
QString withSkeleton(const QDateTime& value, const QString& localeTag, const QString& skeleton);
QString withPattern(const QDateTime& value, const QString& localeTag, const QString& pattern);
// Drops this thread's formatters, e.g. after a language change, when the old locale's ones go unused.
void clearFormatterCache();

}  // namespace date_text

}  // namespace hm

#include <gtest/gtest.h>

#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

#include "core/utils/date_format_context.h"
#include "core/utils/date_formatter.h"

namespace hm {
namespace {

const LocaleId kUsLocale{QStringLiteral("en"), QStringLiteral("US")};
const LocaleId kBrazilLocale{QStringLiteral("pt"), QStringLiteral("BR")};
const LocaleId kSpainLocale{QStringLiteral("es"), QStringLiteral("ES")};
const LocaleId kItalyLocale{QStringLiteral("it"), QStringLiteral("IT")};

const QDateTime kMonday(QDate(2025, 1, 6), QTime(14, 5), Qt::LocalTime);

// Expected texts pin ICU 72's CLDR data; U+202F is the narrow no-break space before the day period.
TEST(DateFormatContext, SkeletonsAndPatternsPerLocale) {
    const struct {
        LocaleId locale;
        const char* date;
        const char* shortDate;
        const char* fullDate;
        const char* weekday;
        const char* medium;
    } cases[] = {
        {kUsLocale, "1/6/2025", "Jan 6", "Monday, 6 January 2025", "Mon", "Jan 6, 2025"},
        {kBrazilLocale, "06/01/2025", "6 de jan.", "segunda-feira, 6 janeiro 2025", "seg.",
         "6 de jan. de 2025"},
        {kSpainLocale, "6/1/2025", "6 ene", "lunes, 6 enero 2025", "lun", "6 ene 2025"},
        {kItalyLocale, "6/1/2025", "6 gen", "lunedì, 6 gennaio 2025", "lun", "6 gen 2025"},
    };
    for (const auto& c : cases) {
        const auto context = DateFormatContext::fromLocale(c.locale);
        const std::string tag = c.locale.tag().toStdString();
        EXPECT_EQ(context.formatDate(kMonday), QString::fromUtf8(c.date)) << tag;
        EXPECT_EQ(context.formatShortDate(kMonday), QString::fromUtf8(c.shortDate)) << tag;
        EXPECT_EQ(context.formatFullDate(kMonday), QString::fromUtf8(c.fullDate)) << tag;
        EXPECT_EQ(context.formatWeekdayShort(kMonday), QString::fromUtf8(c.weekday)) << tag;
        EXPECT_EQ(context.formatDayOfMonth(kMonday), QStringLiteral("6")) << tag;
        EXPECT_EQ(DateFormatContext::formatForApi(kMonday), QStringLiteral("2025-01-06")) << tag;
        EXPECT_EQ(DateFormatter::format(kMonday, c.locale), QString::fromUtf8(c.medium)) << tag;
    }
}

TEST(DateFormatContext, ClockStyleOnlyChangesLocalesWithATwelveHourForm) {
    const QDateTime morning(QDate(2025, 1, 6), QTime(9, 5), Qt::LocalTime);
    const struct {
        LocaleId locale;
        const char* clock;
        QDateTime value;
        const char* expected;
    } cases[] = {
        {kUsLocale, "24h", kMonday, "14:05"},
        {kUsLocale, "12h", kMonday, "2:05\u202fPM"},
        {kUsLocale, "12h", morning, "9:05\u202fAM"},
        {kUsLocale, "12H", kMonday, "14:05"},  // only the exact "12h" asks for the 12-hour clock
        {kBrazilLocale, "12h", kMonday, "14:05"},
        {kBrazilLocale, "24h", morning, "09:05"},
        {kSpainLocale, "12h", morning, "9:05"},
        {kSpainLocale, "24h", kMonday, "14:05"},
    };
    for (const auto& c : cases) {
        const DateFormatContext context(c.locale, QString::fromLatin1(c.clock));
        EXPECT_EQ(context.formatTime(c.value), QString::fromUtf8(c.expected))
            << c.locale.tag().toStdString() << c.clock;
    }
    const DateFormatContext english12(kUsLocale, QStringLiteral("12h"));
    EXPECT_EQ(english12.formatDateTime(kMonday), QString::fromUtf8("1/6/2025 2:05\u202fPM"));
    EXPECT_EQ(english12.formatShortDateWithTime(kMonday), QString::fromUtf8("Jan 6 2:05\u202fPM"));
}

TEST(DateFormatContext, UtcValuesPrintTheirOwnFields) {
    const QDateTime utc(QDate(2025, 1, 6), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(DateFormatContext::fromLocale(kUsLocale).formatDateTime(utc), QStringLiteral("1/6/2025 23:30"));
}

TEST(DateFormatContext, BuiltFromSettingsOrTheView) {
    EXPECT_EQ(DateFormatContext::fromSettings(std::nullopt, kSpainLocale),
              DateFormatContext(kSpainLocale, QStringLiteral("24h")));
    const FormatSettings settings{QStringLiteral("pt-BR"), QStringLiteral("BRL"), QStringLiteral("12h")};
    EXPECT_EQ(DateFormatContext::fromSettings(settings, kUsLocale),
              DateFormatContext(kBrazilLocale, QStringLiteral("12h")));
    EXPECT_EQ(DateFormatContext::fromLocaleAndClock(kUsLocale, true).clockStyle(), QStringLiteral("12h"));
    EXPECT_EQ(DateFormatContext::fromLocaleAndClock(kUsLocale, false).clockStyle(), QStringLiteral("24h"));
}

TEST(DateFormatContext, ChatStampShowsTheTimeAloneForToday) {
    const auto context = DateFormatContext::fromLocale(kUsLocale);
    const QDateTime now(QDate(2025, 1, 6), QTime(10, 0), Qt::LocalTime);
    EXPECT_EQ(context.formatChatStamp(QDateTime(QDate(2025, 1, 6), QTime(0, 1), Qt::LocalTime), now),
              QStringLiteral("00:01"));
    EXPECT_EQ(context.formatChatStamp(QDateTime(QDate(2025, 1, 5), QTime(23, 59), Qt::LocalTime), now),
              QStringLiteral("Jan 5 23:59"));
}

TEST(DateFormatRelative, DayWordsDatesAndTimes) {
    const QDateTime now(QDate(2025, 1, 6), QTime(10, 0), Qt::LocalTime);
    auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(15, 0), Qt::LocalTime); };
    const DateFormatContext pt24(kBrazilLocale, QStringLiteral("24h"));
    const DateFormatContext en12(kUsLocale, QStringLiteral("12h"));
    const DateFormatContext es24(kSpainLocale, QStringLiteral("24h"));
    const DateFormatContext it24(kItalyLocale, QStringLiteral("24h"));
    const struct {
        QDateTime value;
        const DateFormatContext* context;
        const char* timeOfDay;
        const char* expected;
    } cases[] = {
        {at(2025, 1, 7), &pt24, "08:30", "Amanhã às 08:30"},
        {at(2025, 1, 7), &en12, "08:30", "Tomorrow at 8:30\u202fAM"},
        {at(2025, 1, 6), &es24, "", "Hoy"},
        {at(2025, 1, 5), &it24, "21:15", "Ieri alle 21:15"},
        {at(2025, 1, 9), &en12, "", "Jan 9"},
        {at(2025, 1, 4), &en12, "", "Jan 4"},
        {at(2024, 12, 30), &en12, "", "12/30/2024"},
        {at(2025, 1, 7), &en12, "8:05:00", "Tomorrow at 8:05\u202fAM"},
        {at(2025, 1, 7), &en12, "0830", "Tomorrow"},
        {at(2025, 1, 7), &en12, "8:xx", "Tomorrow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            date_time_format::formatRelative(c.value, *c.context, QString::fromLatin1(c.timeOfDay), now),
            QString::fromUtf8(c.expected))
            << c.expected;
    }
}

TEST(DateFormatRelative, CountsCalendarDaysAcrossADaylightSavingChange) {
    const test::TimeZoneGuard newYork("America/New_York");
    // 9 March 2025 has only 23 hours in New York.
    const QDateTime now(QDate(2025, 3, 8), QTime(23, 30), Qt::LocalTime);
    const QDateTime nextDay(QDate(2025, 3, 9), QTime(23, 45), Qt::LocalTime);
    const auto context = DateFormatContext::fromLocale(kUsLocale);
    EXPECT_EQ(date_time_format::formatRelative(nextDay, context, {}, now), QStringLiteral("Tomorrow"));
    EXPECT_EQ(date_time_format::formatRelative(now, context, {}, nextDay), QStringLiteral("Yesterday"));
}

TEST(DateFormatTimeZone, ShortDatesInANamedZone) {
    const auto context = DateFormatContext::fromLocale(kUsLocale);
    const QDateTime utc(QDate(2025, 1, 7), QTime(2, 0), Qt::UTC);
    EXPECT_EQ(date_time_format::formatShortDateInTz(utc, context, QStringLiteral("America/Sao_Paulo")),
              QStringLiteral("Jan 6"));
    EXPECT_EQ(date_time_format::formatShortDateTimeInTz(utc, context, QStringLiteral("America/Sao_Paulo")),
              QStringLiteral("Jan 6 23:00"));
    EXPECT_EQ(date_time_format::formatShortDateTimeInTz(utc, context, QStringLiteral("Not/AZone")),
              QStringLiteral("Jan 7 02:00"));
}

}  // namespace
}  // namespace hm

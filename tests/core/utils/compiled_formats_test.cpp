#include <gtest/gtest.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QRandomGenerator>
#include <memory>

#include "support/qstring_printer.h"

#include "core/utils/compiled_amount_format.h"
#include "core/utils/compiled_date_pattern.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/date_format_context.h"
#include "core/utils/icu_text.h"

namespace hm {
namespace {

QString icuDateText(const QString& localeTag, const QString& pattern, const QDate& date, const QTime& time) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(icu_text::toIcu(pattern), icu_text::locale(localeTag), status);
    formatter.adoptTimeZone(icu::TimeZone::getGMT()->clone());
    icu::UnicodeString out;
    formatter.format(static_cast<UDate>(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()), out);
    return icu_text::fromIcu(out);
}

// The forms the application's skeletons resolve to in its languages, and the literal ones it uses.
TEST(CompiledDatePattern, PrintsWhatIcuPrintsOverManyDates) {
    const char* locales[] = {"en-US", "pt-BR", "es-ES", "es-MX", "it-IT", "de-DE", "fr-FR"};
    const char* patterns[] = {"M/d/y",
                              "dd/MM/y",
                              "d/M/y",
                              "MMM d",
                              "d 'de' MMM.",
                              "h:mm a",
                              "HH:mm",
                              "H:mm",
                              "EEEE, d MMMM yyyy",
                              "EEE",
                              "d",
                              "MMM d, y",
                              "yyyy-MM-dd'T'HH:mm:ss",
                              "dd/MM/yy",
                              "h:mm:ss a",
                              "'o''clock' h",
                              "LLL"};
    QRandomGenerator random(20261217);
    int compiledForms = 0;
    for (const char* locale : locales) {
        for (const char* pattern : patterns) {
            const QString tag = QString::fromLatin1(locale);
            const QString text = QString::fromUtf8(pattern);
            const auto compiled = CompiledDatePattern::compile(tag, text);
            if (!compiled) continue;  // refused forms keep ICU, which is right by definition
            ++compiledForms;
            for (int i = 0; i < 400; ++i) {
                const QDate date = QDate(1990, 1, 1).addDays(random.bounded(16000));
                const QTime time(random.bounded(24), random.bounded(60), random.bounded(60));
                ASSERT_EQ(compiled->format(date, time), icuDateText(tag, text, date, time))
                    << locale << " " << pattern << " " << date.toString(Qt::ISODate).toStdString();
            }
        }
    }
    // Nearly every form here is one the compiled path takes; the random dates above must have gone through it.
    EXPECT_GE(compiledForms, 100);
}

TEST(CompiledDatePattern, TakesTheCommonFormsAndLeavesTheRestToIcu) {
    for (const char* pattern : {"M/d/y", "h:mm a", "EEEE, d MMMM yyyy", "d 'de' MMM."})
        EXPECT_TRUE(CompiledDatePattern::compile(QStringLiteral("en-US"), QString::fromUtf8(pattern)))
            << pattern;
    // Fields this form does not know, an open quote, and digits that are not ASCII.
    EXPECT_FALSE(CompiledDatePattern::compile(QStringLiteral("en-US"), QStringLiteral("QQQ y")));
    EXPECT_FALSE(CompiledDatePattern::compile(QStringLiteral("en-US"), QStringLiteral("HH:mm zzzz")));
    EXPECT_FALSE(CompiledDatePattern::compile(QStringLiteral("en-US"), QStringLiteral("d 'of MMM")));
    EXPECT_FALSE(CompiledDatePattern::compile(QStringLiteral("ar-EG"), QStringLiteral("d/M/y")));

    const auto compiled = CompiledDatePattern::compile(QStringLiteral("en-US"), QStringLiteral("M/d/y"));
    ASSERT_TRUE(compiled);
    // Years past 9999, and days before the Gregorian reform that ICU counts in the Julian calendar, go to ICU.
    EXPECT_FALSE(compiled->format(QDate(10000, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(compiled->format(QDate(1500, 3, 1), QTime(0, 0)));
    EXPECT_EQ(date_text::withPattern(QDateTime(QDate(1500, 3, 1), QTime(5, 6), Qt::UTC), QStringLiteral("en-US"),
                                     QStringLiteral("M/d/y")),
              icuDateText(QStringLiteral("en-US"), QStringLiteral("M/d/y"), QDate(1500, 3, 1), QTime(5, 6)));
    EXPECT_EQ(date_text::withPattern(QDateTime(QDate(12000, 3, 4), QTime(5, 6), Qt::UTC),
                                     QStringLiteral("en-US"), QStringLiteral("M/d/y")),
              icuDateText(QStringLiteral("en-US"), QStringLiteral("M/d/y"), QDate(12000, 3, 4), QTime(5, 6)));
}

icu::number::LocalizedNumberFormatter icuMoney(const char16_t* code, const char* locale, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::number::NumberFormatter::withLocale(icu::Locale::forLanguageTag(locale, status))
        .unit(icu::CurrencyUnit(code, status))
        .unitWidth(UNUM_UNIT_WIDTH_NARROW)
        .roundingMode(UNUM_ROUND_HALFUP)
        .precision(icu::number::Precision::fixedFraction(decimals))
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

QString icuMoneyText(const icu::number::LocalizedNumberFormatter& formatter, double amount) {
    UErrorCode status = U_ZERO_ERROR;
    return icu_text::fromIcu(formatter.formatDouble(amount, status).toTempString(status));
}

// Amounts near every rounding tie, both signs, from cents to billions.
TEST(CompiledAmountFormat, PrintsWhatIcuPrintsOverManyAmounts) {
    const struct {
        const char16_t* code;
        const char* locale;
        int decimals;
    } setUps[] = {{u"USD", "en-US", 2}, {u"BRL", "pt-BR", 2}, {u"EUR", "es-ES", 2}, {u"MXN", "es-MX", 2},
                  {u"CLP", "es-CL", 0}, {u"EUR", "it-IT", 2}, {u"USD", "en-US", 4}, {u"CAD", "fr-CA", 2}};
    QRandomGenerator random(1217);
    for (const auto& setUp : setUps) {
        const auto reference = icuMoney(setUp.code, setUp.locale, setUp.decimals);
        const auto compiled = CompiledAmountFormat::compile(
            [&reference](double amount) { return icuMoneyText(reference, amount); }, setUp.decimals);
        ASSERT_TRUE(compiled) << setUp.locale;
        for (int i = 0; i < 5000; ++i) {
            const double scale = std::pow(10.0, random.bounded(11));
            double amount = std::round(random.generateDouble() * scale * 1000.0) / 1000.0;
            if (i % 3 == 0) amount = std::floor(amount * 100.0) / 100.0 + 0.005;  // a tie at the cent
            if (i % 2 == 1) amount = -amount;
            const QString expected = icuMoneyText(reference, amount);
            EXPECT_EQ(compiled->format(amount).value_or(expected), expected) << setUp.locale << " " << amount;
        }
    }
}

TEST(CompiledAmountFormat, LeavesOddAmountsAndUnreadableFormsToTheReference) {
    const auto reference = icuMoney(u"USD", "en-US", 2);
    const auto compiled = CompiledAmountFormat::compile(
        [&reference](double amount) { return icuMoneyText(reference, amount); }, 2);
    ASSERT_TRUE(compiled);
    EXPECT_EQ(compiled->format(1234.5), QStringLiteral("$1,234.50"));
    EXPECT_FALSE(compiled->format(std::nan("")));
    EXPECT_FALSE(compiled->format(1e16));
    EXPECT_FALSE(compiled->format(-0.001));  // the sign of a negative that rounds to nothing
    EXPECT_FALSE(CompiledAmountFormat::compile([](double) { return QStringLiteral("n/a"); }, 2));
    // A reference that does not round like the learnt form is refused as a whole.
    EXPECT_FALSE(CompiledAmountFormat::compile(
        [](double amount) { return QString::number(amount, 'f', 2).prepend(QLatin1Char('$')); }, 2));
}

// Caches are per locale, and dropping them after a language change leaves every form right.
TEST(FormatterCaches, FollowALanguageChange) {
    const QDateTime value(QDate(2025, 1, 6), QTime(14, 5), Qt::UTC);
    const LocaleId english{QStringLiteral("en"), QStringLiteral("US")};
    const LocaleId portuguese{QStringLiteral("pt"), QStringLiteral("BR")};
    EXPECT_EQ(DateFormatContext::fromLocale(english).formatShortDate(value), QStringLiteral("Jan 6"));
    EXPECT_EQ(CurrencyFormatter::format(QStringLiteral("BRL"), english, 1234.5),
              QStringLiteral("R$1,234.50"));
    date_text::clearFormatterCache();
    CurrencyFormatter::clearFormatterCache();
    EXPECT_EQ(DateFormatContext::fromLocale(portuguese).formatShortDate(value), QStringLiteral("6 de jan."));
    EXPECT_EQ(CurrencyFormatter::format(QStringLiteral("BRL"), portuguese, 1234.5),
              QString::fromUtf8("R$\u00a01.234,50"));
    EXPECT_EQ(DateFormatContext::fromLocale(english).formatShortDate(value), QStringLiteral("Jan 6"));
}

}  // namespace
}  // namespace hm

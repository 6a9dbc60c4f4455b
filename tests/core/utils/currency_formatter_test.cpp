#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/currency_formatter.h"

namespace hm {
namespace {

const LocaleId kEnUs{QStringLiteral("en"), QStringLiteral("US")};
const LocaleId kPtBr{QStringLiteral("pt"), QStringLiteral("BR")};
const LocaleId kEsEs{QStringLiteral("es"), QStringLiteral("ES")};
const LocaleId kItIt{QStringLiteral("it"), QStringLiteral("IT")};

// Texts below pin ICU 72's data: U+00A0 is the no-break space of the pt/es/it currency patterns.
struct FormatCase {
    const char* currency;
    LocaleId locale;
    double amount;
    std::optional<int> decimals;
    const char* expected;
};

TEST(CurrencyFormatter, FormatsWithNarrowSymbolLocalePatternAndCurrencyDecimals) {
    const FormatCase cases[] = {
        {"USD", kEnUs, 1234.5, {}, "$1,234.50"},
        {"BRL", kPtBr, 1234.5, {}, "R$\u00a01.234,50"},
        {"EUR", kEsEs, 1234.5, {}, "1.234,50\u00a0€"},
        {"EUR", kItIt, 1234.5, {}, "1.234,50\u00a0€"},
        {"GBP", kEnUs, 99.9, {}, "£99.90"},
        {"CAD", kEnUs, 10, {}, "$10.00"},
        {"MXN", kPtBr, 10, {}, "$\u00a010,00"},
        {"ARS", kEsEs, 1000000, {}, "1.000.000,00\u00a0$"},
        {"CLP", kEnUs, 1234.4, {}, "$1,234"},
        {"COP", kPtBr, 1234.56, {}, "$\u00a01.235"},
        {"CLP", kEnUs, 1234.4, 2, "$1,234.40"},
        {"USD", kEnUs, 1234.56, 0, "$1,235"},
        {"USD", kEnUs, -1234.5, {}, "-$1,234.50"},
        {"BRL", kPtBr, -0.5, {}, "-R$\u00a00,50"},
        {"EUR", kEsEs, 999, {}, "999,00\u00a0€"},
        {"GBP", kEnUs, 0.125, {}, "£0.13"},  // an exact tie goes away from zero
        {"XYZ", kEnUs, 5, {}, "XYZ\u00a05.00"},
        {"EUR", LocaleId{QStringLiteral("pt"), {}}, 2.5, {}, "€\u00a02,50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyFormatter::format(QString::fromLatin1(c.currency), c.locale, c.amount, c.decimals),
                  QString::fromUtf8(c.expected))
            << c.currency << " " << c.locale.tag().toStdString() << " " << c.amount;
    }
}

TEST(CurrencyFormatter, CompactFormsFollowTheLocale) {
    const FormatCase cases[] = {
        {"USD", kEnUs, 999, {}, "$999"},
        {"USD", kEnUs, 1234, {}, "$1.2K"},
        {"USD", kEnUs, 1234567, {}, "$1.2M"},
        {"USD", kEnUs, -1500, {}, "-$1.5K"},
        {"USD", kEnUs, 2.5e12, {}, "$2.5T"},
        {"BRL", kPtBr, 1234567, {}, "R$\u00a01,2\u00a0mi"},
        {"BRL", kPtBr, 12345678901.0, {}, "R$\u00a012\u00a0bi"},
        {"EUR", kEsEs, 12345678901.0, {}, "12\u00a0mil\u00a0M€"},
        {"EUR", kItIt, 1234567, {}, "1,2\u00a0Mio\u00a0€"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyFormatter::formatCompact(QString::fromLatin1(c.currency), c.locale, c.amount),
                  QString::fromUtf8(c.expected))
            << c.currency << " " << c.locale.tag().toStdString() << " " << c.amount;
    }
}

TEST(CurrencyFormatter, ResolveTakesSettingsOverTheViewAndFallsBackToDollars) {
    EXPECT_EQ(CurrencyFormatter::resolve(kPtBr), CurrencyFormatContext(QStringLiteral("USD"), kPtBr));
    EXPECT_EQ(CurrencyFormatter::resolve(kPtBr).format(1234.5), QString::fromUtf8("$\u00a01.234,50"));

    FormatSettings brazil{QStringLiteral("pt-BR"), QStringLiteral("BRL"), QStringLiteral("24h")};
    EXPECT_EQ(CurrencyFormatter::formatFromSettings(kEnUs, brazil, 1234.5),
              QString::fromUtf8("R$\u00a01.234,50"));

    FormatSettings unknownCode{QStringLiteral("en-US"), QStringLiteral("JPY"), QStringLiteral("24h")};
    EXPECT_EQ(CurrencyFormatter::resolve(kPtBr, unknownCode).currencyCode(), QStringLiteral("USD"));
    FormatSettings lowerCase{QStringLiteral("en-US"), QStringLiteral("brl"), QStringLiteral("24h")};
    EXPECT_EQ(CurrencyFormatter::resolve(kPtBr, lowerCase).currencyCode(), QStringLiteral("USD"));

    // The settings' language tag goes through the application languages: any Portuguese tag is pt-BR.
    FormatSettings portugal{QStringLiteral("pt_PT"), QStringLiteral("EUR"), QStringLiteral("24h")};
    EXPECT_EQ(CurrencyFormatter::resolve(kEnUs, portugal).locale(), kPtBr);
    FormatSettings french{QStringLiteral("fr-FR"), QStringLiteral("EUR"), QStringLiteral("24h")};
    EXPECT_EQ(CurrencyFormatter::resolve(kPtBr, french).locale(), kEnUs);
}

TEST(CurrencyFormatter, FormatWithCodeUsesTheCodesOwnDecimals) {
    EXPECT_EQ(CurrencyFormatter::formatWithCode(QStringLiteral("EUR"), kEnUs, 1234.5),
              QString::fromUtf8("€1,234.50"));
    EXPECT_EQ(CurrencyFormatter::formatWithCode(QStringLiteral("COP"), kEnUs, 1234.5),
              QStringLiteral("$1,235"));
}

}  // namespace
}  // namespace hm

#include "presentation/features/quote_detail/quote_currency_format.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(QuoteCurrencyFormat, UsesTheQuotesCurrencyInTheViewLocale) {
    const struct {
        const char* currency;
        const char* locale;
        double amount;
        const char* text;
    } cases[] = {
        {"usd", "en-US", 1234.5, "$1,234.50"},
        {"BRL", "pt-BR", 1234.5, "R$\u00a01.234,50"},
        {"CLP", "es-CL", 1234.0, "$1.234"},
        {"EUR", "en-US", -3.456, "-€3.46"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            getCurrencyFormat(QString::fromUtf8(c.currency), LocaleId::fromTag(QString::fromUtf8(c.locale)))
                .format(c.amount),
            QString::fromUtf8(c.text))
            << c.currency << " " << c.locale;
    }
    EXPECT_EQ(
        getCurrencyFormat(QStringLiteral("usd"), LocaleId::fromTag(QStringLiteral("en"))).currencyCode(),
        QStringLiteral("USD"));
}

}  // namespace
}  // namespace hm

#pragma once

#include <QString>
#include <optional>

#include "core/utils/currency_format_context.h"
#include "core/utils/format_settings.h"
#include "core/utils/locale_id.h"

namespace hm {

// Money amounts as text in the user's currency and number conventions: the narrow ("simple") currency symbol,
// the locale's currency pattern and always-on grouping from 1,000 up.
class CurrencyFormatter {
public:
    // With settings: their currency (US dollars for a code outside the currency list) and their locale.
    // Without settings (still loading): US dollars in the view's locale.
    static CurrencyFormatContext resolve(const LocaleId& viewLocale,
                                         const std::optional<FormatSettings>& settings = std::nullopt);

    // decimalDigits replaces the currency's own count (0 for CLP and COP, 2 for every other code).
    static QString format(const QString& currencyCode, const LocaleId& locale, double amount,
                          std::optional<int> decimalDigits = std::nullopt);
    // For documents that carry their own currency code; always the currency's own count of decimals.
    static QString formatWithCode(const QString& code, const LocaleId& locale, double amount);
    static QString formatFromSettings(const LocaleId& viewLocale,
                                      const std::optional<FormatSettings>& settings, double amount);
    // Short magnitude forms for dashboard figures ("$1.2K", "R$ 1,2 mil").
    static QString formatCompact(const QString& currencyCode, const LocaleId& locale, double amount);

    // The currencies a user may choose; any other code falls back to "USD".
    static QString knownCurrencyOrUsd(const QString& code);
    static int standardDecimals(const QString& code);

    // Drops this thread's formatters, e.g. after a language change, when the old locale's ones go unused.
    static void clearFormatterCache();
};

}  // namespace hm

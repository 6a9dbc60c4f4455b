#include "core/utils/currency_formatter.h"

#include <unicode/numberformatter.h>

#include <QHash>
#include <array>
#include <memory>
#include <vector>

#include "core/constants/app_locale.h"
#include "core/utils/compiled_amount_format.h"
#include "core/utils/icu_text.h"

namespace hm {
namespace {

using icu::number::LocalizedNumberFormatter;

constexpr std::array<const char16_t*, 9> kCurrencies{u"BRL", u"USD", u"EUR", u"MXN", u"ARS",
                                                     u"CLP", u"COP", u"CAD", u"GBP"};

struct AmountFormatEntry {
    LocalizedNumberFormatter icu;
    std::optional<CompiledAmountFormat> compiled;  // plain amounts only, not the compact forms
};

QString render(const LocalizedNumberFormatter& formatter, double amount) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber result = formatter.formatDouble(amount, status);
    if (U_FAILURE(status)) return QString::number(amount, 'f', 2);
    return icu_text::fromIcu(result.toTempString(status));
}

struct RecentAmountFormat {
    QString code;
    LocaleId locale;
    int decimals;
    bool compact;
    std::shared_ptr<AmountFormatEntry> entry;
};

struct AmountFormatCache {
    QHash<QString, std::shared_ptr<AmountFormatEntry>> byKey;  // "<code>|<locale>|<decimals><c or s>"
    // The few set-ups a screen is formatting with right now, found without building a key.
    std::vector<RecentAmountFormat> recent;
};

AmountFormatCache& amountFormatCache() {
    thread_local AmountFormatCache cache;
    return cache;
}

std::shared_ptr<AmountFormatEntry> buildAmountFormat(const QString& code, const QString& localeTag,
                                                     int decimals, bool compact) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString isoCode = icu_text::toIcu(code.left(3));
    icu::CurrencyUnit unit(isoCode.getBuffer(), status);
    if (U_FAILURE(status) || code.size() != 3) {
        status = U_ZERO_ERROR;
        unit = icu::CurrencyUnit(u"USD", status);
    }
    auto settings = icu::number::NumberFormatter::withLocale(icu_text::locale(localeTag))
                        .unit(unit)
                        .unitWidth(UNUM_UNIT_WIDTH_NARROW)
                        .roundingMode(UNUM_ROUND_HALFUP);
    auto entry = std::make_shared<AmountFormatEntry>();
    if (compact) {
        entry->icu = settings.notation(icu::number::Notation::compactShort());
    } else {
        entry->icu = settings.precision(icu::number::Precision::fixedFraction(decimals))
                         .grouping(UNUM_GROUPING_ON_ALIGNED);
        const LocalizedNumberFormatter& reference = entry->icu;
        entry->compiled = CompiledAmountFormat::compile(
            [&reference](double amount) { return render(reference, amount); }, decimals);
    }
    return entry;
}

// Building an ICU formatter costs far more than using one, and lists format thousands of amounts with the
// same few set-ups, so each set-up is built once per thread (ICU formatters are not shared across threads
// here) and, where it can be, learnt into a compiled form that skips ICU for each amount.
const AmountFormatEntry& formatterFor(const QString& code, const LocaleId& locale, int decimals,
                                      bool compact) {
    AmountFormatCache& cache = amountFormatCache();
    for (const RecentAmountFormat& known : cache.recent) {
        if (known.decimals == decimals && known.compact == compact && known.code == code &&
            known.locale == locale)
            return *known.entry;
    }
    const QString localeTag = locale.tag();
    const QString key = code + QLatin1Char('|') + localeTag + QLatin1Char('|') + QString::number(decimals) +
                        (compact ? QLatin1Char('c') : QLatin1Char('s'));
    std::shared_ptr<AmountFormatEntry> entry = cache.byKey.value(key);
    if (!entry) {
        entry = buildAmountFormat(code, localeTag, decimals, compact);
        cache.byKey.insert(key, entry);
    }
    if (cache.recent.size() >= 16) cache.recent.erase(cache.recent.begin());
    cache.recent.push_back(RecentAmountFormat{code, locale, decimals, compact, entry});
    return *entry;
}

QString renderEntry(const AmountFormatEntry& entry, double amount) {
    if (entry.compiled) {
        if (std::optional<QString> text = entry.compiled->format(amount)) return *text;
    }
    return render(entry.icu, amount);
}

}  // namespace

QString CurrencyFormatter::knownCurrencyOrUsd(const QString& code) {
    for (const char16_t* known : kCurrencies) {
        if (code == QStringView(known)) return code;
    }
    return QStringLiteral("USD");
}

int CurrencyFormatter::standardDecimals(const QString& code) {
    return code == u"CLP" || code == u"COP" ? 0 : 2;
}

CurrencyFormatContext CurrencyFormatter::resolve(const LocaleId& viewLocale,
                                                 const std::optional<FormatSettings>& settings) {
    if (!settings) return CurrencyFormatContext(QStringLiteral("USD"), viewLocale);
    const AppLocale appLocale = app_locale::fromCode(settings->locale);
    return CurrencyFormatContext(knownCurrencyOrUsd(settings->currency),
                                 LocalizationConstants::getLocaleFromAppLocale(appLocale));
}

QString CurrencyFormatter::format(const QString& currencyCode, const LocaleId& locale, double amount,
                                  std::optional<int> decimalDigits) {
    const int decimals = decimalDigits.value_or(standardDecimals(currencyCode));
    return renderEntry(formatterFor(currencyCode, locale, std::clamp(decimals, 0, 10), false), amount);
}

QString CurrencyFormatter::formatWithCode(const QString& code, const LocaleId& locale, double amount) {
    return format(code, locale, amount);
}

QString CurrencyFormatter::formatFromSettings(const LocaleId& viewLocale,
                                              const std::optional<FormatSettings>& settings, double amount) {
    return resolve(viewLocale, settings).format(amount);
}

QString CurrencyFormatter::formatCompact(const QString& currencyCode, const LocaleId& locale, double amount) {
    return renderEntry(formatterFor(currencyCode, locale, 0, true), amount);
}

void CurrencyFormatter::clearFormatterCache() {
    amountFormatCache() = AmountFormatCache{};
}

}  // namespace hm

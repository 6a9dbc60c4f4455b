#include "presentation/features/quote_detail/quote_currency_format.h"

namespace hm {

CurrencyFormatContext getCurrencyFormat(const QString& currencyCode, const LocaleId& locale) {
    return CurrencyFormatContext(currencyCode.trimmed().toUpper(), locale);
}

}  // namespace hm

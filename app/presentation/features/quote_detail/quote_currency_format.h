#pragma once

#include <QString>

#include "core/utils/currency_format_context.h"

namespace hm {

// The one money format of a quote's page and of everything drawn from it (lines, payment terms, related
// records, the quote PDF): the narrow currency symbol with the locale's grouping and decimal marks and the
// currency's usual decimals, for the quote's own currency whatever the user's settings say.
CurrencyFormatContext getCurrencyFormat(const QString& currencyCode, const LocaleId& locale);

}  // namespace hm

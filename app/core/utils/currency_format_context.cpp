#include "core/utils/currency_format_context.h"

#include "core/utils/currency_formatter.h"

namespace hm {

QString CurrencyFormatContext::format(double amount, std::optional<int> decimalDigits) const {
    return CurrencyFormatter::format(currencyCode_, locale_, amount, decimalDigits);
}

}  // namespace hm

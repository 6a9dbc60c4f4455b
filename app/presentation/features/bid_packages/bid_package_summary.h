#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

class AppLocalizations;
class CurrencyFormatContext;

// A bid's price: a number, or a text that reads as one; none otherwise.
std::optional<double> bidAmount(const Json& bid);

// The list row's summary of a package: its status, "submitted/all prices in" and, once a price is in, the
// lowest submitted price (the minimum of the amounts, not the first bid listed).
QString bidPackageSummary(const AppLocalizations& l10n, const Json& package,
                          const CurrencyFormatContext& money);

}  // namespace hm

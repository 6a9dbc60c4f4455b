#pragma once

#include <QString>

namespace hm {

// An amount of the quote editor in the quote's currency and the user's locale (the one set in the user's
// settings when loaded, else the view's).
QString quoteMoneyText(const QString& currencyCode, double amount);
// The symbol shown before money fields ("$", "R$", "€" ...).
QString quoteCurrencySymbol(const QString& currencyCode);

}  // namespace hm

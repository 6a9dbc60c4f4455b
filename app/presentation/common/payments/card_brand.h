#pragma once

#include <QString>

namespace hm {

// The card network of a card number from its first digits alone, available from the first one or two
// digits typed: "visa", "mastercard", "amex", "discover" or "unknown". Length and check digit play no part.
QString detectCardBrand(const QString& number);

}  // namespace hm

#pragma once

#include <QString>
#include <optional>

namespace hm {

// The typed card's fields as the payment screens check them before a charge; the first rule that fails
// gives its message: a number of 13 to 19 characters without whitespace, a month from 1 to 12, a year of
// at least four digits and a security code of at least three.
std::optional<QString> typedCardProblem(const QString& number, const QString& month, const QString& year,
                                        const QString& cvv);

}  // namespace hm

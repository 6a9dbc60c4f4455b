#pragma once

#include <QDate>
#include <QString>

namespace hm {

// The text forms numbers and dates had in the program this one replaces. Stored texts, request bodies and
// labels were written with them, so every caller that must reproduce such a text goes through here.
namespace number_text {

// The shortest text that reads back as the same double; whole numbers keep ".0" ("12.0"), very large and very
// small magnitudes use an exponent ("1e+21", "1.5e-7"), and the non-finite values read "NaN", "Infinity".
QString fromDouble(double value);

// Fixed decimals on the exact binary value, with an exact tie rounded away from zero ("0.125" -> "0.13").
// Magnitudes of 1e21 and more fall back to fromDouble.
QString fixed(double value, int decimals);

// The date part of the ISO-8601 text of a date: "2025-01-06"; years outside 0..9999 carry a sign and six
// digits.
QString isoDatePart(const QDate& date);

}  // namespace number_text
}  // namespace hm

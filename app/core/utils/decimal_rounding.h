#pragma once

#include <QString>

namespace hm {

// The one rounding rule for money and other fixed-decimal figures: the number's exact binary value is
// rounded to `decimals` places, an exact tie going away from zero. So 2.675 (stored just below 2.675)
// gives "2.67", 0.125 gives "0.13", -0.125 gives "-0.13" and -0.001 gives "-0.00" with its sign.
// Not-a-number and infinities print as "NaN", "Infinity" and "-Infinity".
QString fixedDecimalText(double value, int decimals);

// The number nearest to fixedDecimalText(value, decimals).
double roundHalfAwayFromZero(double value, int decimals);

}  // namespace hm

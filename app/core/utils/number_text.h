#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string_view>

namespace hm {

// Numbers as text the way the backend's other clients and the stored data print and read them: a real
// number always shows a fraction or an exponent ("12.0", "0.1", "1e+21", "-0.0", "NaN", "Infinity"), using
// the shortest digits that read back to the same number.
QString numberText(double value);

// A whole number or a real number spelled in plain decimal notation, blanks around it allowed: an optional
// sign, digits with an optional fraction and exponent, or "NaN" / "Infinity" with an optional sign.
std::optional<double> parseRealText(std::string_view text);
std::optional<double> parseRealText(const QString& text);

// An optional sign and decimal digits, blanks around them allowed; anything else, or a value outside the
// 64-bit range, gives no value.
std::optional<qint64> parseIntegerText(std::string_view text);
std::optional<qint64> parseIntegerText(const QString& text);

}  // namespace hm

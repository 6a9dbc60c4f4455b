#include "core/utils/decimal_rounding.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace hm {
namespace {

// A double's decimal expansion spans at most 53 significant bits, so when the first dropped digit is a
// 5, 25 further digits are enough to see whether it is an exact tie or lies above it; nothing can hide
// below them.
constexpr int kGuardDigits = 25;

}  // namespace

QString fixedDecimalText(double value, int decimals) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (decimals < 0) decimals = 0;
    const int width = std::snprintf(nullptr, 0, "%.*f", decimals + kGuardDigits, value);
    std::string text(static_cast<size_t>(width) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals + kGuardDigits, value);
    text.resize(static_cast<size_t>(width));

    const bool negative = text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    const size_t point = digits.find('.');
    const size_t keep = point + (decimals > 0 ? static_cast<size_t>(decimals) + 1 : 0);
    const bool roundUp = digits[point + static_cast<size_t>(decimals) + 1] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '.') continue;
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    if (negative) digits.insert(digits.begin(), '-');
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

double roundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    return fixedDecimalText(value, decimals).toDouble();
}

}  // namespace hm

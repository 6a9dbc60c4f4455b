#include "core/utils/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace hm::number_text {
namespace {

// Digits and decimal exponent of the shortest round-trip form: value = 0.d1d2d3... x 10^point.
struct ShortestDigits {
    std::string digits;
    int point = 0;
};

ShortestDigits shortestDigits(double magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    ShortestDigits out;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') out.digits += text[i];
    }
    out.point = std::stoi(text.substr(e + 1)) + 1;
    return out;
}

}  // namespace

QString fromDouble(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    const ShortestDigits d = shortestDigits(std::fabs(value));
    const int k = static_cast<int>(d.digits.size());
    const int n = d.point;
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += d.digits + std::string(static_cast<size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        out += d.digits.substr(0, static_cast<size_t>(n)) + "." + d.digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(static_cast<size_t>(-n), '0') + d.digits;
    } else {
        out += d.digits.substr(0, 1);
        if (k > 1) out += "." + d.digits.substr(1);
        const int exponent = n - 1;
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
    }
    return QString::fromStdString(out);
}

QString fixed(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e21) return fromDouble(value);
    decimals = std::clamp(decimals, 0, 20);
    const double magnitude = std::fabs(value);
    char buffer[1200];
    // printf rounds the exact binary value correctly but sends exact ties to the even digit; an exact tie
    // needs the digits after the cut to be exactly "5" and nothing else, which a long expansion settles.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 1, magnitude);
    std::string text;
    const std::string probe(buffer);
    bool tie = false;
    if (!probe.empty() && probe.back() == '5') {
        std::snprintf(buffer, sizeof buffer, "%.1100f", magnitude);
        const std::string exact(buffer);
        const auto dot = exact.find('.');
        const std::string tail = exact.substr(dot + 1 + static_cast<size_t>(decimals));
        tie = tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
    }
    if (tie) {
        const double scale = std::pow(10.0, decimals);
        // The tie is exact, so the value times the scale is a whole number and a half; its floor plus one is
        // exact.
        const double rounded = std::floor(magnitude * scale) + 1;
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
        std::string digits(buffer);
        if (decimals > 0) {
            if (static_cast<int>(digits.size()) <= decimals)
                digits.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
            digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
        }
        text = digits;
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
        text = buffer;
    }
    return QString::fromStdString((std::signbit(value) ? "-" : "") + text);
}

QString isoDatePart(const QDate& date) {
    const int year = date.year();
    QString yearText;
    if (year >= 0 && year <= 9999) {
        yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    } else {
        yearText = (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                   QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1-%2-%3")
        .arg(yearText)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace hm::number_text

#include "core/utils/compiled_amount_format.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstring>

namespace hm {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

struct DigitSpan {
    QString prefix;
    QString body;
    QString suffix;
};

// Splits "<prefix><digits and marks><suffix>" around the first and last ASCII digit.
std::optional<DigitSpan> splitAroundDigits(const QString& text) {
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i))) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return std::nullopt;
    return DigitSpan{text.left(first), text.mid(first, last - first + 1), text.mid(last + 1)};
}

// The amount's decimal digits and where the point sits (digits before it), from the shortest text that
// reads back as the same double. `digits` has room for 32 and ends up holding `count` of them.
bool shortestDigits(double magnitude, char* digits, int& count, int& pointAt) {
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (result.ec != std::errc()) return false;
    count = 0;
    const char* at = buffer;
    for (; at < result.ptr && *at != 'e'; ++at)
        if (*at != '.' && count < 31) digits[count++] = *at;
    if (at == result.ptr) return false;
    int exponent = 0;
    if (std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), result.ptr, exponent).ec != std::errc())
        return false;
    pointAt = exponent + 1;
    return true;
}

// Rounds half away from zero to `decimals` places.
void roundDigits(char* digits, int& count, int& pointAt, int decimals) {
    const int keep = pointAt + decimals;
    if (keep < 0 || (keep == 0 && digits[0] < '5')) {
        digits[0] = '0';
        count = 1;
        pointAt = 1;
        return;
    }
    if (keep == 0) {
        digits[0] = '1';
        count = 1;
        pointAt += 1;
        return;
    }
    if (count <= keep) return;
    const bool up = digits[keep] >= '5';
    count = keep;
    if (!up) return;
    for (int i = keep - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    std::memmove(digits + 1, digits, count);
    digits[0] = '1';
    ++count;
    pointAt += 1;
}

}  // namespace

std::optional<CompiledAmountFormat> CompiledAmountFormat::compile(const Reference& reference, int decimals) {
    if (!reference || decimals < 0 || decimals > 10) return std::nullopt;
    const auto positive = splitAroundDigits(reference(1234567.0));
    const auto negative = splitAroundDigits(reference(-1234567.0));
    if (!positive || !negative || positive->body != negative->body) return std::nullopt;

    CompiledAmountFormat format;
    format.decimals_ = decimals;
    format.positivePrefix_ = positive->prefix;
    format.positiveSuffix_ = positive->suffix;
    format.negativePrefix_ = negative->prefix;
    format.negativeSuffix_ = negative->suffix;

    QString integerPart = positive->body;
    if (decimals > 0) {
        // "...567<mark>00": the fraction digits, then the mark before them.
        const qsizetype fractionStart = integerPart.size() - decimals;
        if (fractionStart <= 0) return std::nullopt;
        for (qsizetype i = fractionStart; i < integerPart.size(); ++i)
            if (integerPart.at(i) != QLatin1Char('0')) return std::nullopt;
        qsizetype markStart = fractionStart;
        while (markStart > 0 && !isAsciiDigit(integerPart.at(markStart - 1))) --markStart;
        format.decimalMark_ = integerPart.mid(markStart, fractionStart - markStart);
        if (format.decimalMark_.isEmpty()) return std::nullopt;
        integerPart = integerPart.left(markStart);
    }
    QStringList groups;
    QString current;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        const QChar c = integerPart.at(i);
        if (isAsciiDigit(c)) {
            if (!groups.isEmpty() && format.groupMark_.isEmpty() && current.isEmpty()) return std::nullopt;
            current += c;
            continue;
        }
        // A run of marks between two groups of digits.
        qsizetype end = i;
        while (end < integerPart.size() && !isAsciiDigit(integerPart.at(end))) ++end;
        const QString mark = integerPart.mid(i, end - i);
        if (!format.groupMark_.isEmpty() && mark != format.groupMark_) return std::nullopt;
        format.groupMark_ = mark;
        groups << current;
        current.clear();
        i = end - 1;
    }
    groups << current;
    if (groups.join(QString()) != QLatin1String("1234567")) return std::nullopt;
    if (groups.size() > 1) {
        format.primaryGroup_ = static_cast<int>(groups.last().size());
        format.secondaryGroup_ =
            groups.size() > 2 ? static_cast<int>(groups.at(groups.size() - 2).size()) : format.primaryGroup_;
    }

    const double probes[] = {0.0,   0.5,     1.0,         12.345,        999.995,        1000.0,
                             -1.0,  -1234.5, 1000000.125, 123456789.987, 0.004,          2.675,
                             1.005, -0.994,  99999.995,   7.0,           12345678901.23, 0.125};
    for (double probe : probes) {
        const std::optional<QString> text = format.format(probe);
        if (text && *text != reference(probe)) return std::nullopt;
    }
    return format;
}

std::optional<QString> CompiledAmountFormat::format(double amount) const {
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e15) return std::nullopt;
    const bool negative = std::signbit(amount);
    char digits[34];
    int count = 0;
    int pointAt = 0;
    if (!shortestDigits(std::fabs(amount), digits, count, pointAt)) return std::nullopt;
    roundDigits(digits, count, pointAt, decimals_);
    auto digitAt = [&](int at) { return QLatin1Char(at >= 0 && at < count ? digits[at] : '0'); };
    bool zero = true;
    for (int i = 0; i < count; ++i) zero = zero && digits[i] == '0';
    // Whether a negative amount that rounds to nothing keeps its sign is the reference's call.
    if (negative && zero) return std::nullopt;

    const int integerCount = std::max(pointAt, 1);
    const int firstDigit = pointAt >= 1 ? 0 : pointAt - 1;  // "0" before the point when there is none
    QString out;
    out.reserve(integerCount + integerCount / 3 + decimals_ + 16);
    out += negative ? negativePrefix_ : positivePrefix_;
    // A group mark goes before the digit that starts the primary group, and every secondary group left of it.
    const int secondary = secondaryGroup_ > 0 ? secondaryGroup_ : primaryGroup_;
    for (int i = 0; i < integerCount; ++i) {
        const int fromPoint = integerCount - i;
        if (i > 0 && primaryGroup_ > 0 && fromPoint >= primaryGroup_ &&
            (fromPoint - primaryGroup_) % secondary == 0)
            out += groupMark_;
        out += firstDigit < 0 ? QLatin1Char('0') : digitAt(i);
    }
    if (decimals_ > 0) {
        out += decimalMark_;
        for (int j = 0; j < decimals_; ++j) out += digitAt(pointAt + j);
    }
    out += negative ? negativeSuffix_ : positiveSuffix_;
    return out;
}

}  // namespace hm

#include "presentation/common/payments/card_brand.h"

namespace hm {
namespace {

// The two-digit number the cleaned text starts with, or -1 when it has fewer than two leading digits.
int leadingPair(const QString& digits) {
    if (digits.size() < 2 || !digits[0].isDigit() || !digits[1].isDigit()) return -1;
    return digits[0].digitValue() * 10 + digits[1].digitValue();
}

}  // namespace

QString detectCardBrand(const QString& number) {
    QString cleaned;
    cleaned.reserve(number.size());
    for (const QChar c : number)
        if (!c.isSpace()) cleaned += c;
    const int pair = leadingPair(cleaned);
    if (cleaned.startsWith(u'4')) return QStringLiteral("visa");
    if ((pair >= 51 && pair <= 55) || (pair >= 22 && pair <= 27)) return QStringLiteral("mastercard");
    if (pair == 34 || pair == 37) return QStringLiteral("amex");
    if (cleaned.startsWith(u"6011") || pair == 65 || cleaned.startsWith(u"644"))
        return QStringLiteral("discover");
    return QStringLiteral("unknown");
}

}  // namespace hm

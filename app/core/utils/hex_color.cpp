#include "core/utils/hex_color.h"

namespace hm {

std::optional<qint64> opaqueArgbFromHexText(const QString& hex) {
    QString digits = hex;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0) digits.remove(hash, 1);
    digits.prepend(QStringLiteral("FF"));
    // More than 15 digits cannot be held; the backend's colours have at most eight.
    if (digits.size() > 15) return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit()                                        ? c.unicode() - '0'
                          : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                          : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                                             : -1;
        if (digit < 0 || c.unicode() > 0x7f) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace hm

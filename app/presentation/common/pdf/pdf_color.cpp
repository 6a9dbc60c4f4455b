#include "presentation/common/pdf/pdf_color.h"

#include "core/log/debug_console.h"
#include "core/utils/hex_color.h"

namespace hm {

QColor hexToPdfColor(const QString& hex, const QColor& fallback) {
    QString digits = hex;
    const qsizetype mark = digits.indexOf(QLatin1Char('#'));
    if (mark >= 0) digits.remove(mark, 1);
    if (digits.size() == 3) {
        // The short form would otherwise read as a fully transparent five-digit value.
        QString expanded;
        for (QChar c : digits) expanded += QString(2, c);
        digits = expanded;
    }
    const std::optional<qint64> argb = digits.isEmpty() ? std::nullopt : opaqueArgbFromHexText(digits);
    if (!argb) {
        debugPrint(QStringLiteral("PDF colour \"") + hex + QStringLiteral("\" is not hexadecimal, using ") +
                   fallback.name(QColor::HexArgb));
        return fallback;
    }
    const quint32 value = static_cast<quint32>(*argb & 0xFFFFFFFF);
    return QColor::fromRgb(qRed(value), qGreen(value), qBlue(value), qAlpha(value));
}

}  // namespace hm

#include "presentation/theme/color_text.h"

namespace hm {

std::optional<QColor> hexToColor(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    QString digits = *text;
    digits.remove(QLatin1Char('#'));
    if (digits.size() != 6) return std::nullopt;
    for (QChar c : digits)
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(0xFF000000u | value);
}

QString colorToHex(const QColor& color) {
    return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QString colorToCssRgba(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace hm

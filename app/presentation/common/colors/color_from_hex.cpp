#include "presentation/common/colors/color_from_hex.h"

namespace hm {

QColor colorFromHex(const QString& hex) {
    QString digits = hex;
    digits.remove(u'#');
    if (digits.size() != 8) digits.prepend(QStringLiteral("FF"));
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    // More than eight digits do not fit a colour either.
    if (!ok || value > 0xFFFFFFFFull || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return QColor::fromRgba(0xFF9E9E9E);
    return QColor::fromRgba(static_cast<QRgb>(value));
}

}  // namespace hm

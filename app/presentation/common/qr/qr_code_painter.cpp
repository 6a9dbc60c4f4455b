#include "presentation/common/qr/qr_code_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/utils/qr_code.h"

namespace hm {

QRectF QrCodePainter::symbolRect(const QRectF& target) {
    const double side = std::min(target.width(), target.height());
    return QRectF(target.center().x() - side / 2, target.center().y() - side / 2, side, side);
}

QPainterPath QrCodePainter::modulePath(const QrCode& code) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Runs of dark modules along a row become one rectangle: fewer path elements, smaller PDFs.
    for (int y = 0; y < code.size(); ++y) {
        int x = 0;
        while (x < code.size()) {
            if (!code.isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < code.size() && code.isDark(x, y)) ++x;
            path.addRect(QRectF(start, y, x - start, 1));
        }
    }
    return path.simplified();
}

void QrCodePainter::paint(QPainter& painter, const QrCode& code, const QRectF& target, const QColor& dark,
                          const QColor& light, int quietZone) {
    if (code.size() <= 0 || target.isEmpty()) return;
    const int zone = std::max(0, quietZone);
    const QRectF square = symbolRect(target);
    const double module = square.width() / (code.size() + 2 * zone);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(square, light);
    painter.translate(square.left() + zone * module, square.top() + zone * module);
    painter.scale(module, module);
    painter.setBrush(dark);
    painter.drawPath(modulePath(code));
    painter.restore();
}

}  // namespace hm

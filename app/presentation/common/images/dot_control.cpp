#include "presentation/common/images/dot_control.h"

#include <QPainter>

namespace hm {

DotControl::DotControl(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {
    // Room for the shadow below the 20-pixel dot.
    setFixedSize(28, 28);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(4, 2, 20, 20);
    for (int i = 4; i >= 1; --i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(0.3 * 255 / 4)));
        painter.drawEllipse(dot.translated(0, 2).adjusted(-i / 2.0, -i / 2.0, i / 2.0, i / 2.0));
    }
    painter.setBrush(color_);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(dot.adjusted(1, 1, -1, -1));
}

}  // namespace hm

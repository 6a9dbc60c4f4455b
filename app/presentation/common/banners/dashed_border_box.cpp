#include "presentation/common/banners/dashed_border_box.h"

#include <QPainter>
#include <QVBoxLayout>

namespace hm {

DashedBorderBox::DashedBorderBox(QWidget* content, const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(content);
}

void DashedBorderBox::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void DashedBorderBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, 1);
    pen.setDashPattern({4, 4});  // in pen widths: 4-pixel dashes and gaps at width 1
    p.setPen(pen);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

}  // namespace hm

#include "presentation/common/markup/photo_markup_swatch.h"

#include <QPainter>

namespace hm {

PhotoMarkupSwatch::PhotoMarkupSwatch(QRgb color, const QString& accessibleLabel, QWidget* parent)
    : QPushButton(parent), color_(color) {
    setFixedSize(56, 56);
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setAccessibleName(accessibleLabel);
    setObjectName(QStringLiteral("markup-color-") + QString::number(color, 16));
}

void PhotoMarkupSwatch::setSelected(bool selected) {
    selected_ = selected;
    setChecked(selected);
    update();
}

void PhotoMarkupSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(selected_ ? QColor(Qt::white) : QColor(Qt::transparent), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(color_));
    p.drawEllipse(QRectF(rect()).adjusted(8, 8, -8, -8));
}

}  // namespace hm

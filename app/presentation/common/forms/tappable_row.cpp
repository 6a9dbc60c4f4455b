#include "presentation/common/forms/tappable_row.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

TappableRow::TappableRow(bool selected, QWidget* parent) : QWidget(parent), selected_(selected) {
    setCursor(Qt::PointingHandCursor);
}

void TappableRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void TappableRow::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void TappableRow::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void TappableRow::paintEvent(QPaintEvent*) {
    if (!selected_ && !hovered_) return;
    QPainter painter(this);
    const HmColors& colors = hmColors(this);
    painter.fillRect(rect(), selected_ ? AppColors::withAlpha(colors[u"signal-soft"], hovered_ ? 1.0 : 0.75)
                                       : AppColors::withAlpha(colors[u"surface-2"], 0.6));
}

}  // namespace hm

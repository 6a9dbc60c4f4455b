#include "presentation/common/forms/toggle_switch.h"

#include <QPainter>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const HmColors& colors = hmColors(this);
    const bool on = isChecked();
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2;
    painter.setPen(on ? Qt::NoPen : QPen(colors[u"muted"], 2));
    QColor fill = on ? colors[u"signal"] : colors[u"surface-2"];
    if (!isEnabled()) fill = AppColors::withAlpha(fill, 0.4);
    painter.setBrush(fill);
    painter.drawRoundedRect(track.adjusted(on ? 0 : 1, on ? 0 : 1, on ? 0 : -1, on ? 0 : -1), radius, radius);
    const double thumb = on ? track.height() - 6 : track.height() - 10;
    const double x = on ? track.right() - 3 - thumb : track.left() + 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? colors[u"surface"] : colors[u"muted"]);
    painter.drawEllipse(QRectF(x, track.center().y() - thumb / 2, thumb, thumb));
}

}  // namespace hm

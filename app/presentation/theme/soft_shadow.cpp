#include "presentation/theme/soft_shadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace hm {

void addSoftShadow(QWidget* widget, double blur, double yOffset, int alpha) {
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(0, yOffset);
    shadow->setColor(QColor(0, 0, 0, alpha));
    widget->setGraphicsEffect(shadow);
}

}  // namespace hm

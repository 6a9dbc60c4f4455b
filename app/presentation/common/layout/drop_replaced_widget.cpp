#include "presentation/common/layout/drop_replaced_widget.h"

#include <QLayout>
#include <QWidget>

namespace hm {

void dropReplacedWidget(QWidget* widget) {
    if (!widget) return;
    if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(widget);
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

}  // namespace hm

#include "presentation/common/layout/layout_clearing.h"

#include <QLayout>
#include <QWidget>

namespace hm {

void clearLayoutLater(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace hm

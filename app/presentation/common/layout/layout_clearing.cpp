#include "presentation/common/layout/layout_clearing.h"

#include <QLayout>
#include <QWidget>

namespace hm {

void clearLayoutLater(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* nested = item->layout()) {
            // Deleting a nested layout leaves its widgets on the parent, still shown over what comes next.
            clearLayoutLater(nested);
        }
        delete item;
    }
}

}  // namespace hm

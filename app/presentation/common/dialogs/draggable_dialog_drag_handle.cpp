#include "presentation/common/dialogs/draggable_dialog_drag_handle.h"

#include <QVBoxLayout>

namespace hm {

DraggableDialogDragHandle::DraggableDialogDragHandle(QWidget* child, QWidget* parent) : QWidget(parent) {
    setProperty("hmDragHandle", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

bool DraggableDialogDragHandle::isDragHandle(const QWidget* widget) {
    return widget && widget->property("hmDragHandle").toBool();
}

}  // namespace hm

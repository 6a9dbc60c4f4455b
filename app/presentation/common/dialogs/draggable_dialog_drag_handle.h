#pragma once

#include <QWidget>

namespace hm {

// Marks the part of a dialog it may be dragged by. No dialog of ours reads the mark yet, so it changes
// neither the look nor the behaviour of its child.
class DraggableDialogDragHandle : public QWidget {
public:
    explicit DraggableDialogDragHandle(QWidget* child, QWidget* parent = nullptr);
    static bool isDragHandle(const QWidget* widget);
};

}  // namespace hm

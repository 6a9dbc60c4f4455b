#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

class QWidget;

namespace hm {

// Opens a card's or row's context menu: a right click at the release position, or a long press that
// starts with a finger or a pen where it began. A mouse long press does nothing.
class ContextMenuRegion : public QObject {
public:
    using Callback = std::function<void(const QPoint& globalPosition)>;

    ContextMenuRegion(QWidget* child, Callback callback);

    static constexpr int kLongPressMs = 500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Callback callback_;
    QTimer longPress_;
    QPoint pressPosition_;
};

}  // namespace hm

#include "presentation/common/menus/context_menu_region.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace hm {

ContextMenuRegion::ContextMenuRegion(QWidget* child, Callback callback)
    : QObject(child), callback_(std::move(callback)) {
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        if (callback_) callback_(pressPosition_);
    });
    if (callback_ && child) {
        child->installEventFilter(this);
        child->setAttribute(Qt::WA_AcceptTouchEvents);
    }
}

bool ContextMenuRegion::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && mouse->source() == Qt::MouseEventNotSynthesized) {
                callback_(mouse->globalPosition().toPoint());
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            // Handled on the release above; Qt's own context-menu event would open a second menu.
            return true;
        case QEvent::TouchBegin:
        case QEvent::TabletPress: {
            auto* pointer = static_cast<QPointerEvent*>(event);
            if (!pointer->points().isEmpty())
                pressPosition_ = pointer->points().first().globalPosition().toPoint();
            longPress_.start();
            event->accept();
            return true;
        }
        case QEvent::TouchUpdate:
        case QEvent::TabletMove: {
            auto* pointer = static_cast<QPointerEvent*>(event);
            if (!pointer->points().isEmpty() &&
                (pointer->points().first().globalPosition().toPoint() - pressPosition_).manhattanLength() >
                    12)
                longPress_.stop();
            break;
        }
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletRelease:
            longPress_.stop();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hm

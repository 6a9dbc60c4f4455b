#include "presentation/common/controls/haptic_dismissible.h"

#include <QMouseEvent>
#include <algorithm>

#include "core/services/firebase_service.h"
#include "presentation/common/controls/clipboard_helper.h"

namespace hm {

HapticDismissible::HapticDismissible(const QString& key, QWidget* child, QWidget* background,
                                     std::function<void(DismissDirection)> onDismissed, QWidget* parent)
    : QWidget(parent)
    , key_(key)
    , child_(child)
    , background_(background)
    , onDismissed_(std::move(onDismissed)) {
    setObjectName(QStringLiteral("HapticDismissible"));
    if (background_) {
        background_->setParent(this);
        background_->hide();
    }
    if (child_) {
        child_->setParent(this);
        child_->installEventFilter(this);
        setMinimumHeight(child_->sizeHint().height());
    }
}

void HapticDismissible::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void HapticDismissible::place() {
    if (background_) background_->setGeometry(rect());
    if (child_) child_->setGeometry(rect().translated(offset_, 0));
}

void HapticDismissible::dragBy(int dx) {
    if (dismissed_) return;
    // Only towards the start: the card never moves past its resting place to the right.
    offset_ = std::min(0, offset_ + dx);
    if (background_) background_->setVisible(offset_ != 0);
    place();
}

void HapticDismissible::release() {
    if (dismissed_) return;
    if (-offset_ > width() / 3) {
        dismissed_ = true;
        offset_ = -width();
        place();
        HapticService::heavyImpact();
        if (onDismissed_) onDismissed_(DismissDirection::endToStart);
        return;
    }
    offset_ = 0;
    if (background_) background_->hide();
    place();
}

bool HapticDismissible::eventFilter(QObject* watched, QEvent* event) {
    if (watched == child_) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressX_ = static_cast<int>(static_cast<QMouseEvent*>(event)->globalPosition().x());
        } else if (event->type() == QEvent::MouseMove && pressX_ >= 0) {
            const int x = static_cast<int>(static_cast<QMouseEvent*>(event)->globalPosition().x());
            dragBy(x - pressX_);
            pressX_ = x;
        } else if (event->type() == QEvent::MouseButtonRelease && pressX_ >= 0) {
            pressX_ = -1;
            if (offset_ != 0) {
                release();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace hm

#include "presentation/features/messages/swipe_to_reply.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

SwipeToReply::SwipeToReply(QWidget* bubble, QBoxLayout* row, bool isMine, std::function<void()> onReply)
    : QObject(bubble), bubble_(bubble), row_(row), isMine_(isMine), onReply_(std::move(onReply)) {
    bubble_->setAttribute(Qt::WA_AcceptTouchEvents);
    bubble_->installEventFilter(this);
    icon_ = new QLabel(bubble_);
    icon_->setObjectName(QStringLiteral("swipeReplyIcon"));
    icon_->setFixedSize(26, 26);
    icon_->setAlignment(Qt::AlignCenter);
    icon_->setStyleSheet(QStringLiteral("background: %1; border-radius: 13px;")
                             .arg(AppTheme::current().scheme.surfaceContainerHighest.name()));
    icon_->setGraphicsEffect(new QGraphicsOpacityEffect(icon_));
    icon_->hide();
    springBack_ = new QVariantAnimation(this);
    springBack_->setDuration(200);
    springBack_->setEasingCurve(QEasingCurve::OutCubic);
    connect(springBack_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        offset_ = value.toDouble();
        apply();
    });
}

double SwipeToReply::iconOpacity() const {
    const double distance = std::abs(offset_);
    if (distance <= 10) return 0;
    return std::clamp(distance / kThreshold, 0.0, 1.0);
}

void SwipeToReply::moveBy(double dx) {
    springBack_->stop();
    offset_ =
        isMine_ ? std::clamp(offset_ + dx, -kMaxOffset, 0.0) : std::clamp(offset_ + dx, 0.0, kMaxOffset);
    // Once past the threshold the swipe answers, even when the finger comes back a little before letting go.
    if (offset_ != 0 && std::abs(offset_) >= kThreshold) thresholdReached_ = true;
    apply();
}

void SwipeToReply::finish() {
    const bool reply = thresholdReached_;
    thresholdReached_ = false;
    springBack_->stop();
    springBack_->setStartValue(offset_);
    springBack_->setEndValue(0.0);
    springBack_->start();
    if (reply && onReply_) onReply_();
}

void SwipeToReply::apply() {
    const int shift = int(std::lround(std::abs(offset_)));
    if (row_) row_->setContentsMargins(isMine_ ? 0 : shift, 0, isMine_ ? shift : 0, 0);
    const double opacity = iconOpacity();
    icon_->setVisible(opacity > 0);
    if (opacity <= 0) return;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor ink = thresholdReached_ ? scheme.primary : scheme.onSurfaceVariant;
    icon_->setPixmap(glyphPixmap(Glyph::reply, 18, ink));
    static_cast<QGraphicsOpacityEffect*>(icon_->graphicsEffect())->setOpacity(opacity);
    const int y = (bubble_->height() - icon_->height()) / 2;
    icon_->move(isMine_ ? bubble_->width() - icon_->width() - 4 : 4, y);
    icon_->raise();
}

bool SwipeToReply::eventFilter(QObject* watched, QEvent* event) {
    if (watched != bubble_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TabletPress: {
            const auto* pointer = static_cast<QPointerEvent*>(event);
            if (pointer->points().isEmpty()) break;
            tracking_ = true;
            lastX_ = pointer->points().first().globalPosition().x();
            event->accept();
            return true;
        }
        case QEvent::TouchUpdate:
        case QEvent::TabletMove: {
            const auto* pointer = static_cast<QPointerEvent*>(event);
            if (!tracking_ || pointer->points().isEmpty()) break;
            const double x = pointer->points().first().globalPosition().x();
            moveBy(x - lastX_);
            lastX_ = x;
            return true;
        }
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletRelease:
            if (!tracking_) break;
            tracking_ = false;
            finish();
            return true;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hm

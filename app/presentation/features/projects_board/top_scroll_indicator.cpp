#include "presentation/features/projects_board/top_scroll_indicator.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

TopScrollIndicator::TopScrollIndicator(QScrollBar* board, QWidget* parent)
    : QWidget(parent), board_(board), animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("kanbanTopScrollIndicator"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(14);
    animation_->setDuration(200);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { board_->setValue(value.toInt()); });
    connect(board_, &QScrollBar::valueChanged, this, &TopScrollIndicator::follow);
    connect(board_, &QScrollBar::rangeChanged, this, &TopScrollIndicator::follow);
    follow();
}

void TopScrollIndicator::follow() {
    const int maximum = board_->maximum();
    // The fractions keep their last values while the board fits; the bar is then simply not there.
    if (maximum > 0) {
        const double window = board_->pageStep();
        thumbFraction_ = window / (window + maximum);
        scrollFraction_ = double(board_->value()) / maximum;
    }
    setVisible(maximum > 0);
    update();
}

int TopScrollIndicator::trackWidth() const {
    return std::max(0, width() - 2 * kMargin);
}

int TopScrollIndicator::thumbWidth() const {
    const int track = trackWidth();
    return std::min(track, std::max(kMinThumb, int(thumbFraction_ * track)));
}

QRect TopScrollIndicator::thumbRect() const {
    const int track = trackWidth();
    const int thumb = thumbWidth();
    const int height = hovered_ || drag_ ? 10 : 8;
    const int left = kMargin + int((track - thumb) * scrollFraction_);
    return QRect(left, (this->height() - height) / 2, thumb, height);
}

void TopScrollIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double opacity = drag_ ? 0.5 : hovered_ ? 0.4 : 0.2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColors::withAlpha(hmColors(this)[u"muted"], opacity));
    const QRect thumb = thumbRect();
    painter.drawRoundedRect(thumb, thumb.height() / 2.0, thumb.height() / 2.0);
}

void TopScrollIndicator::animateTo(int value) {
    animation_->stop();
    animation_->setStartValue(board_->value());
    animation_->setEndValue(value);
    animation_->start();
}

void TopScrollIndicator::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    drag_ = std::make_pair(event->position().x(), board_->value());
    moved_ = false;
    update();
}

void TopScrollIndicator::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) return;
    const int free = trackWidth() - thumbWidth();
    if (free <= 0) return;
    const double moved = event->position().x() - drag_->first;
    if (std::abs(moved) >= 2) moved_ = true;
    if (!moved_) return;
    // Moving the thumb over its free range moves the board over its whole range.
    const int maximum = board_->maximum();
    board_->setValue(std::clamp(int(drag_->second + moved / free * maximum), 0, maximum));
}

void TopScrollIndicator::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = drag_ && !moved_ && event->button() == Qt::LeftButton;
    drag_.reset();
    update();
    if (!tap) return;
    const int thumb = thumbWidth();
    const int free = trackWidth() - thumb;
    if (free <= 0) return;
    const double left = std::clamp(event->position().x() - kMargin - thumb / 2.0, 0.0, double(free));
    animateTo(int(left / free * board_->maximum() + 0.5));
}

void TopScrollIndicator::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hovered_ = true;
    update();
}

void TopScrollIndicator::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hovered_ = false;
    update();
}

}  // namespace hm

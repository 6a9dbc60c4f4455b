#include "presentation/features/activity_timer/collapsed_timers_chip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

CollapsedTimersChip::CollapsedTimersChip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("collapsedTimersChip"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize);
    setAccessibleName(uiText(&AppLocalizations::showActivityTimers, "Show the timers"));
    setToolTip(accessibleName());
    slide_ = new QVariantAnimation(this);
    slide_->setDuration(180);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toDouble();
        emit shiftChanged();
    });
}

void CollapsedTimersChip::setCount(int count) {
    count_ = count;
    update();
}

void CollapsedTimersChip::setColor(const QColor& color) {
    color_ = color;
    update();
}

double CollapsedTimersChip::shift() const {
    return (1.0 - shown_) * 0.42 * width();
}

void CollapsedTimersChip::slideTo(double shown) {
    slide_->stop();
    slide_->setStartValue(shown_);
    slide_->setEndValue(shown);
    slide_->start();
}

void CollapsedTimersChip::enterEvent(QEnterEvent*) {
    slideTo(1.0);
}

void CollapsedTimersChip::leaveEvent(QEvent*) {
    slideTo(0.0);
}

void CollapsedTimersChip::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onExpand) onExpand();
}

void CollapsedTimersChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(4, 4, width() - 4, height() - 8);
    // Only the left corners are rounded: the right side meets the window edge.
    QPainterPath path;
    path.moveTo(body.right(), body.top());
    path.lineTo(body.left() + 12, body.top());
    path.arcTo(QRectF(body.left(), body.top(), 24, 24), 90, 90);
    path.lineTo(body.left(), body.bottom() - 12);
    path.arcTo(QRectF(body.left(), body.bottom() - 24, 24, 24), 180, 90);
    path.lineTo(body.right(), body.bottom());
    path.closeSubpath();
    QColor shadow = color_;
    shadow.setAlphaF(0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawPath(path.translated(-2, 2));
    p.setBrush(color_);
    p.drawPath(path);
    const bool withCount = count_ > 1;
    const qreal iconTop = withCount ? body.top() + 8 : body.center().y() - 10;
    p.drawPixmap(QPointF(body.left() + 8, iconTop), glyphPixmap(Glyph::timer, 20, Qt::white));
    if (withCount) {
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(body.left(), iconTop + 22, 36, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(count_));
    }
}

}  // namespace hm

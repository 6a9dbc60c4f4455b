#include "presentation/common/banners/slide_down_banner.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SlideDownBanner::SlideDownBanner(SlideDownBannerOptions options, QWidget* host)
    : QFrame(host)
    , options_(std::move(options))
    , animation_(new QVariantAnimation(this))
    , timer_(new QTimer(this)) {
    const HmColors& colors = hmColors(this);
    QColor border = options_.borderColor;
    if (!border.isValid()) {
        border = colors[u"line"];
        border.setAlphaF(0.5);
    }
    setObjectName(QStringLiteral("slideDownBanner"));
    setStyleSheet(
        QStringLiteral("#slideDownBanner { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors[u"surface"].name(), border.name(QColor::HexArgb)));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    if (options_.leading) {
        options_.leading->setParent(this);
        row->addWidget(options_.leading, 0, Qt::AlignTop);
    }
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* title = new QLabel(options_.title, this);
    styleLabel(title, TextRole::titleSmall, {}, 600);
    title->setTextFormat(Qt::PlainText);
    auto* message = new QLabel(options_.message, this);
    styleLabel(message, TextRole::bodyMedium, colors[u"muted"]);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setMaximumHeight(message->fontMetrics().lineSpacing() * 2 + 2);
    text->addWidget(title);
    text->addWidget(message);
    row->addLayout(text, 1);
    auto* close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setMinimumSize(32, 32);
    close->setIcon(glyphIcon(Glyph::close, 20, colors[u"muted"]));
    connect(close, &QToolButton::clicked, this, &SlideDownBanner::dismiss);
    row->addWidget(close, 0, Qt::AlignTop);

    auto* fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    animation_->setDuration(300);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant& value) {
        fade->setOpacity(value.toDouble());
        place(value.toDouble());
    });
    host->installEventFilter(this);
    place(0);
    show();
    raise();
    animation_->start();
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SlideDownBanner::dismiss);
    timer_->start(options_.durationMs);
}

void SlideDownBanner::place(double progress) {
    QWidget* host = parentWidget();
    if (!host) return;
    const int width = std::max(0, host->width() - 24);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const int top = 8;
    setGeometry(12, int(top - (1.0 - progress) * (height + top)), width, height);
}

bool SlideDownBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place(animation_->currentValue().toDouble());
    return QFrame::eventFilter(watched, event);
}

void SlideDownBanner::slideOut(bool reportDismissal) {
    if (leaving_) return;
    leaving_ = true;
    timer_->stop();
    animation_->stop();
    animation_->setDirection(QAbstractAnimation::Backward);
    QPointer<SlideDownBanner> self(this);
    connect(animation_, &QVariantAnimation::finished, this, [self, reportDismissal] {
        if (self && reportDismissal && self->options_.onDismiss) self->options_.onDismiss();
    });
    animation_->start();
}

void SlideDownBanner::dismiss() {
    slideOut(true);
}

void SlideDownBanner::tap() {
    if (leaving_) return;
    timer_->stop();
    if (options_.onTap) options_.onTap();
    slideOut(false);
}

void SlideDownBanner::mousePressEvent(QMouseEvent* event) {
    lastDragY_ = int(event->globalPosition().y());
    dragged_ = false;
}

void SlideDownBanner::mouseMoveEvent(QMouseEvent* event) {
    const int y = int(event->globalPosition().y());
    if (lastDragY_ >= 0 && lastDragY_ - y > 10) {
        dragged_ = true;
        dismiss();
    }
    lastDragY_ = y;
}

void SlideDownBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragged_ && rect().contains(event->position().toPoint())) tap();
    lastDragY_ = -1;
}

}  // namespace hm

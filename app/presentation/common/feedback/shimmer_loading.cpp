#include "presentation/common/feedback/shimmer_loading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

#include "presentation/theme/app_theme.h"

namespace hm {

ShimmerLoading::ShimmerLoading(QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
    setObjectName(QStringLiteral("ShimmerLoading"));
    if (child_) {
        // The child is drawn through the mask below, never on its own.
        child_->setParent(this);
        child_->hide();
    }
    sweep_ = new QVariantAnimation(this);
    sweep_->setStartValue(-2.0);
    sweep_->setEndValue(2.0);
    sweep_->setDuration(1500);
    sweep_->setEasingCurve(QEasingCurve::InOutCubic);
    sweep_->setLoopCount(-1);
    connect(sweep_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    sweep_->start();
}

bool ShimmerLoading::isAnimating() const {
    return sweep_->state() == QAbstractAnimation::Running;
}

double ShimmerLoading::value() const {
    return sweep_->currentValue().toDouble();
}

std::pair<double, double> ShimmerLoading::bandFor(double width, double value) {
    auto toPixels = [width](double v) { return (v + 1.0) / 2.0 * width; };
    return {toPixels(value), toPixels(value + 1.0)};
}

void ShimmerLoading::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (child_) child_->resize(size());
}

void ShimmerLoading::paintEvent(QPaintEvent*) {
    if (!child_) return;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor base =
        scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest : scheme.surface;
    QColor highlight = base;
    highlight.setAlpha(100);
    const qreal ratio = devicePixelRatioF();
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    child_->render(&layer, QPoint(), QRegion(), QWidget::DrawChildren);
    {
        QPainter mask(&layer);
        mask.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        const auto [from, to] = bandFor(width(), value());
        QLinearGradient gradient(from, 0, to, 0);
        gradient.setColorAt(0, base);
        gradient.setColorAt(0.35, highlight);
        gradient.setColorAt(0.5, scheme.surface);
        gradient.setColorAt(0.65, highlight);
        gradient.setColorAt(1, base);
        gradient.setSpread(QGradient::PadSpread);
        mask.fillRect(rect(), gradient);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(), layer);
}

}  // namespace hm

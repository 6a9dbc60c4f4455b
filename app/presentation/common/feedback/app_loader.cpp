#include "presentation/common/feedback/app_loader.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "presentation/common/feedback/reduced_motion.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

HmMarkLoader::HmMarkLoader(int size, const QColor& color, QWidget* parent)
    : QWidget(parent), size_(size), color_(color), wind_(new QVariantAnimation(this)) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Loading..."));
    wind_->setStartValue(0.0);
    wind_->setEndValue(1.0);
    wind_->setDuration(1200);
    wind_->setLoopCount(-1);
    connect(wind_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool HmMarkLoader::isAnimating() const {
    return wind_->state() == QAbstractAnimation::Running;
}

void HmMarkLoader::syncMotion() {
    if (ReducedMotion::isRequested())
        wind_->stop();
    else if (!isAnimating())
        wind_->start();
}

void HmMarkLoader::showEvent(QShowEvent* event) {
    syncMotion();
    QWidget::showEvent(event);
}

QList<QPolygonF> HmMarkLoader::shapes(double side, double t) {
    const bool small = side < 32;
    const double scale = side / (small ? 24.0 : 48.0);
    const double a = 2 * M_PI * t;
    const double b = std::sin(a) * (small ? 1.5 : 3.0);
    const double w = std::sin(a - 0.6) * (small ? 1.1 : 2.2);
    auto poly = [scale](std::initializer_list<QPointF> points) {
        QPolygonF polygon;
        for (const QPointF& point : points) polygon << point * scale;
        return polygon;
    };
    if (small)
        return {poly({{2, 0}, {9, 0}, {9, 19}, {5.5, 24}, {2, 19}}),
                poly({{11, 3}, {24, 6 + b}, {21.5, 8.5 + w}, {24, 11 + b}, {11, 8}}),
                poly({{0, 3}, {11, 3}, {11, 8}, {0, 8}})};
    return {poly({{4, 0}, {18, 0}, {18, 38}, {11, 48}, {4, 38}}),
            poly({{21, 7}, {47, 12 + b}, {42, 17 + w}, {47, 22 + b}, {21, 17}}),
            poly({{1, 7}, {21, 7}, {21, 17}, {1, 17}})};
}

void HmMarkLoader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double t = wind_->currentValue().isValid() ? wind_->currentValue().toDouble() : 0.0;
    const QList<QPolygonF> parts = shapes(std::min(width(), height()), t);
    painter.setBrush(color_.isValid() ? color_ : AppTheme::current().scheme.primary);
    painter.drawPolygon(parts[0]);
    painter.setBrush(QColor::fromRgba(HmFixed::kPaint));
    painter.drawPolygon(parts[1]);
    painter.drawPolygon(parts[2]);
}

AppLoader::AppLoader(int size, const QColor& color, const QString& message, QWidget* parent)
    : QWidget(parent), mark_(new HmMarkLoader(size, color, this)) {
    setObjectName(QStringLiteral("AppLoader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(mark_, 0, Qt::AlignCenter);
    if (!message.isEmpty()) {
        auto* text = new QLabel(message, this);
        styleLabel(text, TextRole::bodyMedium, AppTheme::current().scheme.onSurfaceVariant);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
    }
}

}  // namespace hm

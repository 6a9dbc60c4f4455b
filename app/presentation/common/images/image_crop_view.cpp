#include "presentation/common/images/image_crop_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "presentation/common/images/dot_control.h"
#include "presentation/theme/app_theme.h"

namespace hm {

ImageCropView::ImageCropView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageCropView"));
    setMinimumSize(200, 200);
    for (auto& dot : dots_) dot = new DotControl(AppTheme::current().scheme.primary, this);
}

void ImageCropView::setImage(const QImage& image) {
    image_ = image;
    zoom_ = 1;
    scale_ = coverScale();
    center_ = QRectF(rect()).center();
    update();
}

QRectF ImageCropView::frame() const {
    const double side = std::max(0, std::min(width(), height()) - 64);
    return QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side);
}

double ImageCropView::coverScale() const {
    if (image_.isNull()) return 1;
    const QRectF f = frame();
    return std::max(f.width() / image_.width(), f.height() / image_.height());
}

QRect ImageCropView::cropRectFor(const QSize& image, const QRectF& frame, const QPointF& topLeft,
                                 double scale) {
    if (image.isEmpty() || scale <= 0) return {};
    int side = static_cast<int>(std::lround(frame.width() / scale));
    side = std::clamp(side, 1, std::min(image.width(), image.height()));
    const int x = std::clamp(static_cast<int>(std::lround((frame.left() - topLeft.x()) / scale)), 0,
                             image.width() - side);
    const int y = std::clamp(static_cast<int>(std::lround((frame.top() - topLeft.y()) / scale)), 0,
                             image.height() - side);
    return {x, y, side, side};
}

QRect ImageCropView::cropRect() const {
    const QPointF topLeft = center_ - QPointF(image_.width() * scale_ / 2.0, image_.height() * scale_ / 2.0);
    return cropRectFor(image_.size(), frame(), topLeft, scale_);
}

void ImageCropView::keepCovered() {
    // The zoom is relative to covering the frame, so a new size of the view keeps what the user chose.
    zoom_ = std::max(1.0, zoom_);
    scale_ = coverScale() * zoom_;
    const QRectF f = frame();
    const double halfW = image_.width() * scale_ / 2.0;
    const double halfH = image_.height() * scale_ / 2.0;
    // The picture's edges may not move inside the frame.
    center_.setX(std::clamp(center_.x(), f.right() - halfW, f.left() + halfW));
    center_.setY(std::clamp(center_.y(), f.bottom() - halfH, f.top() + halfH));
}

void ImageCropView::zoom(double steps) {
    zoom_ *= std::pow(1.0 + kScrollZoomSensitivity, steps);
    keepCovered();
    update();
}

void ImageCropView::pan(const QPointF& delta) {
    center_ += delta;
    keepCovered();
    update();
}

void ImageCropView::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = event->position();
}

void ImageCropView::mouseMoveEvent(QMouseEvent* event) {
    pan(event->position() - lastMouse_);
    lastMouse_ = event->position();
}

void ImageCropView::wheelEvent(QWheelEvent* event) {
    zoom(event->angleDelta().y() / 120.0);
}

void ImageCropView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!image_.isNull()) {
        center_ = QRectF(rect()).center();
        keepCovered();
    }
    placeDots();
}

void ImageCropView::placeDots() {
    const QRectF f = frame();
    const QPointF corners[4] = {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()};
    for (int i = 0; i < 4; ++i) dots_[i]->move((corners[i] - QPointF(14, 12)).toPoint());
}

void ImageCropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    const QSizeF drawn(image_.width() * scale_, image_.height() * scale_);
    painter.drawImage(QRectF(center_ - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), image_);
    const QRectF f = frame();
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath inside;
    inside.addRect(f);
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, static_cast<int>(0.7 * 255)));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DashLine));
    painter.drawEllipse(f);
}

}  // namespace hm

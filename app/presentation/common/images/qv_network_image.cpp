#include "presentation/common/images/qv_network_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>

#include "presentation/common/images/network_image_cache.h"

namespace hm {

QvNetworkImage::QvNetworkImage(const QString& url, QSize size, ImageFit fit, QWidget* loading, QWidget* error,
                               double cornerRadius, QWidget* parent)
    : QWidget(parent), fit_(fit), radius_(cornerRadius) {
    buildStack(size, loading, error);
    NetworkImageCache::instance().load(url, this, [this](const QImage& image) { setImage(image); });
}

QvNetworkImage::QvNetworkImage(const QImage& image, QSize size, ImageFit fit, double cornerRadius,
                               QWidget* parent)
    : QWidget(parent), fit_(fit), radius_(cornerRadius) {
    buildStack(size, nullptr, nullptr);
    setImage(image);
}

void QvNetworkImage::buildStack(QSize size, QWidget* loading, QWidget* error) {
    setObjectName(QStringLiteral("QvNetworkImage"));
    setFixedSize(size);
    stack_ = new QStackedLayout(this);
    loading_ = loading ? loading : new QWidget;
    error_ = error ? error : new QWidget;
    stack_->addWidget(loading_);
    stack_->addWidget(error_);
    stack_->addWidget(new QWidget);  // the picture is painted by this view itself
    stack_->setCurrentIndex(0);
}

void QvNetworkImage::setImage(const QImage& image) {
    image_ = image;
    phase_ = image.isNull() ? Phase::failed : Phase::loaded;
    stack_->setCurrentIndex(image.isNull() ? 1 : 2);
    update();
}

void QvNetworkImage::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(rect(), radius_, radius_);
    painter.setClipPath(clip);
    QSizeF drawn = image_.size().scaled(
        size(), fit_ == ImageFit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter.drawImage(target, image_);
}

}  // namespace hm

#include "presentation/features/projects_board/retryable_network_thumbnail.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/network_image_cache.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

RetryableNetworkThumbnail::RetryableNetworkThumbnail(QString url, QWidget* parent)
    : QWidget(parent), url_(std::move(url)) {
    setObjectName(QStringLiteral("kanbanThumbnail"));
    const HmColors& colors = hmColors(this);
    broken_ = new QLabel(this);
    broken_->setPixmap(glyphPixmap(Glyph::brokenImage, 28, AppColors::withAlpha(colors[u"muted"], 0.5)));
    broken_->setAlignment(Qt::AlignCenter);
    broken_->hide();
    retry_ = new QPushButton(glyphIcon(Glyph::refresh, 14, colors[u"ink"]), uiTexts().checkAgain(), this);
    retry_->setObjectName(QStringLiteral("kanbanThumbnailRetry"));
    retry_->setCursor(Qt::PointingHandCursor);
    retry_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 11px;"
                       " padding: 2px 8px; font-size: 11px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"])));
    retry_->hide();
    connect(retry_, &QPushButton::clicked, this, &RetryableNetworkThumbnail::retry);
    spin_ = new QTimer(this);
    spin_->setInterval(40);
    connect(spin_, &QTimer::timeout, this, [this] {
        spinAngle_ = (spinAngle_ + 12) % 360;
        update();
    });
    load();
}

void RetryableNetworkThumbnail::load() {
    phase_ = Phase::loading;
    received_ = 0;
    total_ = 0;
    spin_->start();
    const int attempt = attempt_;
    NetworkImageCache::instance().load(
        url_, this,
        [this, attempt](const QImage& image) {
            // An answer for an attempt the user already replaced is not shown.
            if (attempt != attempt_) return;
            spin_->stop();
            image_ = image;
            phase_ = image.isNull() ? Phase::failed : Phase::loaded;
            broken_->setVisible(phase_ == Phase::failed);
            retry_->setVisible(phase_ == Phase::failed);
            place();
            update();
        },
        [this, attempt](qint64 received, qint64 total) {
            if (attempt == attempt_) showDownloadProgress(received, total);
        });
}

void RetryableNetworkThumbnail::retry() {
    NetworkImageCache::instance().evict(url_);
    ++attempt_;
    image_ = QImage();
    broken_->hide();
    retry_->hide();
    update();
    load();
}

void RetryableNetworkThumbnail::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void RetryableNetworkThumbnail::place() {
    broken_->setGeometry(rect());
    retry_->adjustSize();
    retry_->move(6, height() - retry_->height() - 6);
    retry_->raise();
}

void RetryableNetworkThumbnail::showDownloadProgress(qint64 received, qint64 total) {
    if (phase_ != Phase::loading) return;
    received_ = received;
    total_ = total;
    // A known size draws a filling ring; only an unknown one keeps spinning.
    if (total > 0)
        spin_->stop();
    else
        spin_->start();
    update();
}

std::optional<double> RetryableNetworkThumbnail::progress() const {
    if (phase_ != Phase::loading || total_ <= 0) return std::nullopt;
    return std::clamp(double(received_) / double(total_), 0.0, 1.0);
}

void RetryableNetworkThumbnail::paintProgressRing(QPainter& painter) const {
    const HmColors& colors = hmColors(this);
    const QRectF ring(width() / 2.0 - 12, height() / 2.0 - 12, 24, 24);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AppColors::withAlpha(colors[u"muted"], 0.2), 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colors[u"primary"], 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock.
    if (const std::optional<double> share = progress())
        painter.drawArc(ring, 90 * 16, -int(*share * 360 * 16));
    else
        painter.drawArc(ring, -spinAngle_ * 16, 90 * 16);
}

void RetryableNetworkThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (phase_ == Phase::loading) return paintProgressRing(painter);
    if (image_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF drawn = image_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter.setClipRect(rect());
    painter.drawImage(
        QRectF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height()),
        image_);
}

}  // namespace hm

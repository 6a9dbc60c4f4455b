#include "presentation/common/images/company_avatar.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "presentation/common/images/network_image_cache.h"
#include "presentation/theme/app_theme.h"

namespace hm {

QString CompanyAvatar::initial(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("?");
    return name.left(1).toUpper();
}

CompanyAvatar::CompanyAvatar(const QString& logoUrl, const QString& name, double radius, QWidget* parent,
                             const QColor& background, const QColor& foreground)
    : QWidget(parent), name_(name), radius_(radius) {
    setObjectName(QStringLiteral("CompanyAvatar"));
    setAccessibleName(name);
    const ColorScheme& scheme = AppTheme::current().scheme;
    background_ = background.isValid()                ? background
                  : scheme.primaryContainer.isValid() ? scheme.primaryContainer
                                                      : scheme.primary;
    foreground_ = foreground.isValid()                  ? foreground
                  : scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer
                                                        : scheme.onPrimary;
    const int side = static_cast<int>(std::ceil(2 * radius));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!logoUrl.isEmpty())
        NetworkImageCache::instance().load(logoUrl, this, [this](const QImage& image) {
            if (!image.isNull()) setLogo(image);
        });
}

void CompanyAvatar::setLogo(const QImage& logo) {
    logo_ = logo;
    update();
}

void CompanyAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, 2 * radius_, 2 * radius_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background_);
    painter.drawEllipse(circle);
    if (!logo_.isNull()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.setClipPath(clip);
        const QSizeF drawn = logo_.size().scaled(circle.size().toSize(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(circle.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn),
                          logo_);
        return;
    }
    QFont font = AppTheme::fontFamily().isEmpty() ? painter.font() : QFont(AppTheme::fontFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.7 * radius_))));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(foreground_);
    painter.drawText(circle, Qt::AlignCenter, initial(name_));
}

}  // namespace hm

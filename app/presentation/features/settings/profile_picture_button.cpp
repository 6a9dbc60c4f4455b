#include "presentation/features/settings/profile_picture_button.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

int badgeSize(int radius) {
    return radius >= 40 ? 32 : 24;
}

QPixmap badgePixmap(int side, qreal ratio) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(scheme.surface, 2));
    painter.setBrush(scheme.primary);
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    const int glyphSide = side * 5 / 9;
    painter.drawPixmap((side - glyphSide) / 2, (side - glyphSide) / 2,
                       glyphPixmap(Glyph::cameraAlt, glyphSide, scheme.onPrimary));
    return pixmap;
}

}  // namespace

ProfilePictureButton::ProfilePictureButton(const QString& avatarUrl, const QString& name, int radius,
                                           QWidget* parent)
    : QAbstractButton(parent), radius_(radius) {
    setObjectName(QStringLiteral("ProfilePictureButton"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    avatar_ = new UserAvatar(avatarUrl, name, radius, this);
    avatar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picked_ = new UserAvatar(QString(), name, radius, this);
    picked_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picked_->hide();
    scrim_ = new QLabel(this);
    scrim_->setAttribute(Qt::WA_TransparentForMouseEvents);
    scrim_->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(0, 0, 0, 100); border-radius: %1px; }").arg(radius));
    scrim_->hide();
    loader_ = new HmMarkLoader(radius, QColor(Qt::white), this);
    loader_->setAttribute(Qt::WA_TransparentForMouseEvents);
    loader_->hide();
    badge_ = new QLabel(this);
    badge_->setObjectName(QStringLiteral("ProfilePictureBadge"));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge_->setPixmap(badgePixmap(badgeSize(radius), devicePixelRatioF()));
    setFixedSize(sizeHint());
    placeChildren();
}

QSize ProfilePictureButton::sizeHint() const {
    const int side = radius_ * 2 + badgeSize(radius_) / 4;
    return {side, side};
}

void ProfilePictureButton::setPicked(const QByteArray& bytes) {
    const QImage image = QImage::fromData(bytes);
    showsPicked_ = !bytes.isEmpty() && !image.isNull();
    if (showsPicked_) picked_->setPicture(image);
    picked_->setVisible(showsPicked_);
    avatar_->setVisible(!showsPicked_);
    update();
}

void ProfilePictureButton::setBusy(bool busy) {
    busy_ = busy;
    setEnabled(!busy);
    scrim_->setVisible(busy);
    loader_->setVisible(busy);
    placeChildren();
}

void ProfilePictureButton::setAvatar(const QString& avatarUrl, const QString& name) {
    delete avatar_;
    avatar_ = new UserAvatar(avatarUrl, name, radius_, this);
    avatar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar_->setVisible(!showsPicked_);
    placeChildren();
}

void ProfilePictureButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placeChildren();
}

void ProfilePictureButton::placeChildren() {
    const QRect circle(0, 0, radius_ * 2, radius_ * 2);
    avatar_->setGeometry(circle);
    picked_->setGeometry(circle);
    scrim_->setGeometry(circle);
    scrim_->raise();
    loader_->raise();
    const int mark = radius_;
    loader_->setGeometry(circle.center().x() - mark / 2, circle.center().y() - mark / 2, mark, mark);
    const int badge = badgeSize(radius_);
    badge_->setGeometry(width() - badge, height() - badge, badge, badge);
    badge_->raise();
}

void ProfilePictureButton::paintEvent(QPaintEvent*) {
    // The children draw everything: the picture, the busy cover and the badge.
}

}  // namespace hm

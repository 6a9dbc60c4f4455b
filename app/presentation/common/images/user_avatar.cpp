#include "presentation/common/images/user_avatar.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include "presentation/common/images/network_image_cache.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

constexpr QRgb kBackgrounds[10] = {0xFFBBDEFB, 0xFFC8E6C9, 0xFFFFE0B2, 0xFFE1BEE7, 0xFFB2DFDB,
                                   0xFFF8BBD0, 0xFFC5CAE9, 0xFFB2EBF2, 0xFFFFECB3, 0xFFD1C4E9};
constexpr QRgb kTexts[10] = {0xFF1976D2, 0xFF388E3C, 0xFFF57C00, 0xFF7B1FA2, 0xFF00796B,
                             0xFFC2185B, 0xFF303F9F, 0xFF0097A7, 0xFFFFA000, 0xFF512DA8};

}  // namespace

quint32 UserAvatar::nameHash(const QString& name) {
    quint32 h = 0;
    for (QChar unit : name) {
        h += unit.unicode();
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    h &= 0x3FFFFFFFu;
    return h == 0 ? 1 : h;
}

QString UserAvatar::initials(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("?");
    const QStringList parts =
        name.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QStringLiteral("?");
    QString result = parts.first().left(1);
    if (parts.size() > 1) result += parts.last().left(1);
    return result.toUpper();
}

AvatarColors UserAvatar::paletteFor(const QString& name) {
    const int index = static_cast<int>(nameHash(name) % 10);
    return {QColor::fromRgba(kBackgrounds[index]), QColor::fromRgba(kTexts[index])};
}

UserAvatar::UserAvatar(QString avatarUrl, QString name, double radius, QWidget* parent)
    : QWidget(parent), url_(std::move(avatarUrl)), name_(std::move(name)), radius_(radius) {
    setObjectName(QStringLiteral("UserAvatar"));
    setAccessibleName(name_);
    setAttribute(Qt::WA_TranslucentBackground);
    fitSize();
    // The initials stay up while the picture loads and when it fails.
    if (!url_.isEmpty())
        NetworkImageCache::instance().load(url_, this, [this](const QImage& image) {
            if (!image.isNull()) setPicture(image);
        });
}

AvatarColors UserAvatar::colorsFor(const QString& name) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    return name.isEmpty() ? AvatarColors{scheme.primaryContainer, scheme.onPrimaryContainer}
                          : paletteFor(name);
}

AvatarColors UserAvatar::colors() const {
    AvatarColors result = colorsFor(name_);
    if (backgroundOverride_.isValid()) result.background = backgroundOverride_;
    return result;
}

void UserAvatar::setBackgroundOverride(const QColor& color) {
    backgroundOverride_ = color;
    update();
}

void UserAvatar::setBorder(const QColor& color, double width) {
    borderColor_ = color;
    borderWidth_ = width;
    fitSize();
}

void UserAvatar::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QSize UserAvatar::sizeHint() const {
    const double border = borderColor_.isValid() && borderWidth_ > 0 ? borderWidth_ : 0;
    const int side = qRound(2 * radius_ + 2 * border);
    return QSize(side, side);
}

void UserAvatar::fitSize() {
    setFixedSize(sizeHint());
}

void UserAvatar::paintCircle(QPainter& p, const QRectF& circle, const QString& name, const QImage& picture,
                             const AvatarColors& c) {
    QPainterPath clip;
    clip.addEllipse(circle);
    if (!picture.isNull()) {
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        const QImage scaled = picture.size() == circle.size().toSize()
                                  ? picture
                                  : picture.scaled(circle.size().toSize(), Qt::KeepAspectRatioByExpanding,
                                                   Qt::SmoothTransformation);
        p.drawImage(circle.topLeft(), scaled,
                    QRectF((scaled.width() - circle.width()) / 2, (scaled.height() - circle.height()) / 2,
                           circle.width(), circle.height()));
        p.restore();
        return;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c.background);
    p.drawEllipse(circle);
    const QString text = initials(name);
    QFont font(AppTheme::fontFamily());
    const double radius = circle.width() / 2;
    font.setPixelSize(std::max(1, qRound(radius * (text.size() == 1 ? 0.8 : 0.6))));
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    p.setFont(font);
    p.setPen(c.text);
    p.drawText(circle, Qt::AlignCenter, text);
    p.restore();
}

void UserAvatar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double border = borderColor_.isValid() && borderWidth_ > 0 ? borderWidth_ : 0;
    const QRectF circle(border, border, 2 * radius_, 2 * radius_);
    if (border > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(borderColor_);
        p.drawEllipse(rect());
    }
    paintCircle(p, circle, name_, picture_, colors());
}

}  // namespace hm

#include "presentation/common/images/app_logo.h"

#include <QPainter>
#include <QSvgRenderer>

#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

constexpr double kHorizontalRatio = 3.098927047516467;

// The mark: a post with a pointed foot and a pennant across its top band.
QByteArray markShapes(const char* postColor) {
    return QByteArray("<path d='M4 0H18V38L11 48L4 38Z' fill='") + postColor +
           "'/><path d='M21 7L47 12L42 17L47 22L21 17Z' fill='#FF2E93'/><rect x='1' y='7' width='20' "
           "height='10' "
           "fill='#FF2E93'/>";
}

QByteArray markDocument(const char* postColor) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 48'>" + markShapes(postColor) + "</svg>";
}

QByteArray horizontalDocument(const char* inkColor) {
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 289.111 48'>") +
           markShapes(inkColor) +
           "<text x='62' y='37' font-family='Overpass, DejaVu Sans, sans-serif' font-size='34' "
           "font-weight='800' "
           "letter-spacing='-0.5' fill='" +
           inkColor + "'>Hollowmere</text></svg>";
}

}  // namespace

AppLogo::AppLogo(double height, AppLogoVariant variant, QWidget* parent)
    : QWidget(parent), height_(height), variant_(variant) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

AppLogoVariant AppLogo::effectiveVariant() const {
    if (!AppTheme::current().isDark()) return variant_;
    if (variant_ == AppLogoVariant::standard) return AppLogoVariant::white;
    if (variant_ == AppLogoVariant::horizontal) return AppLogoVariant::whiteHorizontal;
    return variant_;
}

double AppLogo::widthFor(double height, AppLogoVariant variant) {
    const bool wide = variant == AppLogoVariant::horizontal || variant == AppLogoVariant::whiteHorizontal;
    return wide ? height * kHorizontalRatio : height;
}

QSize AppLogo::sizeHint() const {
    return QSize(qRound(widthFor(height_, variant_)), qRound(height_));
}

QString AppLogo::assetPath(AppLogoVariant variant) {
    switch (variant) {
        case AppLogoVariant::standard:
            return QStringLiteral("assets/images/logo/logo.svg");
        case AppLogoVariant::white:
            return QStringLiteral("assets/images/logo/logo-branca.svg");
        case AppLogoVariant::horizontal:
            return QStringLiteral("assets/images/logo/logo-horizontal.svg");
        case AppLogoVariant::whiteHorizontal:
            return QStringLiteral("assets/images/logo/logo-branca-horizontal.svg");
    }
    return {};
}

QByteArray AppLogo::document(const QString& path) {
    if (path == assetPath(AppLogoVariant::standard)) return markDocument("#15181B");
    if (path == assetPath(AppLogoVariant::white)) return markDocument("#FFFFFF");
    if (path == assetPath(AppLogoVariant::horizontal)) return horizontalDocument("#15181B");
    if (path == assetPath(AppLogoVariant::whiteHorizontal)) return horizontalDocument("#FFFFFF");
    return {};
}

void AppLogo::paintEvent(QPaintEvent*) {
    QSvgRenderer renderer(document(assetPath(effectiveVariant())));
    if (!renderer.isValid()) return;
    QSizeF target = renderer.viewBoxF().size();
    target.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF box((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                     target.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, box);
}

}  // namespace hm

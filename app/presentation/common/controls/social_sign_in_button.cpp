#include "presentation/common/controls/social_sign_in_button.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

constexpr int kMaxWidth = 480;

const char* const kGoogleG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">)"
    R"(<path fill="#EA4335" d="M24 9.5c3.54 0 6.71 1.22 9.21 3.6l6.85-6.85C35.9 2.38 30.47 0 24 0 14.62 0 6.51 5.38 2.56 13.22l7.98 6.19C12.43 13.72 17.74 9.5 24 9.5z"/>)"
    R"(<path fill="#4285F4" d="M46.98 24.55c0-1.57-.15-3.09-.38-4.55H24v9.02h12.94c-.58 2.96-2.26 5.48-4.78 7.18l7.73 6c4.51-4.18 7.09-10.36 7.09-17.65z"/>)"
    R"(<path fill="#FBBC05" d="M10.53 28.59c-.48-1.45-.76-2.99-.76-4.59s.27-3.14.76-4.59l-7.98-6.19C.92 16.46 0 20.12 0 24c0 3.88.92 7.54 2.56 10.78l7.97-6.19z"/>)"
    R"(<path fill="#34A853" d="M24 48c6.48 0 11.93-2.13 15.89-5.81l-7.73-6c-2.15 1.45-4.92 2.3-8.16 2.3-6.26 0-11.57-4.22-13.47-9.91l-7.98 6.19C6.51 42.62 14.62 48 24 48z"/>)"
    R"(</svg>)";

const char* const kAppleMark =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#000" d="M16.4 12.6c0-2.4 2-3.6 2.1-3.7-1.1-1.7-2.9-1.9-3.5-1.9-1.5-.2-2.9.9-3.7.9-.8 0-1.9-.9-3.2-.8-1.6 0-3.2 1-4 2.5-1.7 3-.4 7.4 1.2 9.8.8 1.2 1.8 2.5 3 2.4 1.2 0 1.7-.8 3.1-.8 1.5 0 1.9.8 3.2.8 1.3 0 2.2-1.2 3-2.4.9-1.4 1.3-2.7 1.3-2.8-.1 0-2.5-1-2.5-4zM14 5.5c.7-.8 1.1-1.9 1-3-1 0-2.1.7-2.8 1.5-.6.7-1.2 1.8-1 2.9 1.1.1 2.1-.6 2.8-1.4z"/></svg>)";

// Draws a logo document into a 20 x 20 box, the picture itself `side` pixels and centred.
QIcon logoIcon(const QByteArray& svg, int side, const QColor& tint) {
    QPixmap pixmap(QSize(20, 20) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&pixmap);
    const double inset = (20 - side) / 2.0;
    renderer.render(&painter, QRectF(inset, inset, side, side));
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, 20, 20), tint);
    }
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

QByteArray SocialSignInButton::document(const QString& assetPath) {
    if (assetPath == QLatin1String("assets/icons/social/google-g.svg")) return QByteArray(kGoogleG);
    return {};
}

QString SocialSignInButton::name(SocialProvider provider) {
    return provider == SocialProvider::google ? QStringLiteral("SocialProvider.google")
                                              : QStringLiteral("SocialProvider.apple");
}

SocialSignInButton::Colors SocialSignInButton::colorsFor(bool dark) {
    if (dark) return {QColor(0xFF212121), QColor(Qt::white), QColor(0xFF616161)};
    return {QColor(Qt::white), QColor(0xFF1F1F1F), QColor(0xFF747775)};
}

SocialSignInButton::SocialSignInButton(SocialProvider provider, const QString& label,
                                       std::function<void()> onPressed, bool busy, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SocialSignInButton"));
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const bool dark = AppTheme::current().isDark();
    const Colors colors = colorsFor(dark);
    button_ = new QPushButton(label, this);
    button_->setObjectName(QStringLiteral("SocialSignInFace"));
    button_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                          " border-radius: %4px; padding: 0 12px; font-size: 14px;"
                                          " font-weight: 500; min-height: 46px; max-height: 46px; }"
                                          " QPushButton:hover { background: %5; }")
                               .arg(AppColors::css(colors.background), AppColors::css(colors.text),
                                    AppColors::css(colors.border))
                               .arg(scaledRadius(this, 8))
                               .arg(AppColors::css(AppColors::over(AppColors::withAlpha(colors.text, 0.06),
                                                                   colors.background))));
    QFont font = button_->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.25);
    button_->setFont(font);
    if (provider == SocialProvider::google)
        button_->setIcon(logoIcon(document(QStringLiteral("assets/icons/social/google-g.svg")), 18, {}));
    else
        button_->setIcon(logoIcon(QByteArray(kAppleMark), 20, dark ? QColor(Qt::white) : QColor(Qt::black)));
    button_->setIconSize(QSize(20, 20));
    button_->setEnabled(!busy);
    connect(button_, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
}

void SocialSignInButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = std::min(width(), kMaxWidth);
    button_->setGeometry((width() - w) / 2, 1, w, 46);
}

}  // namespace hm

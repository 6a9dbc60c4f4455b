#include "presentation/features/preferences/theme_preview_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_theme.h"

namespace hm {

namespace {

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor readableOn(const QColor& background) {
    const double luminance =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance > 0.55 ? QColor(0x15, 0x18, 0x1B) : QColor(Qt::white);
}

// The accent roles the application's theme would take from this seed; surfaces stay the theme's own.
ColorScheme schemeFromSeed(const QColor& seed, const ThemeData& theme) {
    ColorScheme scheme = theme.scheme;
    scheme.primary = theme.isDark() ? blend(seed, Qt::white, 0.35) : seed;
    scheme.onPrimary = readableOn(scheme.primary);
    scheme.primaryContainer = blend(seed, scheme.surface, theme.isDark() ? 0.6 : 0.8);
    scheme.onPrimaryContainer = theme.isDark() ? blend(seed, Qt::white, 0.8) : blend(seed, Qt::black, 0.4);
    return scheme;
}

QString rgba(const QColor& color) {
    return color.name(QColor::HexArgb);
}

QFrame* bar(int width, int height, QColor color, double opacity, int radius) {
    auto* frame = new QFrame;
    frame->setFixedSize(width, height);
    color.setAlphaF(float(opacity));
    frame->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;").arg(rgba(color)).arg(radius));
    return frame;
}

}  // namespace

ThemePreviewCard::ThemePreviewCard(const QColor& seed, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ThemePreviewCard"));
    const ThemeData& theme = AppTheme::current();
    const ColorScheme scheme = schemeFromSeed(seed, theme);
    const int radius16 = int(scaledRadius(this, 16));
    const int radius8 = int(scaledRadius(this, 8));
    setStyleSheet(
        QStringLiteral("#ThemePreviewCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(rgba(scheme.surface), rgba(scheme.outlineVariant))
            .arg(radius16));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* avatar = new QLabel;
    avatar->setFixedSize(28, 28);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(QStringLiteral("background: %1; border-radius: 14px;").arg(rgba(scheme.primary)));
    avatar->setPixmap(glyphPixmap(Glyph::person, 16, scheme.onPrimary));
    header->addWidget(avatar);
    auto* name = new QLabel(QStringLiteral("Hollowmere"));
    name->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: 600; background: transparent;")
            .arg(rgba(scheme.onSurface)));
    header->addWidget(name);
    header->addStretch(1);
    column->addLayout(header);

    auto* item = new QFrame;
    item->setObjectName(QStringLiteral("PreviewItem"));
    const QColor itemBackground =
        scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest : scheme.surface;
    item->setStyleSheet(QStringLiteral("#PreviewItem { background: %1; border-radius: %2px; }")
                            .arg(rgba(itemBackground))
                            .arg(radius8));
    auto* itemRow = new QHBoxLayout(item);
    itemRow->setContentsMargins(8, 8, 8, 8);
    itemRow->setSpacing(8);
    auto* tile = new QLabel;
    tile->setFixedSize(36, 36);
    tile->setAlignment(Qt::AlignCenter);
    const QColor tileColor = scheme.primaryContainer.isValid() ? scheme.primaryContainer : scheme.primary;
    tile->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(rgba(tileColor)).arg(radius8));
    tile->setPixmap(
        glyphPixmap(Glyph::image, 18,
                    scheme.onPrimaryContainer.isValid() ? scheme.onPrimaryContainer : scheme.onPrimary));
    itemRow->addWidget(tile);
    auto* bars = new QVBoxLayout;
    bars->setSpacing(4);
    bars->addStretch(1);
    bars->addWidget(bar(80, 8, scheme.onSurface, 0.7, radius8));
    bars->addWidget(bar(50, 6, scheme.onSurface, 0.3, radius8));
    bars->addStretch(1);
    itemRow->addLayout(bars);
    itemRow->addStretch(1);
    column->addWidget(item);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* filled = new QLabel(QStringLiteral("Button"));
    filled->setAlignment(Qt::AlignCenter);
    filled->setStyleSheet(
        QStringLiteral("background: %1; color: %2; font-size: 11px; font-weight: 500; padding: 6px 0; "
                       "border-radius: %3px;")
            .arg(rgba(scheme.primary), rgba(scheme.onPrimary))
            .arg(radius8));
    auto* outlined = new QLabel(QStringLiteral("Outline"));
    outlined->setAlignment(Qt::AlignCenter);
    outlined->setStyleSheet(
        QStringLiteral("background: transparent; color: %1; border: 1px solid %1; font-size: 11px; "
                       "font-weight: 500; padding: 5px 0; border-radius: %2px;")
            .arg(rgba(scheme.primary))
            .arg(radius8));
    buttons->addWidget(filled, 1);
    buttons->addWidget(outlined, 1);
    column->addLayout(buttons);
}

}  // namespace hm

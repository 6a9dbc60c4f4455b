#include "presentation/common/cards/status_badge.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/utils/readable_color.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {

BadgeMetrics badgeMetrics(BadgeSize size) {
    switch (size) {
        case BadgeSize::tiny:
            return {9, 3, 1, 8, 2};
        case BadgeSize::small:
            return {10, 4, 2, 10, 3};
        case BadgeSize::medium:
            return {10, 6, 3, 12, 4};
        case BadgeSize::large:
            return {12, 8, 4, 14, 4};
    }
    return {10, 6, 3, 12, 4};
}

QColor readableWarmColor(const QColor& color, Brightness brightness) {
    if (brightness == Brightness::dark) return color;
    const QRgb rgba = color.rgba();
    if (rgba == 0xFFFFCA28 || rgba == 0xFFFFC107 || rgba == 0xFFFFB300) return QColor::fromRgba(0xFFFF8F00);
    if (rgba == 0xFF8C5A00 || rgba == 0xFFFF9800 || rgba == 0xFFFB8C00) return QColor::fromRgba(0xFFEF6C00);
    return color;
}

BadgeColors tonalColors(const QColor& base, Brightness brightness) {
    if (brightness == Brightness::dark)
        return {AppColors::withAlpha(base, 0.2), AppColors::accentOn(base, Brightness::dark)};
    QColor foreground = base;
    const QColor hsl = base.toHsl();
    if (hsl.lightnessF() > 0.35f)
        foreground =
            QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(), 0.35f, hsl.alphaF())
                .toRgb();
    return {AppColors::withAlpha(base, 0.12), foreground};
}

BadgeColors variantColors(BadgeVariant variant, const ThemeData& theme) {
    if (!theme.isDark()) {
        switch (variant) {
            case BadgeVariant::primary:
                return {QColor::fromRgba(0xFF90CAF9), QColor::fromRgba(0xFF1976D2)};
            case BadgeVariant::success:
                return {QColor::fromRgba(0xFFC8E6C9), QColor::fromRgba(0xFF388E3C)};
            case BadgeVariant::warning:
                return {QColor::fromRgba(0xFFFFECB3), QColor::fromRgba(0xFFFFA000)};
            case BadgeVariant::error:
                return {QColor::fromRgba(0xFFFFCDD2), QColor::fromRgba(0xFFD32F2F)};
            case BadgeVariant::info:
                return {QColor::fromRgba(0xFFE3F2FD), QColor::fromRgba(0xFF1976D2)};
            case BadgeVariant::neutral:
                return {QColor::fromRgba(0xFFEEEEEE), QColor::fromRgba(0xFF757575)};
        }
    }
    switch (variant) {
        case BadgeVariant::primary:
            return tonalColors(QColor::fromRgba(0xFF2196F3), Brightness::dark);
        case BadgeVariant::success:
            return tonalColors(QColor::fromRgba(0xFF4CAF50), Brightness::dark);
        case BadgeVariant::warning:
            return tonalColors(QColor::fromRgba(0xFFFFC107), Brightness::dark);
        case BadgeVariant::error:
            return tonalColors(QColor::fromRgba(0xFFF44336), Brightness::dark);
        case BadgeVariant::info:
            return tonalColors(QColor::fromRgba(0xFF03A9F4), Brightness::dark);
        case BadgeVariant::neutral:
            break;
    }
    return {theme.scheme.surfaceContainerHighest, theme.scheme.onSurfaceVariant};
}

BadgeColors StatusBadge::resolve(const StatusBadgeOptions& o, const ThemeData& theme) {
    const BadgeColors pair =
        o.tone.isValid() ? tonalColors(o.tone, theme.brightness) : variantColors(o.variant, theme);
    const QColor background = o.background.isValid() ? o.background : pair.background;
    const QColor wanted = o.foreground.isValid() ? o.foreground : pair.foreground;
    const QColor behind = AppColors::over(background, theme.scheme.surface);
    const QColor foreground = QColor::fromRgba(ReadableColor::readableOn(wanted.rgba(), behind.rgba()));
    return {background, foreground};
}

StatusBadge::StatusBadge(StatusBadgeOptions o, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("StatusBadge"));
    drawn_ = resolve(o, AppTheme::current());
    const BadgeMetrics preset = badgeMetrics(o.size);
    setStyleSheet(QStringLiteral("QFrame#StatusBadge { background: %1; border-radius: %2px; %3 }")
                      .arg(AppColors::css(drawn_.background))
                      .arg(scaledRadius(this, 4))
                      .arg(o.border.isValid()
                               ? QStringLiteral("border: 1px solid %1;").arg(AppColors::css(o.border))
                               : QStringLiteral("border: none;")));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(preset.hPad, preset.vPad, preset.hPad, preset.vPad);
    row->setSpacing(preset.gap);
    if (o.icon) {
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphPixmap(o.icon, preset.icon, drawn_.foreground));
        row->addWidget(icon);
    }
    auto* label = new QLabel(o.uppercase ? o.label.toUpper() : o.label, this);
    label->setObjectName(QStringLiteral("StatusBadgeLabel"));
    label->setTextFormat(Qt::PlainText);
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(preset.font);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::css(drawn_.foreground)));
    row->addWidget(label);
}

StatusBadge* StatusBadge::active(QWidget* parent) {
    return new StatusBadge(StatusBadgeOptions{.label = QStringLiteral("ACTIVE"),
                                              .variant = BadgeVariant::success,
                                              .size = BadgeSize::small,
                                              .uppercase = true},
                           parent);
}

}  // namespace hm

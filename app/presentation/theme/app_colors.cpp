#include "presentation/theme/app_colors.h"

#include <algorithm>

namespace hm {

QColor AppColors::accentOn(const QColor& color, Brightness brightness) {
    if (brightness == Brightness::light) return color;
    const QColor hsl = color.toHsl();
    const float hue = std::max(hsl.hslHueF(), 0.0f);
    const float saturation = std::min(hsl.hslSaturationF(), 0.6f);
    const float lightness = std::max(hsl.lightnessF(), 0.62f);
    return QColor::fromHslF(hue, saturation, lightness, hsl.alphaF()).toRgb();
}

QColor AppColors::withAlpha(const QColor& color, double alpha) {
    QColor result = color;
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QColor AppColors::over(const QColor& top, const QColor& bottom) {
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

QString AppColors::css(const QColor& color) {
    return color.name(QColor::HexArgb);
}

QColor AppGlass::tintFill(const QColor& color, Brightness brightness) {
    return AppColors::withAlpha(color, brightness == Brightness::dark ? 0.18 : 0.10);
}

CardShape AppGlass::cardShape() {
    CardShape shape;
    shape.radius = 8 * AppTheme::current().radius.scale;
    return shape;
}

CardShape AppGlass::tintedCardShape(const CardShape& shape, const QColor& color) {
    if (shape.kind != CardShape::Kind::roundedRectangle) return shape;
    CardShape tinted = shape;
    tinted.borderColor = color;
    tinted.borderWidth = 1;
    return tinted;
}

QString AppGlass::cardStyleSheet(const QString& objectName, const CardShape& shape, const QColor& background) {
    QString css = QStringLiteral("#%1 { background: %2; border-radius: %3px;")
                      .arg(objectName, AppColors::css(background))
                      .arg(shape.kind == CardShape::Kind::roundedRectangle ? shape.radius : 0);
    if (shape.borderColor.isValid() && shape.borderWidth > 0)
        css += QStringLiteral(" border: %1px solid %2;").arg(shape.borderWidth).arg(AppColors::css(shape.borderColor));
    return css + QStringLiteral(" }");
}

}  // namespace hm

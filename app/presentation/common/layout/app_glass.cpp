#include "presentation/common/layout/app_glass.h"

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {

CardShape AppGlass::cardShape() {
    CardShape shape;
    shape.radius = AppTheme::current().smallRadius() * 4;
    return shape;
}

CardShape AppGlass::tintedCardShape(const CardShape& shape, const QColor& color) {
    if (shape.kind != CardShape::Kind::roundedRectangle) return shape;
    CardShape tinted = shape;
    tinted.borderColor = color;
    tinted.borderWidth = 1;
    return tinted;
}

QString AppGlass::styleSheet(const QString& objectName, const CardShape& shape, const QColor& background) {
    QString css = QStringLiteral("#%1 { background: %2; border-radius: %3px;")
                      .arg(objectName, AppColors::css(background))
                      .arg(shape.kind == CardShape::Kind::roundedRectangle ? shape.radius : 0);
    if (shape.borderColor.isValid() && shape.borderWidth > 0)
        css += QStringLiteral(" border: %1px solid %2;")
                   .arg(shape.borderWidth)
                   .arg(AppColors::css(shape.borderColor));
    return css + QStringLiteral(" }");
}

}  // namespace hm

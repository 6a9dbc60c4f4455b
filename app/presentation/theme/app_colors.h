#pragma once

#include <QColor>

#include "presentation/theme/app_theme.h"

namespace hm {

class AppColors {
public:
    // Unchanged in the light theme; in the dark theme lifted to HSL lightness >= 0.62 and saturation <= 0.6.
    static QColor accentOn(const QColor& color, Brightness brightness);
    // `color` with its alpha replaced (0..1).
    static QColor withAlpha(const QColor& color, double alpha);
    // `top` laid over the opaque `bottom` (what the eye sees through a translucent fill).
    static QColor over(const QColor& top, const QColor& bottom);
    // "#AARRGGBB" text for style sheets.
    static QString css(const QColor& color);
};

// The outline of a card: our cards are rounded rectangles; other shapes take no border colour.
struct CardShape {
    enum class Kind { roundedRectangle, other };
    Kind kind = Kind::roundedRectangle;
    double radius = 8;
    QColor borderColor{};
    double borderWidth = 0;
    bool operator==(const CardShape&) const = default;
};

class AppGlass {
public:
    // The colour at 18 % opacity in the dark theme and 10 % in the light theme.
    static QColor tintFill(const QColor& color, Brightness brightness);
    static QColor surfaceFill(const ColorScheme& scheme) { return scheme.surface; }
    // The theme's card shape (its corner radius scaled by the theme).
    static CardShape cardShape();
    // A rounded card with a 1-pixel outline in `color`; any other shape unchanged.
    static CardShape tintedCardShape(const CardShape& shape, const QColor& color);
    // The style of a QFrame with that shape, addressed by its object name.
    static QString cardStyleSheet(const QString& objectName, const CardShape& shape, const QColor& background);
};

}  // namespace hm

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

class AppGlass {
public:
    // The colour at 18 % opacity in the dark theme and 10 % in the light theme.
    static QColor tintFill(const QColor& color, Brightness brightness);
    static QColor surfaceFill(const ColorScheme& scheme) { return scheme.surface; }
};

}  // namespace hm

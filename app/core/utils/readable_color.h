#pragma once

#include <QtGlobal>

namespace hm {

// Keeps a user-chosen colour (ARGB) readable on the theme's surface, and picks black or white text for a
// coloured background, by the WCAG 2.0 contrast ratio.
class ReadableColor {
public:
    // The colour itself when it already reaches minRatio on the background; else the colour darkened (light
    // background) or lightened (dark background) in steps of 0.03 lightness, at most 32 steps.
    static quint32 readableOn(quint32 color, quint32 background, double minRatio = 4.5);
    // Near-black (87 % opacity) on light colours, white on dark ones.
    static quint32 foreground(quint32 color);

    static double luminance(quint32 color);
    static double contrastRatio(double luminanceA, double luminanceB);
};

}  // namespace hm

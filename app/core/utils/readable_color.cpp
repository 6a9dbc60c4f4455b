#include "core/utils/readable_color.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

double channel(quint32 color, int shift) {
    return ((color >> shift) & 0xFF) / 255.0;
}

double linear(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double positiveModulo(double value, double divisor) {
    const double r = std::fmod(value, divisor);
    return r < 0 ? r + divisor : r;
}

struct Hsl {
    double alpha;
    double hue;
    double saturation;
    double lightness;
};

Hsl toHsl(quint32 color) {
    const double r = channel(color, 16);
    const double g = channel(color, 8);
    const double b = channel(color, 0);
    const double maxC = std::max({r, g, b});
    const double minC = std::min({r, g, b});
    const double delta = maxC - minC;
    double hue = 0;
    if (delta != 0) {
        if (maxC == r) {
            hue = 60 * positiveModulo((g - b) / delta, 6);
        } else if (maxC == g) {
            hue = 60 * ((b - r) / delta + 2);
        } else {
            hue = 60 * ((r - g) / delta + 4);
        }
    }
    const double lightness = (maxC + minC) / 2;
    const double saturation =
        lightness == 1.0 ? 0.0 : std::clamp(delta / (1 - std::fabs(2 * lightness - 1)), 0.0, 1.0);
    return {channel(color, 24), hue, std::isnan(saturation) ? 0.0 : saturation, lightness};
}

quint32 fromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::fabs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double secondary = chroma * (1 - std::fabs(positiveModulo(hsl.hue / 60, 2) - 1));
    const double match = hsl.lightness - chroma / 2;
    double r = 0, g = 0, b = 0;
    if (hsl.hue < 60) {
        r = chroma, g = secondary;
    } else if (hsl.hue < 120) {
        r = secondary, g = chroma;
    } else if (hsl.hue < 180) {
        g = chroma, b = secondary;
    } else if (hsl.hue < 240) {
        g = secondary, b = chroma;
    } else if (hsl.hue < 300) {
        r = secondary, b = chroma;
    } else {
        r = chroma, b = secondary;
    }
    auto byte = [](double v) { return static_cast<quint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(hsl.alpha) << 24 | byte(r + match) << 16 | byte(g + match) << 8 | byte(b + match);
}

}  // namespace

double ReadableColor::luminance(quint32 color) {
    return 0.2126 * linear(channel(color, 16)) + 0.7152 * linear(channel(color, 8)) +
           0.0722 * linear(channel(color, 0));
}

double ReadableColor::contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

quint32 ReadableColor::readableOn(quint32 color, quint32 background, double minRatio) {
    const double backgroundLuminance = luminance(background);
    if (contrastRatio(luminance(color), backgroundLuminance) >= minRatio) return color;
    Hsl hsl = toHsl(color);
    const double step = backgroundLuminance > 0.5 ? -0.03 : 0.03;
    quint32 candidate = color;
    for (int i = 0; i < 32; ++i) {
        hsl.lightness = std::clamp(hsl.lightness + step, 0.0, 1.0);
        candidate = fromHsl(hsl);
        if (contrastRatio(luminance(candidate), backgroundLuminance) >= minRatio) break;
        if (hsl.lightness <= 0.0 || hsl.lightness >= 1.0) break;
    }
    return candidate;
}

quint32 ReadableColor::foreground(quint32 color) {
    return luminance(color) > 0.45 ? 0xDE000000u : 0xFFFFFFFFu;
}

}  // namespace hm

#pragma once

class QWidget;

namespace hm {

// The user's corner-rounding factor carried by the theme: every rounded corner is a multiple of it.
struct RadiusScaleTheme {
    double scale = 1.0;

    // Linear blend towards `other`; without another one this one is kept.
    RadiusScaleTheme lerp(const RadiusScaleTheme* other, double t) const;
    // The current theme's factor (1 when none was applied).
    static double of(const QWidget* context = nullptr);
    bool operator==(const RadiusScaleTheme&) const = default;
};

// A design radius under the current factor: unchanged at 1, square at 0, else multiplied.
double scaledRadius(const QWidget* context, double radius);

}  // namespace hm

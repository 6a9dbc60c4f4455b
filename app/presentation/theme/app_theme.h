#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "presentation/theme/radius_scale_theme.h"

namespace hm {

enum class Brightness { light, dark };

// The colour roles the components are styled from, filled from the tokens of one brightness.
struct ColorScheme {
    Brightness brightness = Brightness::light;
    QColor primary{}, onPrimary{}, secondary{}, onSecondary{}, error{}, onError{}, surface{}, onSurface{};
    QColor primaryContainer{}, onPrimaryContainer{}, secondaryContainer{}, onSecondaryContainer{};
    QColor tertiary{}, onTertiary{}, tertiaryContainer{}, onTertiaryContainer{}, errorContainer{},
        onErrorContainer{};
    QColor surfaceDim{}, surfaceBright{}, surfaceContainerLowest{}, surfaceContainerLow{}, surfaceContainer{};
    QColor surfaceContainerHigh{}, surfaceContainerHighest{};
    QColor onSurfaceVariant{}, outline{}, outlineVariant{}, shadow{}, scrim{};
    QColor inverseSurface{}, onInverseSurface{}, inversePrimary{}, surfaceTint{};
};

// One built theme: the scheme, the two user scales, and what Qt needs to draw it (palette and style
// sheet, both generated from the tokens).
struct ThemeData {
    Brightness brightness = Brightness::light;
    ColorScheme scheme{};
    RadiusScaleTheme radius{};
    double paddingScale = 1.0;
    // Background of the application bar, the navigation rail and the drawer.
    QColor chrome{};
    QColor scaffoldBackground{};
    QColor focusOverlay{};
    QColor hoverOverlay{};
    QPalette palette{};
    QString styleSheet{};

    bool isDark() const { return brightness == Brightness::dark; }
    double smallRadius() const { return 2.0 * radius.scale; }
    double largeRadius() const { return 4.0 * radius.scale; }
};

struct DialogConstraints {
    double minWidth = 0;
    double maxWidth = 0;
};

class AppTheme {
public:
    static ThemeData lightTheme(double paddingScale = 1.0, double radiusScale = 1.0);
    static ThemeData darkTheme(double paddingScale = 1.0, double radiusScale = 1.0);
    static ThemeData build(Brightness brightness, double paddingScale, double radiusScale);

    // Dialog widths on a window of the given width: at least 400, at most 0.7 x width kept in 560..1120.
    static DialogConstraints dialogConstraintsFor(double width);

    // Makes the theme the application's: palette, style sheet and the theme hmColors answers with.
    static void apply(const ThemeData& theme);
    // The theme in force (the light theme until one is applied).
    static const ThemeData& current();

    // The one font family of the design (registered from the assets when present).
    static QString fontFamily();
};

}  // namespace hm

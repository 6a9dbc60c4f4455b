#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct ThemeState;

// One accent preset of the appearance card.
struct ThemePresetChoice {
    QString id;
    QRgb color;
};

// The presets in display order, and the palette offered under "More colors".
const QList<ThemePresetChoice>& themePresets();
const QList<QRgb>& accentPalette();
// The built-in accent, used when no seed colour is set.
inline constexpr QRgb kBuiltInAccent = 0xFF15181B;

// The custom theme sent after the user picked an accent colour (none when it has no key).
std::optional<Json> customThemeForAccent(const QColor& chosen, const ThemeState& theme);
// The custom theme sent after a size slider moved `key` ("font_scale", "padding_scale", "radius_scale").
std::optional<Json> customThemeForScale(const ThemeState& theme, const char* key, double value);

}  // namespace hm

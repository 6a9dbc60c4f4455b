#include "presentation/features/preferences/appearance_choices.h"

#include <nlohmann/json.hpp>

#include "presentation/shared/state/theme_state.h"
#include "presentation/theme/color_text.h"

namespace hm {

namespace {

std::optional<QString> presetOf(const QColor& color) {
    for (const ThemePresetChoice& preset : themePresets())
        if (preset.color == color.rgba()) return preset.id;
    return std::nullopt;
}

void addScales(Json& theme, const ThemeState& state) {
    if (state.fontScale != 1.0) theme["font_scale"] = state.fontScale;
    if (state.paddingScale != 1.0) theme["padding_scale"] = state.paddingScale;
    if (state.radiusScale != 1.0) theme["radius_scale"] = state.radiusScale;
}

std::optional<Json> orNone(Json theme) {
    if (theme.empty()) return std::nullopt;
    return theme;
}

}  // namespace

const QList<ThemePresetChoice>& themePresets() {
    static const QList<ThemePresetChoice> presets = {
        {QStringLiteral("default"), 0xFF15181B},      {QStringLiteral("warm_earth"), 0xFF8B6F47},
        {QStringLiteral("forest_green"), 0xFF4A7C59}, {QStringLiteral("ocean"), 0xFF2E6B8A},
        {QStringLiteral("sunset"), 0xFFC4563A},       {QStringLiteral("slate"), 0xFF64748B},
    };
    return presets;
}

const QList<QRgb>& accentPalette() {
    static const QList<QRgb> palette = {0xFF7B2D8E, 0xFF5C6BC0, 0xFF9C27B0, 0xFF1E88E5, 0xFF039BE5,
                                        0xFF0D47A1, 0xFF00897B, 0xFF43A047, 0xFF2E7D32, 0xFFD81B60,
                                        0xFFE53935, 0xFFF4511E, 0xFFFF8F00, 0xFFFB8C00, 0xFF5D4037,
                                        0xFF795548, 0xFF546E7A, 0xFF37474F, 0xFF455A64};
    return palette;
}

std::optional<Json> customThemeForAccent(const QColor& chosen, const ThemeState& theme) {
    Json object = Json::object();
    if (chosen.rgba() != kBuiltInAccent) object["primary_color"] = colorToHex(chosen).toStdString();
    if (const std::optional<QString> preset = presetOf(chosen)) object["preset"] = preset->toStdString();
    addScales(object, theme);
    return orNone(std::move(object));
}

std::optional<Json> customThemeForScale(const ThemeState& theme, const char* key, double value) {
    Json object = Json::object();
    if (theme.seedColor) {
        if (theme.seedColor->rgba() != kBuiltInAccent)
            object["primary_color"] = colorToHex(*theme.seedColor).toStdString();
        if (const std::optional<QString> preset = presetOf(*theme.seedColor))
            object["preset"] = preset->toStdString();
    }
    addScales(object, theme);
    if (value == 1.0) {
        object.erase(key);
    } else {
        object[key] = value;
    }
    return orNone(std::move(object));
}

}  // namespace hm

#include "presentation/features/preferences/appearance_choices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "presentation/shared/state/theme_state.h"

namespace hm {
namespace {

std::string text(const std::optional<Json>& theme) {
    return theme ? theme->dump() : std::string("null");
}

TEST(AppearanceChoices, TheCustomThemeSentForAnAccent) {
    ThemeState plain;
    ThemeState bigger;
    bigger.fontScale = 1.15;
    const struct {
        const char* what;
        QRgb chosen;
        ThemeState theme;
        const char* expected;
    } cases[] = {
        {"palette colour", 0xFF1E88E5, plain, R"({"primary_color":"#1E88E5"})"},
        {"ocean preset with a scale", 0xFF2E6B8A, bigger,
         R"({"primary_color":"#2E6B8A","preset":"ocean","font_scale":1.15})"},
        {"default preset", 0xFF15181B, plain, R"({"preset":"default"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(customThemeForAccent(QColor::fromRgba(c.chosen), c.theme)), c.expected) << c.what;
}

TEST(AppearanceChoices, TheCustomThemeSentForASlider) {
    ThemeState builtIn;
    builtIn.fontScale = 1.3;
    EXPECT_EQ(text(customThemeForScale(builtIn, "font_scale", 1.0)), "null");

    ThemeState ocean;
    ocean.seedColor = QColor::fromRgba(0xFF2E6B8A);
    EXPECT_EQ(text(customThemeForScale(ocean, "font_scale", 1.15)),
              R"({"primary_color":"#2E6B8A","preset":"ocean","font_scale":1.15})");

    // The built-in accent chosen as a preset is not sent back by a slider.
    ThemeState unset;
    unset.paddingScale = 0.75;
    EXPECT_EQ(text(customThemeForScale(unset, "radius_scale", 2.5)),
              R"({"padding_scale":0.75,"radius_scale":2.5})");
}

}  // namespace
}  // namespace hm

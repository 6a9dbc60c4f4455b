#include <gtest/gtest.h>

#include <QApplication>
#include <stdexcept>

#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/color_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "support/qt_print.h"

namespace hm {
namespace {

TEST(HmColors, BothPalettesHoldTheSameTwentyFiveTokensAndAMisspeltOneFails) {
    EXPECT_EQ(HmColors::tokenNames().size(), 25);
    for (const QString& name : HmColors::tokenNames()) {
        EXPECT_TRUE(HmColors::light().contains(name)) << name.toStdString();
        EXPECT_TRUE(HmColors::dark().contains(name)) << name.toStdString();
    }
    EXPECT_EQ(HmColors::light()[u"primary"].rgba(), 0xFF15181Bu);
    EXPECT_EQ(HmColors::dark()[u"primary"].rgba(), 0xFFEEF0EEu);
    EXPECT_EQ(HmColors::dark()[u"signal-soft"].rgba(), 0xFF3A1426u);
    EXPECT_THROW(HmColors::light()[u"primery"], std::out_of_range);
}

TEST(HmColors, FollowTheAppliedTheme) {
    AppTheme::apply(AppTheme::darkTheme());
    EXPECT_TRUE(hmColors().isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), HmColors::dark()[u"ground"]);
    AppTheme::apply(AppTheme::lightTheme());
    EXPECT_FALSE(hmColors().isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), HmColors::light()[u"surface"]);
}

TEST(AppTheme, SchemeRolesAndChromeComeFromTheTokens) {
    const ThemeData light = AppTheme::lightTheme();
    const ThemeData dark = AppTheme::darkTheme();
    EXPECT_EQ(light.scheme.primaryContainer, HmColors::light()[u"signal-soft"]);
    EXPECT_EQ(light.scheme.onError.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.scheme.onError.rgba(), 0xFF15181Bu);
    EXPECT_EQ(light.chrome.rgba(), 0xFF15181Bu);
    EXPECT_EQ(dark.chrome, HmColors::dark()[u"surface"]);
    EXPECT_EQ(dark.scheme.inverseSurface.rgba(), 0xFFFFFFFFu);
    EXPECT_TRUE(light.styleSheet.contains(QStringLiteral("#ff15181b")));
    EXPECT_TRUE(dark.styleSheet.contains(QStringLiteral("#ffeef0ee")));
}

TEST(AppTheme, RadiusAndPaddingScalesReachTheComponents) {
    const ThemeData square = AppTheme::lightTheme(1.0, 0.0);
    EXPECT_EQ(square.smallRadius(), 0.0);
    EXPECT_TRUE(square.styleSheet.contains(QStringLiteral("border-radius: 0.0px")));
    const ThemeData rounder = AppTheme::lightTheme(1.25, 1.5);
    EXPECT_EQ(rounder.smallRadius(), 3.0);
    EXPECT_EQ(rounder.largeRadius(), 6.0);
    EXPECT_TRUE(rounder.styleSheet.contains(QStringLiteral("padding: 0 30.0px")));
}

TEST(AppTheme, DialogConstraintsClampSeventyPercentOfTheWindow) {
    const std::pair<double, double> cases[] = {{700, 560}, {1200, 840}, {2000, 1120}, {300, 560}};
    for (const auto& [width, max] : cases) {
        const DialogConstraints limits = AppTheme::dialogConstraintsFor(width);
        EXPECT_EQ(limits.maxWidth, max) << width;
        EXPECT_EQ(limits.minWidth, 400);
    }
}

TEST(RadiusScale, ScaledRadiusFollowsTheAppliedScale) {
    AppTheme::apply(AppTheme::lightTheme(1.0, 0.0));
    EXPECT_EQ(scaledRadius(nullptr, 16), 0.0);
    AppTheme::apply(AppTheme::lightTheme(1.0, 1.5));
    EXPECT_EQ(scaledRadius(nullptr, 16), 24.0);
    AppTheme::apply(AppTheme::lightTheme());
    EXPECT_EQ(scaledRadius(nullptr, 16), 16.0);
    EXPECT_EQ(RadiusScaleTheme::of(), 1.0);
    const RadiusScaleTheme a{1.0};
    const RadiusScaleTheme b{2.0};
    EXPECT_EQ(a.lerp(&b, 0.25).scale, 1.25);
    EXPECT_EQ(a.lerp(nullptr, 0.5).scale, 1.0);
}

TEST(ColorText, HexToColorTakesSixDigitsWithOrWithoutHashInEitherCase) {
    EXPECT_EQ(hexToColor(QStringLiteral("#C40F68"))->rgba(), 0xFFC40F68u);
    EXPECT_EQ(hexToColor(QStringLiteral("c40f68"))->rgba(), 0xFFC40F68u);
    EXPECT_EQ(hexToColor(QStringLiteral("##c40F68"))->rgba(), 0xFFC40F68u);
    for (const char* bad : {"#FFF", "#FFC40F68", "#GG0F68", "", "12 456"})
        EXPECT_FALSE(hexToColor(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(hexToColor(std::nullopt));
}

TEST(ColorText, ColorToHexDropsTheOpacity) {
    EXPECT_EQ(colorToHex(QColor::fromRgba(0xFFC40F68)), QStringLiteral("#C40F68"));
    EXPECT_EQ(colorToHex(QColor::fromRgba(0x80C40F68)), QStringLiteral("#C40F68"));
}

TEST(AppColors, AccentOnLiftsDarkThemeAccentsAndKeepsLightOnes) {
    const QColor signal = QColor::fromRgba(0xFFC40F68);
    EXPECT_EQ(AppColors::accentOn(signal, Brightness::light), signal);
    const QColor lifted = AppColors::accentOn(signal, Brightness::dark).toHsl();
    EXPECT_NEAR(lifted.lightnessF(), 0.62, 0.01);
    EXPECT_LE(lifted.hslSaturationF(), 0.601);
    EXPECT_NEAR(lifted.hslHueF(), signal.toHsl().hslHueF(), 0.01);
    EXPECT_NEAR(AppGlass::tintFill(signal, Brightness::dark).alphaF(), 0.18, 0.005);
    EXPECT_NEAR(AppGlass::tintFill(signal, Brightness::light).alphaF(), 0.10, 0.005);
}

}  // namespace
}  // namespace hm

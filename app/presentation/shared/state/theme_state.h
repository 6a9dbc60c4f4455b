#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <optional>

#include "core/state/notifier_provider.h"

namespace hm {

// The user's appearance choice, stored by position: 0 system, 1 light, 2 dark.
enum class AppThemeMode { system, light, dark };
// The toolkit's mode that follows from it, kept beside it for the root view.
enum class ToolkitThemeMode { system, light, dark };

struct ThemeStateChange {
    std::optional<AppThemeMode> mode{};
    std::optional<ToolkitThemeMode> themeMode{};
    std::optional<QColor> seedColor{};
    bool clearSeedColor = false;
    std::optional<double> fontScale{};
    std::optional<double> paddingScale{};
    std::optional<double> radiusScale{};
};

struct ThemeState {
    AppThemeMode mode = AppThemeMode::system;
    ToolkitThemeMode themeMode = ToolkitThemeMode::system;
    std::optional<QColor> seedColor{};
    double fontScale = 1.0;
    double paddingScale = 1.0;
    double radiusScale = 1.0;

    ThemeState copyWith(const ThemeStateChange& change) const;
    bool operator==(const ThemeState&) const = default;
};

ToolkitThemeMode toolkitModeFor(AppThemeMode mode);

// The application's appearance, kept in the preferences store ("theme_mode", "theme_seed_color",
// "theme_font_scale", "theme_padding_scale", "theme_radius_scale"). Setters write first and publish after
// the write, so a failed write leaves the state as it was and reaches the caller.
class AppThemeNotifier : public state::Notifier<ThemeState> {
public:
    ThemeState build(state::Ref& ref) override;

    // Reads the stored choice once before the first frame; any failure leaves the default appearance.
    static QCoro::Task<> preloadTheme();
    static std::optional<ThemeState> preloadedState();
    static void resetPreloadForTesting();

    QCoro::Task<> setThemeMode(AppThemeMode mode);
    QCoro::Task<> setSeedColor(std::optional<QColor> color);
    QCoro::Task<> setFontScale(double scale);
    QCoro::Task<> setPaddingScale(double scale);
    QCoro::Task<> setRadiusScale(double scale);

    static constexpr const char* kModeKey = "theme_mode";
    static constexpr const char* kSeedKey = "theme_seed_color";
    static constexpr const char* kFontScaleKey = "theme_font_scale";
    static constexpr const char* kPaddingScaleKey = "theme_padding_scale";
    static constexpr const char* kRadiusScaleKey = "theme_radius_scale";
};

extern const state::NotifierProvider<AppThemeNotifier> appThemeProvider;

}  // namespace hm

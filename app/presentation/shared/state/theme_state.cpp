#include "presentation/shared/state/theme_state.h"

#include <chrono>
#include <stdexcept>

#include "core/storage/preferences.h"
#include "core/storage/store_error.h"
#include "presentation/shared/state/preference_write.h"
#include "presentation/theme/color_text.h"

namespace hm {
namespace {

std::optional<ThemeState>& preloaded() {
    static std::optional<ThemeState> state;
    return state;
}

// A stored number; an absent key is `fallback`, anything that is not a number is a failure.
double storedScale(const Preferences& prefs, const char* key) {
    const QVariant value = prefs.value(QString::fromLatin1(key));
    if (!value.isValid()) return 1.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) throw std::invalid_argument(std::string("Not a number under ") + key);
    return number;
}

}  // namespace

ToolkitThemeMode toolkitModeFor(AppThemeMode mode) {
    switch (mode) {
        case AppThemeMode::light:
            return ToolkitThemeMode::light;
        case AppThemeMode::dark:
            return ToolkitThemeMode::dark;
        case AppThemeMode::system:
            break;
    }
    return ToolkitThemeMode::system;
}

ThemeState ThemeState::copyWith(const ThemeStateChange& change) const {
    ThemeState next = *this;
    if (change.mode) next.mode = *change.mode;
    if (change.themeMode) next.themeMode = *change.themeMode;
    if (change.clearSeedColor)
        next.seedColor.reset();
    else if (change.seedColor)
        next.seedColor = change.seedColor;
    if (change.fontScale) next.fontScale = *change.fontScale;
    if (change.paddingScale) next.paddingScale = *change.paddingScale;
    if (change.radiusScale) next.radiusScale = *change.radiusScale;
    return next;
}

const state::NotifierProvider<AppThemeNotifier> appThemeProvider(state::ProviderOptions{
    QStringLiteral("appThemeProvider"), true});

ThemeState AppThemeNotifier::build(state::Ref&) {
    return preloaded().value_or(ThemeState{});
}

QCoro::Task<> AppThemeNotifier::preloadTheme() {
    ThemeState result;
    try {
        auto prefs = co_await Preferences::open(std::chrono::seconds(2));
        const QVariant storedMode = prefs->value(QString::fromLatin1(kModeKey));
        int position = 0;
        if (storedMode.isValid()) {
            bool ok = false;
            position = storedMode.toInt(&ok);
            if (!ok || position < 0 || position > 2) throw std::out_of_range("theme_mode out of range");
        }
        result.mode = static_cast<AppThemeMode>(position);
        result.themeMode = toolkitModeFor(result.mode);
        const QVariant seed = prefs->value(QString::fromLatin1(kSeedKey));
        if (seed.isValid()) result.seedColor = hexToColor(seed.toString());
        result.fontScale = storedScale(*prefs, kFontScaleKey);
        result.paddingScale = storedScale(*prefs, kPaddingScaleKey);
        result.radiusScale = storedScale(*prefs, kRadiusScaleKey);
    } catch (...) {
        // A corrupt key, an unreadable store or the time-out: the whole run starts from the design's look.
        result = ThemeState{};
    }
    preloaded() = result;
}

std::optional<ThemeState> AppThemeNotifier::preloadedState() {
    return preloaded();
}

void AppThemeNotifier::resetPreloadForTesting() {
    preloaded().reset();
}

QCoro::Task<> AppThemeNotifier::setThemeMode(AppThemeMode mode) {
    if (state().mode == mode) co_return;
    writePreference(QString::fromLatin1(kModeKey), static_cast<int>(mode));
    setState(state().copyWith({.mode = mode, .themeMode = toolkitModeFor(mode)}));
}

QCoro::Task<> AppThemeNotifier::setSeedColor(std::optional<QColor> color) {
    const auto& current = state().seedColor;
    if (current.has_value() == color.has_value() && (!color || current->rgba() == color->rgba())) co_return;
    writePreference(QString::fromLatin1(kSeedKey), color ? QVariant(colorToHex(*color)) : QVariant());
    setState(color ? state().copyWith({.seedColor = color}) : state().copyWith({.clearSeedColor = true}));
}

QCoro::Task<> AppThemeNotifier::setFontScale(double scale) {
    if (state().fontScale == scale) co_return;
    writePreference(QString::fromLatin1(kFontScaleKey), scale);
    setState(state().copyWith({.fontScale = scale}));
}

QCoro::Task<> AppThemeNotifier::setPaddingScale(double scale) {
    if (state().paddingScale == scale) co_return;
    writePreference(QString::fromLatin1(kPaddingScaleKey), scale);
    setState(state().copyWith({.paddingScale = scale}));
}

QCoro::Task<> AppThemeNotifier::setRadiusScale(double scale) {
    if (state().radiusScale == scale) co_return;
    writePreference(QString::fromLatin1(kRadiusScaleKey), scale);
    setState(state().copyWith({.radiusScale = scale}));
}

}  // namespace hm

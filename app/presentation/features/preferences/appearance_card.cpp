// The Appearance card of the preferences screen: theme, side menu, job table columns, accent colour and the
// three size scales. The accent and the scales apply on this computer at once and then follow the user
// through the backend copy; the theme mode waits for the backend.
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "core/state/provider_container.h"
#include "presentation/common/cards/settings_card.h"
#include "presentation/common/colors/color_swatch_tile.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/preferences/appearance_choices.h"
#include "presentation/features/preferences/color_palette_picker.h"
#include "presentation/features/preferences/preference_tiles.h"
#include "presentation/features/preferences/preferences_screen.h"
#include "presentation/features/preferences/scale_slider.h"
#include "presentation/features/preferences/theme_preview_card.h"
#include "presentation/shared/state/dashboard_preferences_state.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;
using AppearanceChoices = QList<std::pair<QString, QString>>;

QString themeLabel(const QString& value) {
    if (value == QStringLiteral("light")) return uiText(&L::themeLight, "Light");
    if (value == QStringLiteral("dark")) return uiText(&L::themeDark, "Dark");
    return uiText(&L::themeSystem, "System");
}

char16_t themeIcon(const QString& value) {
    if (value == QStringLiteral("light")) return Glyph::lightMode;
    if (value == QStringLiteral("dark")) return Glyph::darkMode;
    return Glyph::brightnessAuto;
}

}  // namespace

QWidget* PreferencesScreen::appearanceCard() {
    const UserSettings s = *container_.read(userSettingsProvider).valueOrNull();
    auto notifier = container_.notifier(userSettingsProvider);
    QList<QWidget*> tiles;
    tiles.append(
        preferenceNavTile(themeIcon(s.theme), uiText(&L::theme, "Theme"), themeLabel(s.theme), [=, this] {
            AppearanceChoices options;
            for (const char* value : {"system", "light", "dark"})
                options.append({QString::fromLatin1(value), themeLabel(QString::fromLatin1(value))});
            choose(uiText(&L::theme, "Theme"), options, s.theme, [this, notifier](const QString& value) {
                return [this, notifier, value]() -> QCoro::Task<bool> {
                    const bool accepted = co_await notifier->updateTheme(value);
                    // The look changes only once the backend kept the choice.
                    if (accepted) {
                        const AppThemeMode mode = value == QStringLiteral("light")  ? AppThemeMode::light
                                                  : value == QStringLiteral("dark") ? AppThemeMode::dark
                                                                                    : AppThemeMode::system;
                        co_await container_.notifier(appThemeProvider)->setThemeMode(mode);
                    }
                    co_return accepted;
                };
            });
        }));
    const bool monochrome = container_.read(dashboardPreferencesProvider).sidebarMonochrome;
    tiles.append(preferenceSwitchTile(
        Glyph::viewSidebar, uiText(&L::monochromeSidebar, "Single colour side menu"),
        uiText(&L::monochromeSidebarDescription,
               "Drops each menu item's own colour and paints them all the same."),
        monochrome, true,
        [this](bool on) { container_.notifier(dashboardPreferencesProvider)->setSidebarMonochrome(on); }));
    SettingsNavTileOptions columns;
    columns.icon = Glyph::viewColumn;
    columns.title = uiText(&L::customizeProjectColumns, "Customize columns");
    columns.subtitle = uiText(&L::customizeProjectColumnsSubtitle, "Show/hide and reorder job table columns");
    columns.route = QStringLiteral("/settings/project-table-columns");
    columns.scope = SettingsScope::personal;
    tiles.append(new SettingsNavTile(std::move(columns)));
    tiles.append(accentBlock());
    const ThemeState theme = container_.read(appThemeProvider);
    const QString standard = uiText(&L::fontSizeDefault, "Default");
    tiles.append(new ScaleSlider(
        Glyph::formatSize,
        {{0.85, uiText(&L::fontSizeSmall, "Small")},
         {1.0, standard},
         {1.15, uiText(&L::fontSizeLarge, "Large")},
         {1.3, uiText(&L::fontSizeExtraLarge, "Extra Large")}},
        [this](double value) { applyScale(&AppThemeNotifier::setFontScale, "font_scale", value); },
        uiText(&L::fontSizeSetting, "Font Size"), theme.fontScale));
    tiles.append(new ScaleSlider(
        Glyph::densityMedium,
        {{0.75, uiText(&L::densityCompact, "Compact")},
         {1.0, standard},
         {1.25, uiText(&L::densityComfortable, "Comfortable")}},
        [this](double value) { applyScale(&AppThemeNotifier::setPaddingScale, "padding_scale", value); },
        uiText(&L::uiDensity, "UI Density"), theme.paddingScale));
    tiles.append(new ScaleSlider(
        Glyph::roundedCorner,
        {{0.0, uiText(&L::radiusSharp, "Sharp")},
         {0.5, uiText(&L::radiusSubtle, "Subtle")},
         {1.0, standard},
         {1.5, uiText(&L::radiusRounded, "Rounded")},
         {2.5, uiText(&L::radiusPill, "Pill")}},
        [this](double value) { applyScale(&AppThemeNotifier::setRadiusScale, "radius_scale", value); },
        uiText(&L::borderRadius, "Border Radius"), theme.radiusScale));
    return new SettingsCard(uiText(&L::appearance, "Appearance"), Glyph::palette, tiles,
                            SettingsScope::personal);
}

void PreferencesScreen::applyScale(QCoro::Task<> (AppThemeNotifier::*setter)(double), const char* key,
                                   double value) {
    // The new size shows at once; the backend copy follows and a refusal does not undo it here.
    auto theme = container_.notifier(appThemeProvider);
    ((*theme).*setter)(value);
    const std::optional<Json> custom = customThemeForScale(container_.read(appThemeProvider), key, value);
    auto notifier = container_.notifier(userSettingsProvider);
    runSave([notifier, custom] { return notifier->updateCustomTheme(custom); });
}

QString PreferencesScreen::presetLabel(const QString& id) {
    if (id == QStringLiteral("default")) return uiText(&L::fontSizeDefault, "Default");
    if (id == QStringLiteral("warm_earth")) return uiText(&L::presetWarmEarth, "Warm Earth");
    if (id == QStringLiteral("forest_green")) return uiText(&L::presetForestGreen, "Forest");
    if (id == QStringLiteral("ocean")) return uiText(&L::presetOcean, "Ocean");
    if (id == QStringLiteral("sunset")) return uiText(&L::presetSunset, "Sunset");
    if (id == QStringLiteral("slate")) return uiText(&L::presetSlate, "Slate");
    return id;
}

void PreferencesScreen::applyAccent(const QColor& chosen) {
    const bool builtIn = chosen.rgba() == kBuiltInAccent;
    auto theme = container_.notifier(appThemeProvider);
    // The new look shows at once; the backend copy follows and a refusal does not undo it here.
    theme->setSeedColor(builtIn ? std::nullopt : std::optional<QColor>(chosen));
    const std::optional<Json> custom = customThemeForAccent(chosen, container_.read(appThemeProvider));
    auto notifier = container_.notifier(userSettingsProvider);
    runSave([notifier, custom] { return notifier->updateCustomTheme(custom); });
}

QWidget* PreferencesScreen::accentBlock() {
    const ThemeState theme = container_.read(appThemeProvider);
    const QRgb shown = theme.seedColor ? theme.seedColor->rgba() : kBuiltInAccent;
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto* heading = new QLabel(uiText(&L::themeColor, "Theme Color"));
    styleLabel(heading, TextRole::titleSmall);
    layout->addWidget(heading);
    layout->addWidget(new ThemePreviewCard(QColor::fromRgba(shown)));
    layout->addSpacing(8);
    auto* presetsLabel = new QLabel(uiText(&L::presets, "Presets"));
    styleLabel(presetsLabel, TextRole::labelMedium);
    layout->addWidget(presetsLabel);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(8);
    for (const ThemePresetChoice& preset : themePresets()) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(4);
        ColorSwatchTile::Options options;
        options.color = QColor::fromRgba(preset.color);
        options.isSelected = preset.color == shown;
        options.shape = ColorSwatchTile::Shape::circle;
        options.onTap = [this, color = preset.color] { applyAccent(QColor::fromRgba(color)); };
        cell->addWidget(new ColorSwatchTile(options), 0, Qt::AlignHCenter);
        auto* label = new QLabel(presetLabel(preset.id));
        styleLabel(label, TextRole::labelSmall, {}, preset.color == shown ? QFont::Bold : QFont::Normal);
        cell->addWidget(label, 0, Qt::AlignHCenter);
        strip->addLayout(cell);
    }
    strip->addStretch(1);
    layout->addLayout(strip);
    auto* moreLabel = new QLabel(uiText(&L::moreColors, "More colors"));
    styleLabel(moreLabel, TextRole::labelMedium);
    layout->addSpacing(8);
    layout->addWidget(moreLabel);
    layout->addWidget(
        new ColorPalettePicker(QColor::fromRgba(shown), [this](const QColor& color) { applyAccent(color); }));
    return block;
}

}  // namespace hm

#include "presentation/features/preferences/preference_tiles.h"

#include <QHBoxLayout>

#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/settings/settings_nav_tile.h"

namespace hm {

QWidget* preferenceNavTile(char16_t icon, const QString& title, const QString& subtitle,
                           std::function<void()> onTap) {
    SettingsNavTileOptions options;
    options.icon = icon;
    options.title = title;
    options.subtitle = subtitle;
    options.onTap = std::move(onTap);
    options.scope = SettingsScope::personal;
    return new SettingsNavTile(std::move(options));
}

QWidget* preferenceSwitchTile(char16_t icon, const QString& title, const QString& subtitle, bool on,
                              bool enabled, std::function<void(bool)> onToggle, QWidget* afterTitle) {
    auto* toggle = new ToggleSwitch;
    toggle->setChecked(on);
    toggle->setEnabled(enabled);
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, [onToggle](bool value) { onToggle(value); });
    SettingsNavTileOptions options;
    options.icon = icon;
    options.title = title;
    options.subtitle = subtitle;
    options.trailing = toggle;
    options.scope = SettingsScope::personal;
    auto* tile = new SettingsNavTile(std::move(options));
    if (!afterTitle) return tile;
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    rowLayout->addWidget(tile, 1);
    rowLayout->addWidget(afterTitle);
    return row;
}

}  // namespace hm

#include "presentation/features/settings/settings_group_panel.h"

#include <QVBoxLayout>

#include "presentation/common/cards/subsection_header.h"
#include "presentation/common/layout/column_grid.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/settings/settings_nav_tile.h"

namespace hm {
namespace {
constexpr int kTileHeight = 78;
}  // namespace

int SettingsGroupPanel::columnsFor(int width) {
    if (width >= 1500) return 5;
    if (width >= 1200) return 4;
    if (width >= 900) return 3;
    if (width >= 600) return 2;
    return 1;
}

SettingsGroupPanel::SettingsGroupPanel(const std::vector<SettingsEntry>& entries, QWidget* header,
                                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsGroupPanel"));
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (header) {
        header->setContentsMargins(16, 12, 16, 0);
        column->addWidget(header);
    }
    QList<QWidget*> tiles;
    for (const SettingsEntry& entry : entries) {
        SettingsNavTileOptions options;
        options.icon = entry.icon;
        options.title = entry.title;
        options.subtitle = entry.subtitle;
        options.enabled = entry.enabled;
        options.locked = entry.locked;
        options.route = entry.route;
        options.scope = entry.scope;
        options.onTap = entry.action;
        auto* tile = new SettingsNavTile(std::move(options));
        // Room for a title that wraps to its second line next to a scope chip; the grid's rows do not grow.
        tile->setMinimumHeight(kTileHeight);
        tiles.append(tile);
    }
    auto* grid = new ColumnGrid(tiles, &SettingsGroupPanel::columnsFor, 0, 0);
    column->addWidget(grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GlassPanel(inner, QMargins(0, 4, 0, 4)));
}

SettingsGroupPanel* SettingsGroupPanel::forGroup(const SettingsGroup& group, QWidget* parent) {
    QWidget* header = nullptr;
    if (!group.title.isEmpty()) {
        SubsectionHeaderOptions options;
        options.title = group.title;
        options.icon = group.icon;
        if (group.scope) options.trailing = new SettingsScopeChip(*group.scope);
        header = new SubsectionHeader(std::move(options));
    }
    return new SettingsGroupPanel(group.entries, header, parent);
}

}  // namespace hm

#pragma once

#include <QString>
#include <QToolButton>
#include <functional>

#include "presentation/shared/state/screen_view_preferences.h"

class QMenu;

namespace hm {

// What the board's narrow-window menu marks and badges.
struct KanbanMoreMenuState {
    ProjectViewMode mode = ProjectViewMode::kanban;
    bool filtersOpen = false;
    bool hasActiveFilters = false;
    bool showCancelled = false;
    bool wipLimitsEnabled = false;
};

// The board's bar actions folded into one menu for windows too narrow for their separate buttons: the three
// view modes, the filter bar, cancelled stages, the WIP-limit sheet and the refresh. Each entry is handed to
// the screen by its value ("view_kanban", "view_list", "view_table", "filters", "cancelled", "wip",
// "refresh"); the menu itself changes nothing.
class KanbanMoreMenu : public QToolButton {
public:
    KanbanMoreMenu(std::function<void(const QString& value)> choose, QWidget* parent = nullptr);

    void setState(const KanbanMoreMenuState& state);
    const KanbanMoreMenuState& state() const { return state_; }
    // The dot on the button: active filters or WIP limits switched on.
    bool badged() const { return state_.hasActiveFilters || state_.wipLimitsEnabled; }
    QMenu* entries() const { return menu_; }

private:
    void rebuild();

    std::function<void(const QString&)> choose_;
    KanbanMoreMenuState state_;
    QMenu* menu_;
};

}  // namespace hm

#include "presentation/features/projects_board/projects_board_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/projects_board/projects_kanban_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerProjectsBoardScreens() {
    ScreenRegistry::add(QStringLiteral("ProjectsKanbanScreen"), [](const ScreenRequest&) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new ProjectsKanbanScreen(*container, ProjectsKanbanHooks::shell(*container));
    });
}

}  // namespace hm

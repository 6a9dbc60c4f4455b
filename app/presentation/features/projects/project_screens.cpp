#include "presentation/features/projects/project_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/job_map/job_map_screen.h"
#include "presentation/features/projects/projects_list_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerProjectsScreens() {
    ScreenRegistry::add(QStringLiteral("ProjectsListScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        const QString clientId = request.text(QStringLiteral("clientId"));
        return new ProjectsListScreen(*container,
                                      clientId.isEmpty() ? std::nullopt : std::optional<QString>(clientId),
                                      ProjectsListHooks::shell(*container));
    });
    ScreenRegistry::add(QStringLiteral("JobMapScreen"), [](const ScreenRequest&) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        return new JobMapScreen(*container, [](const QString& location) {
            if (shellTargetRouter().push) shellTargetRouter().push(location);
        });
    });
}

}  // namespace hm

#include "presentation/features/project_form/project_form_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/project_form/project_form_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerProjectFormScreens() {
    ScreenRegistry::add(QStringLiteral("ProjectFormScreen"), [](const ScreenRequest& request) -> QWidget* {
        ProjectFormInputs inputs;
        if (request.has(QStringLiteral("clientId")))
            inputs.clientId = request.text(QStringLiteral("clientId"));
        if (request.has(QStringLiteral("accountId")))
            inputs.accountId = request.text(QStringLiteral("accountId"));
        inputs.skipNextSteps = request.flag(QStringLiteral("skipNextSteps"));
        return new ProjectFormScreen(*AppMain::container(), std::move(inputs));
    });
}

QWidget* projectEditForm(const Project& project, QWidget* parent) {
    ProjectFormInputs inputs;
    inputs.project = project;
    inputs.skipNextSteps = true;
    return new ProjectFormScreen(*AppMain::container(), std::move(inputs), {}, parent);
}

}  // namespace hm

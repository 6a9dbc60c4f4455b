#include "presentation/features/project_estimate/project_estimate_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/project_estimate/project_estimate_detail_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerProjectEstimateScreens() {
    ScreenRegistry::add(
        QStringLiteral("ProjectEstimateDetailScreen"), [](const ScreenRequest& request) -> QWidget* {
            state::ProviderContainer* container = AppMain::container();
            if (!container) return new QWidget;
            std::optional<QString> jobId;
            if (const QString* text = std::any_cast<QString>(&request.extra)) jobId = *text;
            return new ProjectEstimateDetailScreen(*container, request.text(QStringLiteral("id")), jobId);
        });
}

}  // namespace hm

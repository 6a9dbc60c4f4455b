#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "data/models/project/project.h"
#include "data/models/project/project_summary.h"
#include "presentation/features/project_detail/project_detail_actions.h"

namespace hm {

// Everything a card of the job page is built from; made again on every build of the page.
struct ProjectCardContext {
    state::ProviderContainer* container = nullptr;
    Project project;
    std::optional<ProjectSummary> summary;  // none while the bundle is not loaded
    std::vector<JsonValue> quotes;
    ProjectActionScope scope;
    // Runs a stage move chosen on the strip.
    std::function<void(QString key, QString stageName, std::optional<StageAutomationOptions>)> moveStage;
    // Switches the page to one of the job's tabs by name.
    std::function<void(const QString&)> switchTab;
};

}  // namespace hm

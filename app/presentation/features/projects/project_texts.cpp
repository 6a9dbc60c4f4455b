#include "presentation/features/projects/project_texts.h"

#include <utility>

#include "data/json/enum_table.h"
#include "data/models/project/project.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

using Getter = QString (AppLocalizations::*)() const;

// Every label key a job's stage can name, built-in stages and built-in board slugs alike.
QString stageText(std::string_view key) {
    static const std::pair<std::string_view, Getter> getters[] = {
        {"projectStageLead", &AppLocalizations::projectStageLead},
        {"projectStageDesign", &AppLocalizations::projectStageDesign},
        {"projectStageQuoted", &AppLocalizations::projectStageQuoted},
        {"projectStageApproved", &AppLocalizations::projectStageApproved},
        {"projectStageScheduled", &AppLocalizations::projectStageScheduled},
        {"projectStageReadyToStart", &AppLocalizations::projectStageReadyToStart},
        {"projectStageProduction", &AppLocalizations::projectStageProduction},
        {"projectStageInstallation", &AppLocalizations::projectStageInstallation},
        {"projectStageWorkCompleted", &AppLocalizations::projectStageWorkCompleted},
        {"closed", &AppLocalizations::closed},
        {"projectStageWarranty", &AppLocalizations::projectStageWarranty},
        {"requisitionStatusCancelled", &AppLocalizations::requisitionStatusCancelled},
        {"projectStageLost", &AppLocalizations::projectStageLost},
    };
    const AppLocalizations& texts = uiTexts();
    for (const auto& [name, getter] : getters)
        if (name == key) return (texts.*getter)();
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

}  // namespace

ProjectTexts projectTexts() {
    ProjectTexts texts;
    texts.label = stageText;
    texts.translateProjectType = [](const QString& name, bool isSystem) {
        return uiTexts().translateProjectType(name, isSystem);
    };
    return texts;
}

QString projectStageLabel(ProjectStage stage) {
    return stageText(enumLabelKey(stage));
}

QString kanbanStageDisplayName(const KanbanStage& stage) {
    const std::string_view key = stage.builtInLabelKey();
    return key.empty() ? stage.name : stageText(key);
}

QString projectListStageName(const Project& project) {
    if (project.kanbanStage) return kanbanStageDisplayName(*project.kanbanStage);
    if (project.stageLabel) return *project.stageLabel;
    return enumNameText(project.stage);
}

}  // namespace hm

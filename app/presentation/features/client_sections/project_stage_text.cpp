#include "presentation/features/client_sections/project_stage_text.h"

#include <string_view>

#include "data/models/project/project.h"
#include "data/models/project/project_extensions.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

namespace {

// The catalogue texts of the stage label keys the job records name.
QString stageLabel(std::string_view key) {
    using L = AppLocalizations;
    struct Entry {
        std::string_view key;
        QString (L::*getter)() const;
        const char* english;
    };
    static constexpr Entry kEntries[] = {
        {"projectStageLead", &L::projectStageLead, "Lead"},
        {"projectStageDesign", &L::projectStageDesign, "Design"},
        {"projectStageQuoted", &L::projectStageQuoted, "Quoted"},
        {"projectStageApproved", &L::projectStageApproved, "Approved"},
        {"projectStageScheduled", &L::projectStageScheduled, "Scheduled"},
        {"projectStageReadyToStart", &L::projectStageReadyToStart, "Ready to Start"},
        {"projectStageProduction", &L::projectStageProduction, "Production"},
        {"projectStageInstallation", &L::projectStageInstallation, "Installation"},
        {"projectStageWorkCompleted", &L::projectStageWorkCompleted, "Work Completed"},
        {"closed", &L::closed, "Closed"},
        {"projectStageWarranty", &L::projectStageWarranty, "Warranty"},
        {"requisitionStatusCancelled", &L::requisitionStatusCancelled, "Cancelled"},
        {"projectStageLost", &L::projectStageLost, "Lost"},
    };
    for (const Entry& entry : kEntries) {
        if (entry.key == key) return uiText(entry.getter, entry.english);
    }
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

}  // namespace

QString projectStageText(const Project& project) {
    ProjectTexts texts;
    texts.label = [](std::string_view key) { return stageLabel(key); };
    return stageDisplayName(project, texts);
}

}  // namespace hm

#pragma once

#include <QList>
#include <optional>
#include <vector>

#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"
#include "data/models/project/project_enums.h"

namespace hm {

// Where one job stands among the company's stages, worked out again on every build of the strip.
struct StageStripModel {
    QList<KanbanStage> stripStages;      // active, not cancelled, by sort order
    std::optional<KanbanStage> current;  // looked up among every stage
    int currentIndex = -1;               // among the strip stages
    int percent = 0;
    double fraction = 0;
    QList<KanbanStage> allowedTargets;  // by sort order; cancelled stages may be targets

    bool isAllowed(const QString& stageId) const;
    // The "Move" menu: a current stage that is neither final nor cancelled and somewhere to go.
    bool showsMoveMenu() const;
};

// On the job page an absent or empty transition list allows every active stage but the current one
// (the board allows none on an empty list).
StageStripModel stageStripModel(const QList<KanbanStage>& stages, const Project& project);
// The strip's scroll position that puts chip `index` in the middle of a viewport.
int stageStripCentredOffset(int index, int viewportWidth, int maximum);

// The built-in pipeline for companies whose stages could not be read.
struct LegacyStageStrip {
    static const std::vector<ProjectStage>& stages();  // lead .. completed
    int currentIndex = -1;                             // -1 for cancelled and lost
    int percent = 0;
    std::vector<ProjectStage> moves;  // empty when completed or cancelled
};
LegacyStageStrip legacyStageStrip(ProjectStage stage);

}  // namespace hm

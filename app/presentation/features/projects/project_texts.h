#pragma once

#include <QString>
#include <string_view>

#include "data/models/project/kanban_stage.h"
#include "data/models/project/project_enums.h"
#include "data/models/project/project_extensions.h"

namespace hm {

// The user's language for a job's titles and stage names: the built-in stage names (also those of the
// company's board stages that keep a built-in slug) and the system job types.
ProjectTexts projectTexts();
// The fixed stage's name in the user's language.
QString projectStageLabel(ProjectStage stage);
// A board stage's name in the user's language: built-in slugs translated, the company's own names as given.
QString kanbanStageDisplayName(const KanbanStage& stage);
// The stage name a job list shows: the board stage's own name (built-in slugs translated), else the
// job's "stage_label", else the raw stage value as the backend sent it.
QString projectListStageName(const Project& project);

}  // namespace hm

#pragma once

#include <QList>
#include <QString>

#include "core/time/date_time.h"
#include "data/models/project/project.h"
#include "data/state/crm/kanban_filters_state.h"

namespace hm {

// One column of the board by the company's own stages: its key is the stage slug (or, for a card without
// a board stage, the name of its fixed stage).
struct KanbanColumn {
    QString key;
    QList<Project> cards;
    bool operator==(const KanbanColumn&) const = default;
};
// Columns in the order in which their first card shows up in the job list.
using KanbanColumns = QList<KanbanColumn>;

struct ProjectStageColumn {
    ProjectStage stage = ProjectStage::lead;
    QList<Project> projects;
    bool operator==(const ProjectStageColumn&) const = default;
};
// Every fixed stage in pipeline order; cancelled only when cancelled jobs are shown.
using ProjectStageColumns = QList<ProjectStageColumn>;

// The board's read models, computed on the client from the cached job list. `now` stands in for a missing
// creation time.
bool passesKanbanFilters(const Project& project, const KanbanFilters& filters);
// Negative when a sorts before b, with the filters' key and direction.
int compareKanbanCards(const Project& a, const Project& b, const KanbanFilters& filters, const DateTime& now);
// One card per phase (a job without phases is one card): the phase's board stage and deadline, else the
// job's.
QList<Project> expandPhaseCards(const Project& project);
KanbanColumns groupByKanbanStage(const QList<Project>& projects, const KanbanFilters& filters,
                                 const DateTime& now);
ProjectStageColumns groupByProjectStage(const QList<Project>& projects, const KanbanFilters& filters,
                                        const DateTime& now);

}  // namespace hm

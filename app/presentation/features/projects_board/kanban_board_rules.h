#pragma once

#include <QList>
#include <optional>

#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"

namespace hm {

// A column's work-in-progress limit as it applies now.
struct KanbanWipStatus {
    std::optional<qint64> limit;  // only while the limit is active
    bool overLimit = false;
    bool limitReached = false;
};

KanbanWipStatus kanbanWipStatus(const KanbanStage& stage, qint64 count, bool wipLimitsEnabled);

// The jobs a column shows: its base list (the overlay's when the overlay has the column) without the jobs
// leaving it, under the jobs arriving in it, which stand on top.
QList<Project> effectiveColumnProjects(const KanbanStage& stage, const QList<Project>& given,
                                       const std::optional<OptimisticKanbanState>& overlay,
                                       const PendingKanbanMoveList& pending);

// Whether a card dragged over the column may land there: it needs a board stage, another stage than the
// column's, room under the limit, and a current stage of this board that allows the column.
bool kanbanDropAccepted(const Project& job, const KanbanStage& column, const QList<KanbanStage>& boardStages,
                        bool limitReached);

}  // namespace hm

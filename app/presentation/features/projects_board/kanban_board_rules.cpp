#include "presentation/features/projects_board/kanban_board_rules.h"

#include <algorithm>

namespace hm {

KanbanWipStatus kanbanWipStatus(const KanbanStage& stage, qint64 count, bool wipLimitsEnabled) {
    KanbanWipStatus status;
    if (!wipLimitsEnabled || !stage.wipLimit || *stage.wipLimit < 1) return status;
    status.limit = stage.wipLimit;
    status.overLimit = count > *stage.wipLimit;
    status.limitReached = count >= *stage.wipLimit;
    return status;
}

QList<Project> effectiveColumnProjects(const KanbanStage& stage, const QList<Project>& given,
                                       const std::optional<OptimisticKanbanState>& overlay,
                                       const PendingKanbanMoveList& pending) {
    const KanbanColumn* replaced = overlay ? overlay->column(stage.slug) : nullptr;
    const QList<Project>& base = replaced ? replaced->cards : given;
    QList<Project> remaining;
    for (const Project& job : base) {
        const PendingProjectMove* move = findPendingMove(pending, job.id);
        if (move && move->fromStage.id == stage.id) continue;
        remaining.append(job);
    }
    QList<Project> arrivals;
    for (const PendingProjectMove& move : pending) {
        if (move.toStage.id != stage.id || move.fromStage.id == stage.id) continue;
        const bool present = std::any_of(remaining.begin(), remaining.end(),
                                         [&](const Project& job) { return job.id == move.projectId; });
        if (!present) arrivals.append(move.project);
    }
    return arrivals + remaining;
}

bool kanbanDropAccepted(const Project& job, const KanbanStage& column, const QList<KanbanStage>& boardStages,
                        bool limitReached) {
    if (!job.kanbanStage && !job.kanbanStageId) return false;
    const QString currentId = job.kanbanStage ? job.kanbanStage->id : *job.kanbanStageId;
    if (currentId == column.id) return false;
    if (limitReached) return false;
    for (const KanbanStage& stage : boardStages)
        if (stage.id == currentId) return stage.canMoveTo(column.id);
    return false;
}

}  // namespace hm

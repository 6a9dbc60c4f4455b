#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"
#include "data/models/project/stage_update_result.h"
#include "data/state/crm/kanban_columns.h"
#include "presentation/features/projects_board/stage_automation_options.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// What the move-stage dialog is opened with.
struct MoveStageRequest {
    KanbanStage stage;
    QString projectId;
    std::optional<QString> clientEmail;
    qint64 reservedPiecesCount = 0;
};

// What the board's writes need of the screen around them; tests replace each.
struct KanbanMoveHooks {
    // Whether the board is still on screen: messages and reloads are for a board someone looks at.
    std::function<bool()> shown;
    // Opens the move-stage dialog; none when it was dismissed.
    std::function<QCoro::Task<std::optional<StageAutomationOptions>>(MoveStageRequest)> askOptions;
    std::function<void(const QString&)> showError;
    // Shown without waiting for it to close.
    std::function<void(const std::vector<ActionResult>&)> showResults;
};

// The board's writes: stage moves, reorders and deletions. Each shows its expected result at once
// through the optimistic board, sends it, then confirms it and reloads in the background, or puts the
// board back, reloads it and tells the user. Settling the board always runs, even when the board was
// closed meanwhile, so no card stays marked as syncing and the board's polling never stays paused.
class KanbanMoveHelper {
public:
    KanbanMoveHelper(state::ProviderContainer& container, KanbanMoveHooks hooks);

    QCoro::Task<> moveKanbanProject(Project project, KanbanStage target,
                                    std::optional<int> atIndex = std::nullopt);
    // `newIndex` counts positions before the card is taken out of its column.
    QCoro::Task<> reorderKanbanProject(QString columnKey, int oldIndex, int newIndex);
    // True once deleted; a failure reaches the caller after the board was put back.
    QCoro::Task<bool> deleteKanbanProject(Project project);
    // Reloads the board's jobs and the stages; returns at once.
    void invalidateKanbanData();

    // The container and hooks every running write keeps, so a write outlives the screen that began it.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace hm

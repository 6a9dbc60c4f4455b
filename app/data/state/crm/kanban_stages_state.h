#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/future_provider.h"
#include "data/json/json_value.h"
#include "data/models/project/auto_action_type.h"
#include "data/models/project/kanban_stage.h"

namespace hm {

// The company's job stages (the board's columns) by ascending sort order: loaded on first read and kept
// for the whole run; every stage write, a company switch and a sign-out reload it.
extern const state::FutureProvider<QList<KanbanStage>> kanbanStagesListProvider;
// The stages in the trash, ordered the same way; dropped when nothing watches them.
extern const state::FutureProvider<QList<KanbanStage>> trashedKanbanStagesProvider;
// The catalogue of automatic actions a stage can run, in the backend's order; dropped when unwatched.
extern const state::FutureProvider<QList<AutoActionType>> autoActionTypesProvider;

// A new stage as the stage form gives it; no limit sends no "wip_limit".
struct NewKanbanStage {
    QString name;
    QString colorHex;
    QString iconName;
    bool isDefault = false;
    bool isFinal = false;
    bool isCancelled = false;
    std::optional<qint64> wipLimit;
};

// The values a stage edit changes; only those given are sent. `clearStageRole` sends a null role, over a
// given one.
struct KanbanStageUpdate {
    std::optional<QString> name;
    std::optional<QString> colorHex;
    std::optional<QString> iconName;
    std::optional<bool> isDefault;
    std::optional<bool> isFinal;
    std::optional<bool> isCancelled;
    std::optional<qint64> wipLimit;
    std::optional<QString> stageRole;
    bool clearStageRole = false;
    std::optional<bool> isVisibleOnBoard;
};

// Every stage write goes through here. Its value is always the stage list's. A successful write reloads
// the list (and so every view of the stages); a write the backend refuses or that never arrives reloads
// nothing and reports through its result, so the caller decides what to show. Failures other than those
// of the request reach the caller.
class KanbanStagesNotifier : public state::AsyncNotifier<QList<KanbanStage>> {
public:
    QCoro::Task<QList<KanbanStage>> build(state::Ref& ref) override;

    // The created stage, or none when the request failed.
    QCoro::Task<std::optional<KanbanStage>> createStage(NewKanbanStage stage);
    QCoro::Task<bool> updateStage(QString stageId, KanbanStageUpdate update);
    // None when the stage went to the trash; otherwise the text to show (the server's message when it
    // gave one).
    QCoro::Task<std::optional<QString>> deleteStage(QString stageId);
    // Also reloads the trash.
    QCoro::Task<bool> restoreStage(QString stageId);
    QCoro::Task<bool> reorderStages(QStringList stageIds);
    QCoro::Task<bool> resetToDefaults();
    // None allows moves to every stage; an empty list allows none.
    QCoro::Task<bool> updateStageTransitions(QString stageId, std::optional<QStringList> targetStageIds);
    QCoro::Task<bool> updateStageAutoActions(QString stageId, std::vector<JsonValue> actions);
};

extern const state::AsyncNotifierProvider<KanbanStagesNotifier> kanbanStagesProvider;

}  // namespace hm

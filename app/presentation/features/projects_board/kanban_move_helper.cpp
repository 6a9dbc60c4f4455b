#include "presentation/features/projects_board/kanban_move_helper.h"

#include <stdexcept>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "data/datasources/crm_datasource.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "data/state/crm/project_phases_state.h"
#include "data/state/crm/projects_state.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

struct KanbanMoveHelper::Shared {
    state::ProviderContainer& container;
    KanbanMoveHooks hooks;
    // A move settles even after the board closed, but never after the container itself is gone.
    std::weak_ptr<const void> containerLife = container.lifetime();

    bool alive() const { return !containerLife.expired() && !container.isDisposed(); }
    bool shown() const { return alive() && (!hooks.shown || hooks.shown()); }
    void error(const QString& message) const {
        if (shown() && hooks.showError) hooks.showError(message);
    }
    std::optional<KanbanColumns> serverBoard() const {
        const state::AsyncValue<KanbanColumns> board = container.read(projectsByKanbanStageProvider);
        if (!board.hasValue()) return std::nullopt;
        return board.value();
    }
    void revertMove(const QString& projectId, const std::optional<KanbanColumns>& snapshot) const {
        container.notifier(pendingKanbanMovesProvider)->removePendingMove(projectId);
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
    }
    void reload() const {
        if (!alive()) return;
        (void)invalidateProjectsKanbanCache(container, true);
        container.invalidate(kanbanStagesListProvider);
    }
};

namespace {

// Lines naming jobs and stages stay out of release logs.
void kanbanMoveTrace(const QString& line) {
#ifndef NDEBUG
    debugPrint(QStringLiteral("[KanbanMove] ") + line);
#else
    Q_UNUSED(line);
#endif
}

QCoro::Task<> syncKanbanInBackground(std::shared_ptr<KanbanMoveHelper::Shared> shared) {
    if (!shared->alive()) co_return;
    co_await invalidateProjectsKanbanCache(shared->container, true);
    if (shared->alive()) shared->container.notifier(optimisticKanbanProvider)->clearIfIdle();
}

std::optional<KanbanStage> currentStageOf(const Project& project, const QList<KanbanStage>& stages) {
    if (project.kanbanStage) return project.kanbanStage;
    const QString legacy = enumNameText(project.stage);
    for (const KanbanStage& stage : stages)
        if (stage.slug == legacy) return stage;
    return std::nullopt;
}

QCoro::Task<> movePhaseCard(std::shared_ptr<KanbanMoveHelper::Shared> shared, Project project,
                            KanbanStage target) {
    try {
        co_await shared->container.notifier(projectPhaseActionsProvider)
            ->move(project.id, project.activePhase->id, target.id);
    } catch (const std::exception& failure) {
        kanbanMoveTrace(QStringLiteral("ERROR moving phase: ") + friendlyErrorMessage(failure));
        shared->error(uiTexts().errorMovingProjectReason(friendlyErrorMessage(failure)));
    }
}

}  // namespace

KanbanMoveHelper::KanbanMoveHelper(state::ProviderContainer& container, KanbanMoveHooks hooks)
    : shared_(std::make_shared<Shared>(Shared{container, std::move(hooks)})) {}

void KanbanMoveHelper::invalidateKanbanData() {
    shared_->reload();
}

QCoro::Task<> KanbanMoveHelper::moveKanbanProject(Project project, KanbanStage target,
                                                  std::optional<int> atIndex) {
    const std::shared_ptr<Shared> shared = shared_;
    state::ProviderContainer& container = shared->container;
    if (target.slug == QLatin1String("_orphaned")) co_return;
    if (project.activePhase) {
        co_await movePhaseCard(shared, std::move(project), std::move(target));
        co_return;
    }
    const state::AsyncValue<QList<KanbanStage>> stages = container.read(kanbanStagesListProvider);
    const std::optional<KanbanStage> current =
        currentStageOf(project, stages.hasValue() ? stages.value() : QList<KanbanStage>{});
    if (!current) {
        kanbanMoveTrace(QStringLiteral("no current stage for job %1").arg(project.id));
        shared->error(uiTexts().errorMovingProject());
        co_return;
    }
    if (current->id == target.id || current->slug == target.slug) co_return;
    if (!current->canMoveTo(target.id)) {
        kanbanMoveTrace(QStringLiteral("refused %1 -> %2 (allowed: %3)")
                            .arg(current->slug, target.slug,
                                 current->allowedTransitions.value_or(QStringList{}).join(',')));
        shared->error(uiTexts().cannotMoveProjectFromTo(current->name, target.name));
        co_return;
    }
    kanbanMoveTrace(QStringLiteral("job %1: %2 -> %3").arg(project.id, current->slug, target.slug));

    const std::optional<KanbanColumns> snapshot =
        container.notifier(optimisticKanbanProvider)->snapshotProjectsByStage();
    container.notifier(optimisticKanbanProvider)
        ->moveProject(project, current->slug, target.slug, atIndex, shared->serverBoard(), target);
    container.notifier(pendingKanbanMovesProvider)->addPendingMove({project.id, project, *current, target});

    std::optional<StageAutomationOptions> options;
    if (shared->hooks.askOptions) {
        MoveStageRequest request{target, project.id, project.client ? project.client->email : std::nullopt,
                                 target.isCancelled ? project.reservedPiecesCount : 0};
        options = co_await shared->hooks.askOptions(std::move(request));
    }
    if (!shared->alive()) co_return;
    if (!options) {
        shared->revertMove(project.id, snapshot);
        co_return;
    }

    std::exception_ptr failure;
    try {
        const auto repository = container.read(crmRepositoryProvider());
        const StageMoveOptions flags = stageMoveOptionsFrom(*options);
        // Two statements rather than one conditional: GCC 12 destroys a co_await result of a conditional
        // expression twice.
        StageUpdateResult result;
        if (atIndex)
            result = co_await repository->reorderProject(project.id, *atIndex, target.slug, flags);
        else
            result = co_await container.notifier(projectsProvider)
                         ->updateProjectStage(project.id, target.slug, flags);
        if (shared->shown() && shared->hooks.showResults && result.hasResults())
            shared->hooks.showResults(result.actionResults);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!shared->alive()) co_return;
    if (failure) {
        kanbanMoveTrace(QStringLiteral("ERROR moving project: ") + friendlyErrorMessage(failure));
        shared->revertMove(project.id, snapshot);
        if (shared->shown()) {
            shared->reload();
            shared->error(uiTexts().errorMovingProjectReason(friendlyErrorMessage(failure)));
        }
        co_return;
    }
    container.notifier(pendingKanbanMovesProvider)->removePendingMove(project.id);
    container.notifier(optimisticKanbanProvider)->markSynced(kanbanCardKey(project));
    (void)syncKanbanInBackground(shared);
}

QCoro::Task<> KanbanMoveHelper::reorderKanbanProject(QString columnKey, int oldIndex, int newIndex) {
    const std::shared_ptr<Shared> shared = shared_;
    state::ProviderContainer& container = shared->container;
    const std::optional<KanbanColumns> server = shared->serverBoard();
    QList<Project> list;
    const std::optional<OptimisticKanbanState> overlay = container.read(optimisticKanbanProvider);
    if (overlay && overlay->column(columnKey)) {
        list = overlay->column(columnKey)->cards;
    } else if (server) {
        for (const KanbanColumn& column : *server)
            if (column.key == columnKey) list = column.cards;
    }
    if (oldIndex < 0 || oldIndex >= list.size()) co_return;
    const Project project = list.at(oldIndex);
    const std::optional<KanbanColumns> snapshot =
        container.notifier(optimisticKanbanProvider)->snapshotProjectsByStage();
    container.notifier(optimisticKanbanProvider)->reorderProject(columnKey, oldIndex, newIndex, server);
    const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
    std::exception_ptr failure;
    try {
        co_await container.read(crmRepositoryProvider())->reorderProject(project.id, target);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!shared->alive()) co_return;
    if (failure) {
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
        if (shared->shown()) {
            shared->reload();
            shared->error(uiTexts().errorMovingProjectReason(friendlyErrorMessage(failure)));
        }
        co_return;
    }
    container.notifier(optimisticKanbanProvider)->markSynced(kanbanCardKey(project));
    (void)syncKanbanInBackground(shared);
}

QCoro::Task<bool> KanbanMoveHelper::deleteKanbanProject(Project project) {
    const std::shared_ptr<Shared> shared = shared_;
    state::ProviderContainer& container = shared->container;
    const std::optional<KanbanColumns> snapshot =
        container.notifier(optimisticKanbanProvider)->snapshotProjectsByStage();
    container.notifier(optimisticKanbanProvider)->removeProject(project.id, shared->serverBoard());
    const bool deleted = co_await container.notifier(projectsProvider)->deleteProject(project.id);
    if (!shared->alive()) co_return deleted;
    if (!deleted) {
        container.notifier(optimisticKanbanProvider)->restoreProjectsByStage(snapshot);
        if (shared->shown()) shared->reload();
        throw std::runtime_error("deleteProject returned false");
    }
    container.notifier(optimisticKanbanProvider)->markSynced(project.id);
    (void)syncKanbanInBackground(shared);
    co_return true;
}

}  // namespace hm

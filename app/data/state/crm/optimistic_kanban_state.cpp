#include "data/state/crm/optimistic_kanban_state.h"

#include <algorithm>

#include "core/utils/user_scoped_state.h"
#include "data/json/enum_table.h"

namespace hm {

namespace {

KanbanColumn& boardColumnFor(KanbanColumns& columns, const QString& key) {
    auto found = std::find_if(columns.begin(), columns.end(),
                              [&](const KanbanColumn& column) { return column.key == key; });
    if (found != columns.end()) return *found;
    columns.append(KanbanColumn{key, {}});
    return columns.last();
}

// The job as it will read once in the target stage; every other field (order, label, days) stays.
Project movedIntoStage(Project project, const QString& toSlug, const KanbanStage& target) {
    if (const std::optional<ProjectStage> legacy = enumFromName<ProjectStage>(toSlug.toStdString()))
        project.stage = *legacy;
    project.kanbanStageId = target.id;
    project.kanbanStage = target;
    return project;
}

}  // namespace

QString kanbanCardKey(const Project& project) {
    if (project.activePhase) return project.id + QLatin1Char(':') + project.activePhase->id;
    return project.id;
}

const KanbanColumn* OptimisticKanbanState::column(const QString& key) const {
    for (const KanbanColumn& entry : projectsByStage)
        if (entry.key == key) return &entry;
    return nullptr;
}

std::optional<OptimisticKanbanState> OptimisticKanban::build(state::Ref&) {
    return std::nullopt;
}

std::optional<OptimisticKanbanState> OptimisticKanban::ensured(
    const std::optional<KanbanColumns>& fallback) const {
    if (hasState() && state()) return state();
    if (fallback) return OptimisticKanbanState{*fallback, {}};
    return std::nullopt;
}

void OptimisticKanban::moveProject(const Project& project, const QString& fromKey, const QString& toSlug,
                                   std::optional<int> atIndex, const std::optional<KanbanColumns>& fallback,
                                   const KanbanStage& target) {
    std::optional<OptimisticKanbanState> next = ensured(fallback);
    if (!next) return;
    const QString key = kanbanCardKey(project);
    for (KanbanColumn& column : next->projectsByStage) {
        if (column.key != fromKey) continue;
        column.cards.removeIf([&](const Project& card) { return kanbanCardKey(card) == key; });
    }
    KanbanColumn& targetColumn = boardColumnFor(next->projectsByStage, toSlug);
    const Project moved = movedIntoStage(project, toSlug, target);
    // A drop without a place, or past the end, puts the card on top, where the user looks for it.
    if (atIndex && *atIndex >= 0 && *atIndex < targetColumn.cards.size())
        targetColumn.cards.insert(*atIndex, moved);
    else
        targetColumn.cards.prepend(moved);
    next->syncingKeys.insert(key);
    setState(std::move(next));
}

void OptimisticKanban::reorderProject(const QString& key, int oldIndex, int newIndex,
                                      const std::optional<KanbanColumns>& fallback) {
    std::optional<OptimisticKanbanState> next = ensured(fallback);
    if (!next) return;
    auto column = std::find_if(next->projectsByStage.begin(), next->projectsByStage.end(),
                               [&](const KanbanColumn& entry) { return entry.key == key; });
    if (column == next->projectsByStage.end() || oldIndex < 0 || oldIndex >= column->cards.size()) {
        setState(std::move(next));
        return;
    }
    const Project moved = column->cards.takeAt(oldIndex);
    const int target =
        std::clamp(oldIndex < newIndex ? newIndex - 1 : newIndex, 0, static_cast<int>(column->cards.size()));
    column->cards.insert(target, moved);
    next->syncingKeys.insert(kanbanCardKey(moved));
    setState(std::move(next));
}

void OptimisticKanban::removeProject(const QString& projectId, const std::optional<KanbanColumns>& fallback) {
    std::optional<OptimisticKanbanState> next = ensured(fallback);
    if (!next) return;
    for (KanbanColumn& column : next->projectsByStage)
        column.cards.removeIf([&](const Project& card) { return card.id == projectId; });
    next->syncingKeys.insert(projectId);
    setState(std::move(next));
}

void OptimisticKanban::markSynced(const QString& cardKey) {
    if (!hasState() || !state()) return;
    OptimisticKanbanState next = *state();
    next.syncingKeys.remove(cardKey);
    setState(std::move(next));
}

std::optional<KanbanColumns> OptimisticKanban::snapshotProjectsByStage() const {
    if (!hasState() || !state()) return std::nullopt;
    return state()->projectsByStage;
}

void OptimisticKanban::restoreProjectsByStage(const std::optional<KanbanColumns>& snapshot) {
    if (!snapshot) {
        setState(std::nullopt);
        return;
    }
    setState(OptimisticKanbanState{*snapshot, {}});
}

void OptimisticKanban::clearIfIdle() {
    if (!hasState() || !state() || state()->syncingKeys.isEmpty()) setState(std::nullopt);
}

void OptimisticKanban::clear() {
    setState(std::nullopt);
}

const state::NotifierProvider<OptimisticKanban> optimisticKanbanProvider(state::ProviderOptions{
    QStringLiteral("optimisticKanbanProvider"), false});

namespace {
const UserScopedRegistration optimisticKanbanRegistration(optimisticKanbanProvider);
}  // namespace

}  // namespace hm

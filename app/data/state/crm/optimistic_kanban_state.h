#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/project/kanban_stage.h"
#include "data/state/crm/kanban_columns.h"

namespace hm {

// A card's identity on the board: the job id, or the job id, ":" and the phase id for a phase card.
QString kanbanCardKey(const Project& project);

// The board as the user expects it after changes the backend has not confirmed yet. Columns listed here
// replace the server's; `syncingKeys` are the card keys (job ids for deletions) still waiting.
struct OptimisticKanbanState {
    KanbanColumns projectsByStage;
    QSet<QString> syncingKeys;

    const KanbanColumn* column(const QString& key) const;
    bool operator==(const OptimisticKanbanState&) const = default;
};

// The optimistic board: none shows the server's board. Each change starts from the fallback board when
// there is no state yet, and does nothing when there is neither.
class OptimisticKanban : public state::Notifier<std::optional<OptimisticKanbanState>> {
public:
    std::optional<OptimisticKanbanState> build(state::Ref& ref) override;

    // Out of `fromKey` and into the target's column: at `atIndex` when it lies inside the list, else on top.
    void moveProject(const Project& project, const QString& fromKey, const QString& toSlug,
                     std::optional<int> atIndex, const std::optional<KanbanColumns>& fallback,
                     const KanbanStage& target);
    // `newIndex` counts positions before the card is taken out.
    void reorderProject(const QString& key, int oldIndex, int newIndex,
                        const std::optional<KanbanColumns>& fallback);
    // Every card of the job, phase cards included.
    void removeProject(const QString& projectId, const std::optional<KanbanColumns>& fallback);
    void markSynced(const QString& cardKey);
    std::optional<KanbanColumns> snapshotProjectsByStage() const;
    void restoreProjectsByStage(const std::optional<KanbanColumns>& snapshot);
    // Drops the state once nothing waits for the backend.
    void clearIfIdle();
    void clear();

private:
    // The current state, or one made from the fallback; none when there is neither.
    std::optional<OptimisticKanbanState> ensured(const std::optional<KanbanColumns>& fallback) const;
};

// Kept for the whole run; a company switch or sign-out empties it.
extern const state::NotifierProvider<OptimisticKanban> optimisticKanbanProvider;

}  // namespace hm

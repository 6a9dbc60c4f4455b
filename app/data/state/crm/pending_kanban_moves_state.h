#pragma once

#include <QList>
#include <QString>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/project/project.h"

namespace hm {

// A stage move sent (or about to be) and not yet answered.
struct PendingProjectMove {
    QString projectId;
    Project project;  // as it was when the move began
    KanbanStage fromStage;
    KanbanStage toStage;
    bool operator==(const PendingProjectMove&) const = default;
};

// The waiting moves in the order they began, at most one per job.
using PendingKanbanMoveList = QList<PendingProjectMove>;

class PendingKanbanMoves : public state::Notifier<PendingKanbanMoveList> {
public:
    PendingKanbanMoveList build(state::Ref& ref) override;

    // Replaces an earlier move of the same job.
    void addPendingMove(const PendingProjectMove& move);
    void removePendingMove(const QString& projectId);
    void clear();
};

const PendingProjectMove* findPendingMove(const PendingKanbanMoveList& moves, const QString& projectId);

// Kept for the whole run; a company switch or sign-out empties it.
extern const state::NotifierProvider<PendingKanbanMoves> pendingKanbanMovesProvider;

}  // namespace hm

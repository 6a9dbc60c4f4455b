#include "data/state/crm/pending_kanban_moves_state.h"

#include "core/utils/user_scoped_state.h"

namespace hm {

const PendingProjectMove* findPendingMove(const PendingKanbanMoveList& moves, const QString& projectId) {
    for (const PendingProjectMove& move : moves)
        if (move.projectId == projectId) return &move;
    return nullptr;
}

PendingKanbanMoveList PendingKanbanMoves::build(state::Ref&) {
    return {};
}

void PendingKanbanMoves::addPendingMove(const PendingProjectMove& move) {
    PendingKanbanMoveList next = state();
    next.removeIf([&](const PendingProjectMove& entry) { return entry.projectId == move.projectId; });
    next.append(move);
    setState(std::move(next));
}

void PendingKanbanMoves::removePendingMove(const QString& projectId) {
    PendingKanbanMoveList next = state();
    next.removeIf([&](const PendingProjectMove& entry) { return entry.projectId == projectId; });
    setState(std::move(next));
}

void PendingKanbanMoves::clear() {
    setState({});
}

const state::NotifierProvider<PendingKanbanMoves> pendingKanbanMovesProvider(state::ProviderOptions{
    QStringLiteral("pendingKanbanMovesProvider"), false});

namespace {
const UserScopedRegistration pendingKanbanMovesRegistration(pendingKanbanMovesProvider);
}  // namespace

}  // namespace hm

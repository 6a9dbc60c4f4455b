#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/state/provider_container.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"

namespace hm {
namespace {

Project boardJob(const QString& id, const QString& phaseId = {}) {
    Project project;
    project.id = id;
    if (!phaseId.isEmpty()) {
        ProjectPhase phase;
        phase.id = phaseId;
        project.activePhase = phase;
    }
    return project;
}

KanbanStage overlayStage(const QString& id, const QString& slug) {
    KanbanStage stage;
    stage.id = id;
    stage.slug = slug;
    stage.name = slug;
    return stage;
}

KanbanColumns boardOf(std::initializer_list<std::pair<const char*, QStringList>> columns) {
    KanbanColumns board;
    for (const auto& [key, ids] : columns) {
        KanbanColumn column{QString::fromLatin1(key), {}};
        for (const QString& id : ids) column.cards.append(boardJob(id));
        board.append(column);
    }
    return board;
}

QStringList idsIn(const std::optional<OptimisticKanbanState>& state, const QString& key) {
    QStringList ids;
    if (!state) return ids;
    if (const KanbanColumn* column = state->column(key))
        for (const Project& project : column->cards) ids << kanbanCardKey(project);
    return ids;
}

class OptimisticKanbanTest : public ::testing::Test {
protected:
    void TearDown() override { container.dispose(); }
    std::optional<OptimisticKanbanState> current() { return container.read(optimisticKanbanProvider); }
    std::shared_ptr<OptimisticKanban> board() { return container.notifier(optimisticKanbanProvider); }
    state::ProviderContainer container;
};

TEST_F(OptimisticKanbanTest, ChangesWithoutStateOrFallbackLeaveNone) {
    board()->moveProject(boardJob("p1"), "lead", "quoted", std::nullopt, std::nullopt,
                         overlayStage("s2", "quoted"));
    board()->reorderProject("lead", 0, 1, std::nullopt);
    board()->removeProject("p1", std::nullopt);
    board()->markSynced("p1");
    EXPECT_FALSE(current().has_value());
    EXPECT_FALSE(board()->snapshotProjectsByStage().has_value());
}

TEST_F(OptimisticKanbanTest, MovesPlaceTheCardByIndexOrOnTop) {
    const struct {
        const char* name;
        std::optional<int> atIndex;
        const char* target;
        QStringList expectedTarget;
    } cases[] = {
        {"no index goes on top", std::nullopt, "quoted", {"p1", "q1", "q2"}},
        {"index inside the list", 1, "quoted", {"q1", "p1", "q2"}},
        {"index at the length goes on top", 2, "quoted", {"p1", "q1", "q2"}},
        {"a missing column is created", std::nullopt, "approved", {"p1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board()->clear();
        const KanbanColumns server = boardOf({{"lead", {"p1", "p2"}}, {"quoted", {"q1", "q2"}}});
        board()->moveProject(boardJob("p1"), "lead", c.target, c.atIndex, server,
                             overlayStage("s-target", c.target));
        EXPECT_EQ(idsIn(current(), "lead"), QStringList{"p2"});
        EXPECT_EQ(idsIn(current(), c.target), c.expectedTarget);
        EXPECT_EQ(current()->syncingKeys, QSet<QString>{"p1"});
        const Project& moved = current()->column(c.target)->cards.at(c.expectedTarget.indexOf("p1"));
        EXPECT_EQ(moved.kanbanStageId, std::optional<QString>("s-target"));
    }
    // A slug that names a legacy stage moves the legacy stage along; the server's list stays untouched.
    board()->clear();
    board()->moveProject(boardJob("p2"), "lead", "approved", std::nullopt, boardOf({{"lead", {"p2"}}}),
                         overlayStage("s3", "approved"));
    EXPECT_EQ(current()->column("approved")->cards.front().stage, ProjectStage::approved);
}

TEST_F(OptimisticKanbanTest, ReorderCountsTheNewPlaceBeforeTheCardIsTakenOut) {
    const struct {
        int from;
        int to;
        QStringList expected;
        bool changes;
    } cases[] = {
        {1, 4, {"a", "c", "d", "b", "e"}, true},
        {0, 5, {"b", "c", "d", "e", "a"}, true},
        {4, 0, {"e", "a", "b", "c", "d"}, true},
        {7, 0, {"a", "b", "c", "d", "e"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        board()->clear();
        board()->reorderProject("lead", c.from, c.to, boardOf({{"lead", {"a", "b", "c", "d", "e"}}}));
        ASSERT_TRUE(current().has_value());
        EXPECT_EQ(idsIn(current(), "lead"), c.expected);
        EXPECT_EQ(current()->syncingKeys.size(), c.changes ? 1 : 0);
    }
}

TEST_F(OptimisticKanbanTest, RemovingASplitJobDropsEveryPhaseCard) {
    KanbanColumns server = boardOf({{"lead", {"p2"}}, {"quoted", {}}});
    server[0].cards.append(boardJob("p1", "ph1"));
    server[1].cards.append(boardJob("p1", "ph2"));
    board()->removeProject("p1", server);
    EXPECT_EQ(idsIn(current(), "lead"), QStringList{"p2"});
    EXPECT_TRUE(idsIn(current(), "quoted").isEmpty());
    EXPECT_EQ(current()->syncingKeys, QSet<QString>{"p1"});
}

TEST_F(OptimisticKanbanTest, SyncRestoreAndIdleClearing) {
    const KanbanColumns server = boardOf({{"lead", {"p1", "p2"}}});
    const std::optional<KanbanColumns> before = board()->snapshotProjectsByStage();
    board()->moveProject(boardJob("p1"), "lead", "quoted", std::nullopt, server,
                         overlayStage("s2", "quoted"));
    board()->clearIfIdle();
    ASSERT_TRUE(current().has_value()) << "a change still waiting keeps the overlay";
    board()->markSynced("p1");
    board()->clearIfIdle();
    EXPECT_FALSE(current().has_value());

    board()->moveProject(boardJob("p1"), "lead", "quoted", std::nullopt, server,
                         overlayStage("s2", "quoted"));
    board()->restoreProjectsByStage(server);
    EXPECT_EQ(idsIn(current(), "lead"), (QStringList{"p1", "p2"}));
    EXPECT_TRUE(current()->syncingKeys.isEmpty());
    board()->restoreProjectsByStage(before);
    EXPECT_FALSE(current().has_value());
}

TEST(PendingKanbanMovesTest, OneMovePerJobInTheOrderTheyBegan) {
    state::ProviderContainer container;
    auto moves = container.notifier(pendingKanbanMovesProvider);
    moves->addPendingMove({"p1", boardJob("p1"), overlayStage("s1", "lead"), overlayStage("s2", "quoted")});
    moves->addPendingMove({"p2", boardJob("p2"), overlayStage("s1", "lead"), overlayStage("s2", "quoted")});
    moves->addPendingMove({"p1", boardJob("p1"), overlayStage("s1", "lead"), overlayStage("s3", "won")});
    const PendingKanbanMoveList list = container.read(pendingKanbanMovesProvider);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.front().projectId, "p2");
    EXPECT_EQ(findPendingMove(list, "p1")->toStage.slug, "won");
    moves->removePendingMove("p2");
    EXPECT_EQ(findPendingMove(container.read(pendingKanbanMovesProvider), "p2"), nullptr);
    container.dispose();
}

}  // namespace
}  // namespace hm

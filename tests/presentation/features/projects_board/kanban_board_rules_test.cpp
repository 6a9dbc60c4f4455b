#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "presentation/features/projects_board/kanban_board_rules.h"

namespace hm {
namespace {

KanbanStage ruleStage(const QString& id, std::optional<QStringList> allowed = std::nullopt,
                      std::optional<qint64> limit = std::nullopt) {
    KanbanStage stage;
    stage.id = id;
    stage.slug = id;
    stage.name = id;
    stage.allowedTransitions = std::move(allowed);
    stage.wipLimit = limit;
    return stage;
}

Project ruleJob(const QString& id, const std::optional<KanbanStage>& stage) {
    Project job;
    job.id = id;
    job.kanbanStage = stage;
    if (stage) job.kanbanStageId = stage->id;
    return job;
}

QStringList ruleIds(const QList<Project>& jobs) {
    QStringList ids;
    for (const Project& job : jobs) ids << job.id;
    return ids;
}

TEST(KanbanBoardRulesTest, DropsFollowTheSourceStagesTransitionsAndTheLimit) {
    const KanbanStage lead = ruleStage("lead", QStringList{"quoted"});
    const KanbanStage quoted = ruleStage("quoted");
    const KanbanStage won = ruleStage("won");
    const KanbanStage hidden = ruleStage("hidden");
    const QList<KanbanStage> board{lead, quoted, won};
    const struct {
        const char* name;
        Project job;
        KanbanStage column;
        bool limitReached;
        bool accepted;
    } cases[] = {
        {"allowed target", ruleJob("p", lead), quoted, false, true},
        {"target not in the list", ruleJob("p", lead), won, false, false},
        {"no list allows every stage", ruleJob("p", quoted), lead, false, true},
        {"own column", ruleJob("p", quoted), quoted, false, false},
        {"limit reached", ruleJob("p", lead), quoted, true, false},
        {"no board stage", ruleJob("p", std::nullopt), quoted, false, false},
        {"stage not on this board", ruleJob("p", hidden), quoted, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kanbanDropAccepted(c.job, c.column, board, c.limitReached), c.accepted);
    }
}

TEST(KanbanBoardRulesTest, WipLimitsCountOnlyWhenSwitchedOnAndAboveZero) {
    const struct {
        std::optional<qint64> limit;
        bool enabled;
        qint64 count;
        bool active;
        bool reached;
        bool over;
    } cases[] = {
        {3, false, 9, false, false, false},
        {0, true, 9, false, false, false},
        {std::nullopt, true, 9, false, false, false},
        {3, true, 2, true, false, false},
        {3, true, 3, true, true, false},
        {3, true, 4, true, true, true},
    };
    for (const auto& c : cases) {
        const KanbanWipStatus status =
            kanbanWipStatus(ruleStage("s", std::nullopt, c.limit), c.count, c.enabled);
        EXPECT_EQ(status.limit.has_value(), c.active);
        EXPECT_EQ(status.limitReached, c.reached);
        EXPECT_EQ(status.overLimit, c.over);
    }
}

TEST(KanbanBoardRulesTest, ColumnsShowArrivalsOnTopAndHideDepartures) {
    const KanbanStage lead = ruleStage("lead");
    const KanbanStage quoted = ruleStage("quoted");
    const QList<Project> leadJobs{ruleJob("a", lead), ruleJob("b", lead)};
    const QList<Project> quotedJobs{ruleJob("q", quoted), ruleJob("b", quoted)};
    const PendingKanbanMoveList pending{{"a", ruleJob("a", lead), lead, quoted},
                                        {"b", ruleJob("b", lead), lead, quoted}};
    EXPECT_EQ(ruleIds(effectiveColumnProjects(lead, leadJobs, std::nullopt, pending)), QStringList{});
    EXPECT_EQ(ruleIds(effectiveColumnProjects(quoted, quotedJobs, std::nullopt, pending)),
              (QStringList{"a", "q", "b"}))
        << "a job already in the list shows once, at its place";

    OptimisticKanbanState overlay;
    overlay.projectsByStage.append(KanbanColumn{"quoted", {}});
    EXPECT_TRUE(effectiveColumnProjects(quoted, quotedJobs, overlay, {}).isEmpty())
        << "an overlay's empty column wins over the server's jobs";
    EXPECT_EQ(ruleIds(effectiveColumnProjects(lead, leadJobs, overlay, {})), (QStringList{"a", "b"}));
}

}  // namespace
}  // namespace hm

#include "data/state/crm/crm_state_fixture.h"

#include "data/state/crm/job_board_state.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "presentation/features/projects_board/kanban_move_helper.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject moveStage(const QString& id, const QString& slug, std::optional<QStringList> allowed) {
    QJsonObject stage = test::record(id, {{"slug", slug}, {"name", slug}});
    if (allowed) stage.insert("allowed_transitions", QJsonArray::fromStringList(*allowed));
    return stage;
}

QJsonObject moveJob(const QString& id, const QJsonObject& stage,
                    const QString& legacy = QStringLiteral("lead")) {
    QJsonObject job = test::record(id, {{"title", id}, {"stage", legacy}});
    if (!stage.isEmpty()) {
        job.insert("kanban_stage", stage);
        job.insert("kanban_stage_id", stage.value("id"));
    }
    return job;
}

KanbanStage movedStageRecord(const QJsonObject& object) {
    return KanbanStage::fromJson(Json::parse(QJsonDocument(object).toJson().toStdString()));
}

Project movedJobRecord(const QJsonObject& object) {
    return Project::fromJson(Json::parse(QJsonDocument(object).toJson().toStdString()));
}

class KanbanMoveHelperTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        lead = moveStage("s1", "lead", QStringList{"s2"});
        quoted = moveStage("s2", "quoted", std::nullopt);
        won = moveStage("s3", "won", std::nullopt);
        backend->on("GET", "/api/v1/kanban-stages",
                    Answer::json(QJsonObject{{"data", QJsonArray{lead, quoted, won}}}));
        backend->on(
            "GET", "/api/v1/projects",
            Answer::json(QJsonObject{{"data", QJsonArray{moveJob("p1", lead), moveJob("p2", lead)}}}));
        ASSERT_TRUE(settled(kanbanStagesListProvider).hasValue());
        ASSERT_TRUE(settled(projectsByKanbanStageProvider).hasValue());
        keep(optimisticKanbanProvider);
        keep(pendingKanbanMovesProvider);
        hooks.shown = [this] { return boardShown; };
        hooks.askOptions =
            [this](MoveStageRequest request) -> QCoro::Task<std::optional<StageAutomationOptions>> {
            asked << request.stage.slug;
            const std::optional<OptimisticKanbanState> overlay = container->read(optimisticKanbanProvider);
            duringDialog = overlay && overlay->column(request.stage.slug) &&
                           !overlay->column(request.stage.slug)->cards.isEmpty() &&
                           overlay->column(request.stage.slug)->cards.front().id == request.projectId &&
                           findPendingMove(container->read(pendingKanbanMovesProvider), request.projectId);
            if (closeBoardInDialog) boardShown = false;
            co_return dialogAnswer;
        };
        hooks.showError = [this](const QString& message) { errors << message; };
        hooks.showResults = [this](const std::vector<ActionResult>& results) {
            resultCount += int(results.size());
        };
    }

    QJsonObject lead, quoted, won;
    KanbanMoveHooks hooks;
    bool boardShown = true;
    bool closeBoardInDialog = false;
    bool duringDialog = false;
    std::optional<StageAutomationOptions> dialogAnswer;
    QStringList asked;
    QStringList errors;
    int resultCount = 0;
};

TEST_F(KanbanMoveHelperTest, MoveFlowSettlesTheBoardInEveryOutcome) {
    const QJsonObject moved{
        {"data", QJsonObject{{"project", moveJob("p1", quoted)},
                             {"action_results",
                              QJsonArray{QJsonObject{{"type", "send_email"}, {"status", "success"}}}}}}};
    StageAutomationOptions confirmed;
    confirmed.notifyClient = true;
    confirmed.additionalActions = JsonValue(Json::parse(R"([{"type":"notify_team","enabled":true}])"));
    const struct {
        const char* name;
        QJsonObject job;
        QJsonObject target;
        std::optional<StageAutomationOptions> answer;
        std::optional<Answer> backendAnswer;
        bool closeInDialog;
        bool opensDialog;
        int patches;
        QString error;
        int results;
    } cases[] = {
        {"unresolved stage", moveJob("p9", {}, "design"), quoted, confirmed, std::nullopt, false, false, 0,
         "Error moving job", 0},
        {"same stage", moveJob("p1", lead), lead, confirmed, std::nullopt, false, false, 0, {}, 0},
        {"refused transition", moveJob("p1", lead), won, confirmed, std::nullopt, false, false, 0,
         "Cannot move from lead to won", 0},
        {"dialog dismissed", moveJob("p1", lead), quoted, std::nullopt, std::nullopt, false, true, 0, {}, 0},
        {"confirmed", moveJob("p1", lead), quoted, confirmed, Answer::json(moved), false, true, 1, {}, 1},
        {"backend refuses", moveJob("p1", lead), quoted, confirmed, Answer::error(422, "Stage is locked"),
         false, true, 1, "Error moving job: Stage is locked", 0},
        {"board closed mid-request",
         moveJob("p1", lead),
         quoted,
         confirmed,
         Answer::json(moved).withDelay(100),
         true,
         true,
         1,
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        container->notifier(optimisticKanbanProvider)->clear();
        backend->clearRequests();
        if (c.backendAnswer) backend->on("PATCH", "/api/v1/projects/p1/stage", *c.backendAnswer);
        errors.clear();
        asked.clear();
        resultCount = 0;
        boardShown = true;
        duringDialog = false;
        closeBoardInDialog = c.closeInDialog;
        dialogAnswer = c.answer;
        KanbanMoveHelper helper(*container, hooks);
        EXPECT_FALSE(
            test::taskFailure(helper.moveKanbanProject(movedJobRecord(c.job), movedStageRecord(c.target))));
        EXPECT_EQ(asked.size(), c.opensDialog ? 1 : 0);
        EXPECT_EQ(duringDialog, c.opensDialog)
            << "the card shows in its target column while the dialog is open";
        EXPECT_EQ(requestCount("PATCH", "/api/v1/projects/p1/stage"), c.patches);
        EXPECT_EQ(errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error});
        EXPECT_EQ(resultCount, c.results);
        EXPECT_TRUE(container->read(pendingKanbanMovesProvider).isEmpty());
        const std::optional<OptimisticKanbanState> overlay = container->read(optimisticKanbanProvider);
        EXPECT_TRUE(!overlay || overlay->syncingKeys.isEmpty()) << "no card stays marked as syncing";
    }
    const QByteArray body = lastTo("PATCH", "/api/v1/projects/p1/stage").body;
    EXPECT_EQ(body,
              QByteArray(R"({"stage":"quoted","skip_client_notification":false,"skip_notify_team":true,)"
                         R"("skip_auto_scheduling":true,"skip_review_request":true,"skip_update_field":true,)"
                         R"("skip_send_contract":true,"skip_create_task":true,"skip_request_deposit":true,)"
                         R"("additional_actions":[{"type":"notify_team","enabled":true}]})"));
}

TEST_F(KanbanMoveHelperTest, DropWithAPlaceUsesTheReorderRouteWithTheStage) {
    backend->on("PATCH", "/api/v1/projects/p1/reorder",
                Answer::json(QJsonObject{{"data", QJsonObject{{"project", moveJob("p1", quoted)}}}}));
    dialogAnswer = StageAutomationOptions{};
    KanbanMoveHelper helper(*container, hooks);
    EXPECT_FALSE(test::taskFailure(
        helper.moveKanbanProject(movedJobRecord(moveJob("p1", lead)), movedStageRecord(quoted), 0)));
    EXPECT_EQ(lastTo("PATCH", "/api/v1/projects/p1/reorder").body.left(34),
              QByteArray(R"({"new_order":0,"stage":"quoted","s)"));
}

TEST_F(KanbanMoveHelperTest, ReorderSendsTheIndexCountedAfterTakingTheCardOut) {
    backend->on("PATCH", "/api/v1/projects/p1/reorder",
                Answer::json(QJsonObject{{"data", QJsonObject{{"project", moveJob("p1", lead)}}}}));
    KanbanMoveHelper helper(*container, hooks);
    EXPECT_FALSE(test::taskFailure(helper.reorderKanbanProject("lead", 5, 0)));
    EXPECT_EQ(requestCount("PATCH", "/api/v1/projects/p1/reorder"), 0)
        << "a place beyond the column sends nothing";
    EXPECT_FALSE(test::taskFailure(helper.reorderKanbanProject("lead", 0, 2)));
    EXPECT_EQ(lastTo("PATCH", "/api/v1/projects/p1/reorder").body, QByteArray(R"({"new_order":1})"));

    backend->on("PATCH", "/api/v1/projects/p2/reorder", Answer::error(500, "Server down"));
    container->notifier(optimisticKanbanProvider)->clear();
    EXPECT_FALSE(test::taskFailure(helper.reorderKanbanProject("lead", 1, 0)));
    EXPECT_EQ(errors, QStringList{"Error moving job: Server down"});
    EXPECT_FALSE(container->read(optimisticKanbanProvider).has_value()) << "the board is put back";
}

}  // namespace
}  // namespace hm

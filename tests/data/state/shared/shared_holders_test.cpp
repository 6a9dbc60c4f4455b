#include "../crm/crm_state_fixture.h"

#include <QCoro/QCoroTask>

#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/state/company/company_details_state.h"
#include "data/state/crm/kanban_stages_state.h"
#include "data/state/team/departments_state.h"
#include "data/state/team/team_members_state.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject member(const QString& id) {
    return {{"id", id}, {"user_id", "u" + id}, {"company_id", "co1"}, {"role", "member"}};
}

QJsonObject stage(const QString& id, int sortOrder) {
    return test::record(id, {{"sort_order", sortOrder}});
}

Answer stagesAnswer(const QJsonArray& stages) {
    return Answer::json(QJsonObject{{"data", stages}});
}

class SharedHoldersTest : public test::CrmStateTest {
protected:
    // The backend of the next test listens on the same port: reloads this test started must land here.
    void TearDown() override {
        QTest::qWait(200);
        CrmStateTest::TearDown();
    }
    // Lets every holder still watched ask again, as a sign-out or a company switch does.
    void resetIdentity() { invalidateAllUserProviders(*container); }
    bool askedTimes(const QByteArray& method, const QString& path, int times) {
        return QTest::qWaitFor([&] { return requestCount(method, path) == times; }, 5000);
    }
};

TEST_F(SharedHoldersTest, TeamMembersAreReadByCompanyAndAskedAgainAfterTheReset) {
    backend->on("GET", "/api/v1/companies/:id/team",
                Answer::json(QJsonObject{{"data", QJsonArray{member("1"), member("2")}}}));
    const auto team = settled(teamMembersProvider(QStringLiteral("co1")));
    ASSERT_TRUE(team.hasValue());
    ASSERT_EQ(team.value().size(), 2);
    EXPECT_EQ(team.value()[1].userId, "u2");
    EXPECT_EQ(requestCount("GET", "/api/v1/companies/co1/team"), 1);

    const auto none = settled(teamMembersProvider(QString()));
    EXPECT_TRUE(none.hasValue() && none.value().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(backend->requests().size(), 1) << "an empty id asks nothing";

    resetIdentity();
    EXPECT_TRUE(askedTimes("GET", "/api/v1/companies/co1/team", 2));
}

TEST_F(SharedHoldersTest, DepartmentsFollowTheResetAndAnUnreadableAnswerIsAnError) {
    backend->on("GET", "/api/v1/departments",
                Answer::json(QJsonObject{{"data", QJsonArray{test::record("d1"), test::record("d2")}}}));
    const auto departments = settled(departmentsProvider);
    ASSERT_TRUE(departments.hasValue());
    EXPECT_EQ(departments.value().size(), 2);
    resetIdentity();
    EXPECT_TRUE(askedTimes("GET", "/api/v1/departments", 2));

    backend->on("GET", "/api/v1/departments", Answer::json(QJsonObject{{"message", "ok"}}));
    container->invalidate(departmentsProvider);
    EXPECT_TRUE(askedTimes("GET", "/api/v1/departments", 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return container->read(departmentsProvider).hasError(); }, 5000));
}

TEST_F(SharedHoldersTest, CompanyDetailsAreKeptAndAbsentWhileLoadingOrFailed) {
    backend->on("GET", "/api/v1/companies/7",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", 7}, {"user_id", 1}, {"name", "Acme"}}}})
                    .withDelay(100));
    const auto holder = companyDetailsProvider(QStringLiteral("7"));
    EXPECT_FALSE(loadedCompanyDetails(container->read(holder)).has_value()) << "loading";
    const auto details = settled(holder);
    ASSERT_TRUE(loadedCompanyDetails(details).has_value());
    EXPECT_EQ(loadedCompanyDetails(details)->name, "Acme");

    resetIdentity();
    EXPECT_TRUE(askedTimes("GET", "/api/v1/companies/7", 2));

    backend->on("GET", "/api/v1/companies/7", Answer::error(500, QStringLiteral("down")));
    container->invalidate(holder);
    ASSERT_TRUE(askedTimes("GET", "/api/v1/companies/7", 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return container->read(holder).hasError(); }, 5000));
    EXPECT_FALSE(loadedCompanyDetails(container->read(holder)).has_value()) << "failed";

    // An id that is not a number never reaches a path.
    const qsizetype asked = backend->requests().size();
    const auto odd = settled(companyDetailsProvider(QStringLiteral("7/../x")));
    EXPECT_TRUE(odd.hasError());
    QTest::qWait(50);
    EXPECT_EQ(backend->requests().size(), asked);
}

TEST_F(SharedHoldersTest, CompanyDetailsOutliveTheirWatchers) {
    backend->on("GET", "/api/v1/companies/7",
                Answer::json(QJsonObject{{"id", 7}, {"user_id", 1}, {"name", "Acme"}}));
    {
        auto watch = container->listen(companyDetailsProvider(QStringLiteral("7")), [](const auto&) {});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return container->read(companyDetailsProvider(QStringLiteral("7"))).hasValue(); }, 5000));
        watch.close();
    }
    QTest::qWait(50);
    EXPECT_TRUE(container->read(companyDetailsProvider(QStringLiteral("7"))).hasValue());
    EXPECT_EQ(requestCount("GET", "/api/v1/companies/7"), 1);
}

TEST_F(SharedHoldersTest, StagesAreSortedAndTheNotifierMirrorsTheList) {
    backend->on("GET", "/api/v1/kanban-stages", stagesAnswer({stage("c", 3), stage("a", 1), stage("b", 2)}));
    const auto list = settled(kanbanStagesListProvider);
    ASSERT_TRUE(list.hasValue());
    QStringList ids;
    for (const KanbanStage& s : list.value()) ids << s.id;
    EXPECT_EQ(ids, QStringList({"a", "b", "c"}));
    const auto mirrored = settled(kanbanStagesProvider);
    ASSERT_TRUE(mirrored.hasValue());
    EXPECT_EQ(mirrored.value(), list.value());
    EXPECT_EQ(requestCount("GET", "/api/v1/kanban-stages"), 1);

    backend->on("GET", "/api/v1/kanban-stages", stagesAnswer({stage("z", 0)}));
    resetIdentity();
    ASSERT_TRUE(askedTimes("GET", "/api/v1/kanban-stages", 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto now = container->read(kanbanStagesProvider);
            return !now.isLoading() && now.hasValue() && now.value().size() == 1;
        },
        5000));
}

TEST_F(SharedHoldersTest, StageWritesSendOnlyWhatIsGivenAndReloadTheListOnSuccess) {
    backend->on("GET", "/api/v1/kanban-stages", stagesAnswer({stage("a", 1)}));
    backend->on("GET", "/api/v1/kanban-stages/trashed", stagesAnswer({}));
    backend->on("PATCH", "/api/v1/kanban-stages/:id", Answer::json(QJsonObject{{"success", true}}));
    backend->on("POST", "/api/v1/kanban-stages", Answer::json(QJsonObject{{"data", stage("n", 9)}}));
    backend->on("POST", "/api/v1/kanban-stages/reorder", Answer::json(QJsonObject{{"success", true}}));
    backend->on("POST", "/api/v1/kanban-stages/reset-defaults", Answer::json(QJsonObject{{"success", true}}));
    backend->on("POST", "/api/v1/kanban-stages/:id/restore", Answer::json(QJsonObject{{"success", true}}));
    (void)settled(kanbanStagesListProvider);
    (void)settled(trashedKanbanStagesProvider);
    keep(kanbanStagesProvider);
    const auto stages = container->notifier(kanbanStagesProvider);

    KanbanStageUpdate roleCleared;
    roleCleared.name = QStringLiteral("Won");
    roleCleared.stageRole = QStringLiteral("won");
    roleCleared.clearStageRole = true;
    roleCleared.isVisibleOnBoard = false;
    std::vector<JsonValue> actions{JsonValue(Json::parse(R"({"type": "notify_team", "enabled": true})"))};
    struct Case {
        const char* what;
        std::function<QCoro::Task<bool>()> write;
        QByteArray method;
        QString path;
        const char* body;  // the exact JSON sent; nullptr: no body
    };
    const QList<Case> cases{
        {"update with nothing", [&] { return stages->updateStage("a", {}); }, "PATCH",
         "/api/v1/kanban-stages/a", "{}"},
        {"role cleared wins", [&] { return stages->updateStage("a", roleCleared); }, "PATCH",
         "/api/v1/kanban-stages/a", R"({"name":"Won","stage_role":null,"is_visible_on_board":false})"},
        {"every stage allowed", [&] { return stages->updateStageTransitions("a", std::nullopt); }, "PATCH",
         "/api/v1/kanban-stages/a", R"({"allowed_transitions":null})"},
        {"no stage allowed", [&] { return stages->updateStageTransitions("a", QStringList()); }, "PATCH",
         "/api/v1/kanban-stages/a", R"({"allowed_transitions":[]})"},
        {"reorder",
         [&] {
             return stages->reorderStages({"b", "a"});
         },
         "POST", "/api/v1/kanban-stages/reorder", R"({"stage_ids":["b","a"]})"},
        {"reset", [&] { return stages->resetToDefaults(); }, "POST", "/api/v1/kanban-stages/reset-defaults",
         nullptr},
        {"auto actions", [&] { return stages->updateStageAutoActions("a", actions); }, "PATCH",
         "/api/v1/kanban-stages/a", R"({"auto_actions":[{"type":"notify_team","enabled":true}]})"},
        {"restore", [&] { return stages->restoreStage("a"); }, "POST", "/api/v1/kanban-stages/a/restore",
         nullptr},
    };
    for (const Case& c : cases) {
        backend->clearRequests();
        EXPECT_TRUE(QCoro::waitFor(c.write())) << c.what;
        const test::RecordedRequest sent = lastTo(c.method, c.path);
        EXPECT_EQ(sent.path, c.path) << c.what;
        if (c.body) {
            EXPECT_EQ(Json::parse(sent.body.toStdString()), Json::parse(c.body)) << c.what;
        } else {
            EXPECT_TRUE(sent.body.isEmpty()) << c.what;
        }
        EXPECT_TRUE(askedTimes("GET", "/api/v1/kanban-stages", 1)) << c.what << " reloads the list";
    }
    EXPECT_EQ(requestCount("GET", "/api/v1/kanban-stages/trashed"), 1) << "restore reloads the trash too";

    backend->clearRequests();
    NewKanbanStage fresh;
    fresh.name = QStringLiteral("New");
    fresh.colorHex = QStringLiteral("#112233");
    fresh.iconName = QStringLiteral("star");
    const std::optional<KanbanStage> created = QCoro::waitFor(stages->createStage(fresh));
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->id, "n");
    EXPECT_EQ(Json::parse(lastTo("POST", "/api/v1/kanban-stages").body.toStdString()),
              Json::parse(R"({"name":"New","color_hex":"#112233","icon_name":"star","is_default":false,
                              "is_final":false,"is_cancelled":false})"))
        << "no limit, no wip_limit";
}

TEST_F(SharedHoldersTest, RefusedStageWritesReloadNothingAndDeleteSaysWhy) {
    backend->on("GET", "/api/v1/kanban-stages", stagesAnswer({stage("a", 1)}));
    (void)settled(kanbanStagesListProvider);
    keep(kanbanStagesProvider);
    const auto stages = container->notifier(kanbanStagesProvider);
    backend->on("PATCH", "/api/v1/kanban-stages/:id", Answer::error(422, QStringLiteral("Invalid")));
    backend->on("POST", "/api/v1/kanban-stages", Answer::error(500, QStringLiteral("down")));
    EXPECT_FALSE(QCoro::waitFor(stages->updateStageAutoActions("a", {})));
    EXPECT_FALSE(QCoro::waitFor(stages->createStage({})).has_value());

    backend->on("DELETE", "/api/v1/kanban-stages/a",
                Answer::json(QJsonObject{{"message", "Stage has jobs"}}, 409));
    EXPECT_EQ(QCoro::waitFor(stages->deleteStage("a")), std::optional<QString>("Stage has jobs"));
    backend->on("DELETE", "/api/v1/kanban-stages/b", Answer::json(QJsonObject{{"error", "x"}}, 409));
    const std::optional<QString> unnamed = QCoro::waitFor(stages->deleteStage("b"));
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_FALSE(unnamed->isEmpty()) << "the transport's own message, or Unknown error";
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/kanban-stages"), 1);

    backend->on("DELETE", "/api/v1/kanban-stages/c", Answer::empty());
    EXPECT_EQ(QCoro::waitFor(stages->deleteStage("c")), std::nullopt);
    EXPECT_TRUE(askedTimes("GET", "/api/v1/kanban-stages", 2));
}

TEST_F(SharedHoldersTest, TheActionCatalogueKeepsItsOrderAndFailsOnAnUnreadableEntry) {
    backend->on(
        "GET", "/api/v1/kanban-stages/auto-action-types",
        Answer::rawJson(R"({"data": {"send_email": {"name": "Send", "description": "d", "icon": "mail"},
                    "create_task": {"name": "Task", "description": "t", "icon": "task", "config_fields": {}}}})"));
    const auto types = settled(autoActionTypesProvider);
    ASSERT_TRUE(types.hasValue());
    ASSERT_EQ(types.value().size(), 2);
    EXPECT_EQ(types.value()[0].key, "send_email");
    EXPECT_EQ(types.value()[1].name, "Task");

    backend->on("GET", "/api/v1/kanban-stages/auto-action-types",
                Answer::rawJson(R"({"data": {"send_email": {"name": "Send", "description": "d"}}})"));
    container->invalidate(autoActionTypesProvider);
    ASSERT_TRUE(askedTimes("GET", "/api/v1/kanban-stages/auto-action-types", 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return container->read(autoActionTypesProvider).hasError(); }, 5000))
        << "an entry without its icon";
}

}  // namespace
}  // namespace hm

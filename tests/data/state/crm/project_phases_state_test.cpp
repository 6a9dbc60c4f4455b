#include "crm_state_fixture.h"

#include "data/state/crm/job_board_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/project_phases_state.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject phase(const QString& id, const QString& name) {
    return QJsonObject{{"id", id},
                       {"project_id", "p1"},
                       {"name", name},
                       {"area_ids", QJsonArray{"a1"}},
                       {"shape_ids", QJsonArray{}},
                       {"stage", "lead"}};
}

class ProjectPhasesStateTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/projects/p1/phases",
                    Answer::json(QJsonObject{{"data", QJsonArray{phase("ph1", "North wing")}}}));
        backend->on("GET", "/api/v1/projects/p1", Answer::json(QJsonObject{{"data", test::record("p1")}}));
        backend->on("GET", "/api/v1/projects/p1/details-bundle",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"project", test::record("p1")}}}}));
        backend->on("GET", "/api/v1/projects",
                    Answer::json(QJsonObject{{"data", QJsonArray{test::record("p1")}}}));
        backend->on(
            "POST", "/api/v1/projects/p1/phases",
            Answer::json(QJsonObject{{"data", QJsonArray{phase("ph2", "East"), phase("ph3", "West")}}}));
        backend->on("PATCH", "/api/v1/phases/ph1", Answer::json(phase("ph1", "North")));
        backend->on("DELETE", "/api/v1/phases/ph1", Answer::empty());
    }
    std::shared_ptr<ProjectPhaseActions> actions() {
        return container->notifier(projectPhaseActionsProvider);
    }
    // Watches the four holders an action reloads and notes each one's name when it starts loading again.
    void watchReloads() {
        const auto note = [this](const char* name) {
            return [this, name](const auto& value) {
                if (value.isLoading()) reloads << QString::fromUtf8(name);
            };
        };
        for (int i = 0; i < 4; ++i) subscriptions.push_back({});
        subscriptions[0] = std::make_shared<state::ProviderSubscription>(
            container->listen(projectPhasesProvider(QStringLiteral("p1")), note("phases")));
        subscriptions[1] = std::make_shared<state::ProviderSubscription>(
            container->listen(projectDetailProvider(QStringLiteral("p1")), note("detail")));
        subscriptions[2] = std::make_shared<state::ProviderSubscription>(
            container->listen(projectDetailsBundleProvider(QStringLiteral("p1")), note("bundle")));
        subscriptions[3] = std::make_shared<state::ProviderSubscription>(
            container->listen(allProjectsProvider, note("board")));
        settle();
    }
    // Waits until no holder is still loading, so the next action's reloads are its own.
    void settle() {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return !container->read(projectPhasesProvider(QStringLiteral("p1"))).isLoading() &&
                       !container->read(projectDetailProvider(QStringLiteral("p1"))).isLoading() &&
                       !container->read(projectDetailsBundleProvider(QStringLiteral("p1"))).isLoading() &&
                       !container->read(allProjectsProvider).isLoading();
            },
            5000));
        reloads.clear();
        backend->clearRequests();
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        return QJsonDocument::fromJson(lastTo(method, path).body).object();
    }
    QStringList reloads;
    std::vector<std::shared_ptr<state::ProviderSubscription>> subscriptions;
};

TEST_F(ProjectPhasesStateTest, TwoViewsOfOneJobShareOneLoad) {
    auto first = container->listen(projectPhasesProvider(QStringLiteral("p1")), [](const auto&) {});
    auto second = container->listen(projectPhasesProvider(QStringLiteral("p1")), [](const auto&) {});
    const auto phases = settled(projectPhasesProvider(QStringLiteral("p1")));
    ASSERT_TRUE(phases.hasValue());
    EXPECT_EQ(phases.value().first().name, QStringLiteral("North wing"));
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/p1/phases"), 1);
    EXPECT_EQ(projectPhasesProvider(QStringLiteral("p1")).name(),
              QStringLiteral("projectPhasesProvider(p1)"));
    first.close();
    second.close();
}

TEST_F(ProjectPhasesStateTest, EachActionSendsItsBodyThenReloadsPhasesDetailBundleAndBoardInOrder) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(ProjectPhaseActions&)> act;
        QByteArray method;
        QString path;
        QJsonObject body;
    };
    const std::vector<Case> cases = {
        {"split without reassign",
         [](ProjectPhaseActions& a) -> QCoro::Task<void> {
             const QList<NewProjectPhase> drafts = {{{"a1"}, "East", {"s1"}, 120.0}};
             const QList<ProjectPhase> made = co_await a.split(QStringLiteral("p1"), drafts, false);
             EXPECT_EQ(test::idsOf(made), (QStringList{"ph2", "ph3"}));
         },
         "POST", "/api/v1/projects/p1/phases",
         QJsonObject{{"phases", QJsonArray{QJsonObject{{"name", "East"},
                                                       {"area_ids", QJsonArray{"a1"}},
                                                       {"shape_ids", QJsonArray{"s1"}}}}}}},
        {"split with reassign",
         [](ProjectPhaseActions& a) -> QCoro::Task<void> {
             const QList<NewProjectPhase> drafts = {{{}, "East", {}, std::nullopt}};
             co_await a.split(QStringLiteral("p1"), drafts, true);
         },
         "POST", "/api/v1/projects/p1/phases",
         QJsonObject{
             {"phases", QJsonArray{QJsonObject{
                            {"name", "East"}, {"area_ids", QJsonArray{}}, {"shape_ids", QJsonArray{}}}}},
             {"reassign", true}}},
        {"edit",
         [](ProjectPhaseActions& a) -> QCoro::Task<void> {
             const QStringList areas = {"a1", "a2"};
             const QStringList shapes = {"s9"};
             co_await a.editPhase(QStringLiteral("p1"), QStringLiteral("ph1"), areas, QStringLiteral("North"),
                                  shapes);
         },
         "PATCH", "/api/v1/phases/ph1",
         QJsonObject{{"name", "North"},
                     {"area_ids", QJsonArray{"a1", "a2"}},
                     {"shape_ids", QJsonArray{"s9"}},
                     {"total_sqft", QJsonValue::Null}}},
        {"move",
         [](ProjectPhaseActions& a) -> QCoro::Task<void> {
             co_await a.move(QStringLiteral("p1"), QStringLiteral("ph1"), QStringLiteral("ks4"));
         },
         "PATCH", "/api/v1/phases/ph1", QJsonObject{{"kanban_stage_id", "ks4"}}},
        {"remove",
         [](ProjectPhaseActions& a) -> QCoro::Task<void> {
             co_await a.remove(QStringLiteral("p1"), QStringLiteral("ph1"));
         },
         "DELETE", "/api/v1/phases/ph1", QJsonObject{}},
    };
    watchReloads();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        settle();
        EXPECT_FALSE(test::taskFailure(row.act(*actions())));
        ASSERT_EQ(requestCount(row.method, row.path), 1);
        EXPECT_EQ(lastBody(row.method, row.path), row.body);
        EXPECT_EQ(reloads, (QStringList{"phases", "detail", "bundle", "board"}));
    }
}

TEST_F(ProjectPhasesStateTest, AFailedRequestReachesTheCallerAndReloadsNothing) {
    backend->on("PATCH", "/api/v1/phases/ph1", Answer::error(422, QStringLiteral("Stage is locked")));
    backend->on("DELETE", "/api/v1/phases/ph1", Answer::error(404, QStringLiteral("Gone")));
    watchReloads();
    const std::exception_ptr moved = test::taskFailure(
        actions()->move(QStringLiteral("p1"), QStringLiteral("ph1"), QStringLiteral("ks4")));
    ASSERT_TRUE(moved);
    EXPECT_EQ(friendlyErrorMessage(moved), QStringLiteral("Stage is locked"));
    EXPECT_TRUE(test::taskFailure(actions()->remove(QStringLiteral("p1"), QStringLiteral("ph1"))));
    QTest::qWait(50);
    EXPECT_TRUE(reloads.isEmpty());
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/p1/phases"), 0);
}

}  // namespace
}  // namespace hm

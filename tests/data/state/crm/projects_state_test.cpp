#include "crm_state_fixture.h"

#include "data/state/crm/client_lookups.h"
#include "data/state/crm/paginated_projects_state.h"
#include "data/state/crm/projects_state.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;
using test::RecordedRequest;

QJsonObject jobRow(const QString& id, const QString& clientId = QString()) {
    return test::record(id, {{"client_id", clientId}, {"stage", "lead"}});
}

Answer jobList(const QStringList& ids, std::optional<int> lastPage = std::nullopt) {
    QJsonArray rows;
    for (const QString& id : ids) rows.append(jobRow(id, QStringLiteral("c1")));
    QJsonObject body{{"data", rows}};
    if (lastPage) body["meta"] = QJsonObject{{"last_page", *lastPage}, {"total", 9}};
    return Answer::json(body);
}

class ProjectsStateTest : public test::CrmStateTest {
protected:
    std::shared_ptr<ProjectsNotifier> jobs() { return container->notifier(projectsProvider); }
    std::shared_ptr<PaginatedProjectsNotifier> paged() {
        return container->notifier(paginatedProjectsProvider);
    }
};

// The first refresh answers last; the list shows the second one's answer.
TEST_F(ProjectsStateTest, OnlyTheNewestLoadPublishes) {
    int calls = 0;
    backend->on("GET", "/api/v1/projects", [&](const RecordedRequest&) {
        ++calls;
        if (calls == 2) return jobList({"older"}).withDelay(300);
        return jobList({calls == 1 ? QStringLiteral("first") : QStringLiteral("newer")});
    });
    settled(projectsProvider);
    jobs()->refresh();
    test::taskFailure(jobs()->refresh());
    QTest::qWait(400);
    EXPECT_EQ(idsOf(settled(projectsProvider).value()), QStringList{"newer"});
}

TEST_F(ProjectsStateTest, DeleteRemovesAtOnceRestoresOnRefusalAndLooksUpAnUnlistedJobsClient) {
    backend->on("GET", "/api/v1/projects", jobList({"p1", "p2"}));
    backend->on("GET", "/api/v1/projects/:id", Answer::json(QJsonObject{{"project", jobRow("p9", "c7")}}));
    settled(projectsProvider);

    backend->on("DELETE", "/api/v1/projects/:id", Answer::error(500, QStringLiteral("down")).withDelay(100));
    auto refused = jobs()->deleteProject(QStringLiteral("p1"));
    EXPECT_EQ(idsOf(container->read(projectsProvider).value()), QStringList{"p2"});
    EXPECT_EQ(test::runTask(std::move(refused)).value, false);
    EXPECT_EQ(idsOf(container->read(projectsProvider).value()), (QStringList{"p1", "p2"}));
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/:id"), 0);

    backend->on("DELETE", "/api/v1/projects/:id", Answer::empty());
    EXPECT_EQ(test::runTask(jobs()->deleteProject(QStringLiteral("p9"))).value, true);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects/:id"), 1);

    backend->on("GET", "/api/v1/projects/:id", Answer::error(404, QStringLiteral("gone")));
    EXPECT_EQ(test::runTask(jobs()->deleteProject(QStringLiteral("p8"))).value, true);
}

TEST_F(ProjectsStateTest, CreatingAJobForAClientReloadsThatClientsDetail) {
    backend->on("GET", "/api/v1/projects", jobList({"p1"}));
    backend->on("POST", "/api/v1/projects", Answer::json(QJsonObject{{"project", jobRow("p2", "c1")}}));
    backend->on("GET", "/api/v1/clients/:id", Answer::json(QJsonObject{{"data", test::record("c1")}}));
    settled(projectsProvider);
    settled(clientDetailProvider(QStringLiteral("c1")));
    const struct {
        const char* what;
        std::optional<QString> clientId;
        int clientLoads;
    } cases[] = {{"without client", std::nullopt, 1}, {"with client", QStringLiteral("c1"), 2}};
    for (const auto& c : cases) {
        ProjectFields fields;
        fields.clientId = c.clientId;
        fields.title = QStringLiteral("Kitchen");
        const auto created = test::runTask(jobs()->createProject(fields));
        ASSERT_TRUE(created.value) << c.what << created.failureText();
        settled(clientDetailProvider(QStringLiteral("c1")));
        EXPECT_EQ(requestCount("GET", "/api/v1/clients/:id"), c.clientLoads) << c.what;
    }
}

TEST_F(ProjectsStateTest, PagedJobsAppendPagesAndAFailingLaterPageKeepsThem) {
    backend->on("GET", "/api/v1/projects", [](const RecordedRequest& request) {
        const QString page = request.queryValue(QStringLiteral("page"));
        if (page == u"3") return Answer::error(500, QStringLiteral("down"));
        return jobList({QStringLiteral("p") + page}, 3);
    });
    const auto idle = container->read(paginatedProjectsProvider);
    EXPECT_TRUE(idle.isLoading());
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), 0);

    const std::optional<QString> client = QStringLiteral("c1");
    test::taskFailure(paged()->setFilters(client, std::nullopt, std::nullopt));
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/projects")), QStringLiteral("page=1&client_id=c1"));
    test::taskFailure(paged()->loadNextPage());
    test::taskFailure(paged()->loadNextPage());
    const auto shown = settled(paginatedProjectsProvider);
    EXPECT_FALSE(shown.hasError());
    EXPECT_EQ(idsOf(shown.value()), (QStringList{"p1", "p2"}));
    EXPECT_EQ(paged()->currentPage(), 2);
}

TEST_F(ProjectsStateTest, PagedJobsDropTheAnswerOfReplacedFilters) {
    backend->on("GET", "/api/v1/projects", [](const RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search"));
        return search == u"old" ? jobList({"old"}, 1).withDelay(300) : jobList({"new"}, 1);
    });
    paged()->setFilters(std::nullopt, QStringLiteral("old"), std::nullopt);
    test::taskFailure(paged()->setFilters(std::nullopt, QStringLiteral("new"), std::nullopt));
    QTest::qWait(400);
    EXPECT_EQ(idsOf(settled(paginatedProjectsProvider).value()), QStringList{"new"});
}

}  // namespace
}  // namespace hm

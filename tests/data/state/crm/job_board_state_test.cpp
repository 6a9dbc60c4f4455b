#include "crm_state_fixture.h"

#include "core/state/provider.h"
#include "data/state/crm/job_board_state.h"

namespace hm {
namespace {

using test::Answer;

Answer jobs(const QStringList& ids) {
    QJsonArray rows;
    for (const QString& id : ids) rows.append(test::record(id, {{"priority", "medium"}, {"stage", "lead"}}));
    return Answer::json(QJsonObject{{"data", rows}});
}

class JobBoardStateTest : public test::CrmStateTest {
protected:
    QStringList leadColumn() {
        const auto columns = settled(projectsKanbanProvider);
        QStringList ids;
        if (!columns.hasValue()) return ids;
        for (const Project& project : columns.value().front().projects) ids << project.id;
        return ids;
    }
};

TEST_F(JobBoardStateTest, OneRequestFeedsBothBoardsAndFilterChangesDoNotRefetch) {
    backend->on("GET", "/api/v1/projects", jobs({"p1", "p2"}));
    EXPECT_EQ(leadColumn(), (QStringList{"p1", "p2"}));
    ASSERT_TRUE(settled(projectsByKanbanStageProvider).hasValue());
    EXPECT_EQ(test::decodedQuery(backend->requestsTo("GET", "/api/v1/projects").last()),
              QStringLiteral("page=1&per_page=200"));

    auto filters = container->notifier(kanbanFiltersProvider);
    filters->togglePriority(ProjectPriority::urgent);
    EXPECT_TRUE(leadColumn().isEmpty());
    filters->togglePriority(ProjectPriority::urgent);
    EXPECT_EQ(leadColumn().size(), 2);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), 1);
}

TEST_F(JobBoardStateTest, SortChoicesFlipTheDirectionOrStartDescending) {
    auto keep = container->listen(kanbanFiltersProvider, [](const KanbanFilters&) {});
    auto filters = container->notifier(kanbanFiltersProvider);
    const struct {
        KanbanSortBy choose;
        KanbanSortBy sortBy;
        bool ascending;
    } steps[] = {
        {KanbanSortBy::priority, KanbanSortBy::priority, true},
        {KanbanSortBy::priority, KanbanSortBy::priority, false},
        {KanbanSortBy::priority, KanbanSortBy::priority, true},
        {KanbanSortBy::deadline, KanbanSortBy::deadline, false},
    };
    for (const auto& step : steps) {
        filters->setSortBy(step.choose);
        EXPECT_EQ(container->read(kanbanFiltersProvider).sortBy, step.sortBy);
        EXPECT_EQ(container->read(kanbanFiltersProvider).sortAscending, step.ascending);
    }
    filters->setAssignedUserId(QStringLiteral("u1"));
    filters->toggleWipLimits();
    EXPECT_TRUE(container->read(kanbanFiltersProvider).hasActiveFilters());
    filters->setAssignedUserId(std::nullopt);
    EXPECT_FALSE(container->read(kanbanFiltersProvider).hasActiveFilters());
    filters->clearFilters();
    EXPECT_EQ(container->read(kanbanFiltersProvider).sortBy, KanbanSortBy::priority);
    EXPECT_FALSE(container->read(kanbanFiltersProvider).wipLimitsEnabled);
}

TEST_F(JobBoardStateTest, DroppingTheCacheWithWaitReturnsAfterTheNewListOrItsFailure) {
    backend->on("GET", "/api/v1/projects", jobs({"p1"}));
    EXPECT_EQ(leadColumn(), QStringList{"p1"});
    backend->on("GET", "/api/v1/projects", jobs({"p1", "p2"}).withDelay(150));
    test::taskFailure(invalidateProjectsKanbanCache(*container, true));
    EXPECT_FALSE(container->read(allProjectsProvider).isLoading());
    EXPECT_EQ(container->read(allProjectsProvider).value().size(), 2);

    backend->on("GET", "/api/v1/projects", Answer::error(500, QStringLiteral("down")));
    EXPECT_FALSE(test::taskFailure(invalidateProjectsKanbanCache(*container, true)));
    EXPECT_TRUE(container->read(allProjectsProvider).hasError());
    EXPECT_TRUE(settled(projectsKanbanProvider).hasError());
}

TEST_F(JobBoardStateTest, ACompanySwitchRefetchesAndResetsTheFilters) {
    backend->on("GET", "/api/v1/projects", jobs({"p1"}));
    EXPECT_EQ(leadColumn(), QStringList{"p1"});
    container->notifier(kanbanFiltersProvider)->toggleShowOverdueOnly();
    EXPECT_TRUE(leadColumn().isEmpty());
    backend->on("GET", "/api/v1/projects", jobs({"q1"}));
    switchCompany(QStringLiteral("co2"));
    EXPECT_EQ(leadColumn(), QStringList{"q1"});
    EXPECT_FALSE(container->read(kanbanFiltersProvider).showOverdueOnly);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), 2);
}

}  // namespace
}  // namespace hm

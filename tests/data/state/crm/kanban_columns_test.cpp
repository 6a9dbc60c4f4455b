#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <functional>

#include "data/state/crm/kanban_columns.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::clientNamed;
using test::idsOf;

DateTime at(int day, int hour = 12) {
    return *DateTime::local(2026, 3, day, hour);
}

Project job(const QString& id, ProjectPriority priority = ProjectPriority::medium, int createdDay = 1) {
    Project project;
    project.id = id;
    project.priority = priority;
    project.createdAt = at(createdDay);
    return project;
}

ProjectType typeWithId(const QString& id) {
    ProjectType type;
    type.id = id;
    return type;
}

KanbanStage boardStage(const QString& slug, bool cancelled = false) {
    KanbanStage stage;
    stage.id = slug + QStringLiteral("-id");
    stage.slug = slug;
    stage.isCancelled = cancelled;
    return stage;
}

QStringList sorted(QList<Project> projects, const KanbanFilters& filters) {
    std::stable_sort(projects.begin(), projects.end(), [&](const Project& a, const Project& b) {
        return compareKanbanCards(a, b, filters, at(20)) < 0;
    });
    return idsOf(projects);
}

TEST(KanbanColumns, SortKeysInBothDirections) {
    Project low = job("low", ProjectPriority::low, 5);
    Project urgentOld = job("urgentOld", ProjectPriority::urgent, 2);
    Project urgentNew = job("urgentNew", ProjectPriority::urgent, 8);
    Project medium = job("medium", ProjectPriority::medium, 3);
    low.deadline = at(10);
    medium.deadline = at(4);
    low.client = clientNamed(QStringLiteral("beta"));
    medium.client = clientNamed(QStringLiteral("Zeta"));
    urgentNew.daysInStage = 9;
    low.daysInStage = 3;
    const QList<Project> jobs{low, urgentOld, medium, urgentNew};

    const struct {
        KanbanSortBy sortBy;
        bool ascending;
        QStringList expected;
    } cases[] = {
        {KanbanSortBy::priority, false, {"urgentNew", "urgentOld", "medium", "low"}},
        {KanbanSortBy::priority, true, {"low", "medium", "urgentOld", "urgentNew"}},
        {KanbanSortBy::deadline, false, {"medium", "low", "urgentOld", "urgentNew"}},
        {KanbanSortBy::deadline, true, {"urgentOld", "urgentNew", "low", "medium"}},
        {KanbanSortBy::createdAt, false, {"urgentNew", "low", "medium", "urgentOld"}},
        // No client reads as the empty name; upper case sorts before lower case.
        {KanbanSortBy::clientName, false, {"urgentOld", "urgentNew", "medium", "low"}},
        {KanbanSortBy::daysInStage, false, {"urgentNew", "low", "urgentOld", "medium"}},
    };
    for (const auto& c : cases) {
        KanbanFilters filters;
        filters.sortBy = c.sortBy;
        filters.sortAscending = c.ascending;
        EXPECT_EQ(sorted(jobs, filters), c.expected)
            << kanbanSortByText(c.sortBy).toStdString() << " ascending " << c.ascending;
    }
}

TEST(KanbanColumns, FiltersKeepOnlyJobsPassingEveryRule) {
    Project kitchen = job("kitchen", ProjectPriority::high);
    kitchen.projectTypes = {typeWithId(QStringLiteral("t1"))};
    kitchen.assignedTo = QStringLiteral("u1");
    Project bath = job("bath", ProjectPriority::low);
    bath.projectTypes = {typeWithId(QStringLiteral("t2"))};
    bath.isOverdue = true;
    const Project untyped = job("untyped", ProjectPriority::high);
    const QList<Project> jobs{kitchen, bath, untyped};

    const struct {
        const char* what;
        std::function<void(KanbanFilters&)> set;
        QStringList kept;
    } cases[] = {
        {"nothing set", [](KanbanFilters&) {}, {"kitchen", "bath", "untyped"}},
        {"priority",
         [](KanbanFilters& f) { f.priorities = {ProjectPriority::high}; },
         {"kitchen", "untyped"}},
        {"either of two types",
         [](KanbanFilters& f) {
             f.selectedProjectTypeIds = {"t1", "t2"};
         },
         {"kitchen", "bath"}},
        {"overdue only", [](KanbanFilters& f) { f.showOverdueOnly = true; }, {"bath"}},
        {"assigned user", [](KanbanFilters& f) { f.assignedUserId = QStringLiteral("u1"); }, {"kitchen"}},
    };
    for (const auto& c : cases) {
        KanbanFilters filters;
        c.set(filters);
        QStringList kept;
        for (const Project& project : jobs) {
            if (passesKanbanFilters(project, filters)) kept << project.id;
        }
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST(KanbanColumns, BoardColumnsExpandPhasesKeepBoardPositionAndHideCancelled) {
    Project phased = job("phased", ProjectPriority::low);
    phased.kanbanStage = boardStage("measure");
    phased.deadline = at(15);
    ProjectPhase cut;
    cut.kanbanStage = boardStage("cutting");
    cut.deadlineAt = at(11);
    ProjectPhase install;
    install.kanbanStage = boardStage("install");
    ProjectPhase inherit;  // no stage of its own: the job's
    phased.phases = {cut, install, inherit};

    Project urgentLate = job("urgentLate", ProjectPriority::urgent);
    urgentLate.kanbanStage = boardStage("cutting");
    urgentLate.kanbanOrder = 5;
    Project lowFirst = job("lowFirst", ProjectPriority::low);
    lowFirst.kanbanStage = boardStage("cutting");
    lowFirst.kanbanOrder = 1;
    Project boardCancelled = job("boardCancelled");
    boardCancelled.kanbanStage = boardStage("dead", true);
    boardCancelled.stage = ProjectStage::production;
    Project fixedCancelled = job("fixedCancelled");
    fixedCancelled.stage = ProjectStage::cancelled;
    Project noBoardStage = job("noBoardStage");
    noBoardStage.stage = ProjectStage::design;

    const QList<Project> jobs{phased, urgentLate, lowFirst, boardCancelled, fixedCancelled, noBoardStage};
    KanbanColumns columns = groupByKanbanStage(jobs, KanbanFilters(), at(20));
    QStringList keys;
    for (const auto& column : columns) keys << column.key;
    EXPECT_EQ(keys, (QStringList{"cutting", "install", "measure", "design"}));
    // Board position first, whatever the sort says; the phase card (position 0) leads.
    EXPECT_EQ(idsOf(columns[0].cards), (QStringList{"phased", "lowFirst", "urgentLate"}));
    EXPECT_EQ(columns[0].cards[0].deadline, at(11));
    EXPECT_EQ(columns[1].cards[0].deadline, at(15));
    EXPECT_EQ(columns[2].cards[0].activePhase, inherit);

    KanbanFilters shown;
    shown.showCancelled = true;
    shown.sortAscending = true;
    columns = groupByKanbanStage(jobs, shown, at(20));
    keys.clear();
    for (const auto& column : columns) keys << column.key;
    EXPECT_EQ(keys, (QStringList{"cutting", "install", "measure", "dead", "cancelled", "design"}));
    EXPECT_EQ(idsOf(columns[0].cards), (QStringList{"phased", "lowFirst", "urgentLate"}));
}

TEST(KanbanColumns, FixedStageColumnsListEveryStageAndCancelledOnlyWhenShown) {
    Project lost = job("lost");
    lost.stage = ProjectStage::lost;
    Project cancelled = job("cancelled");
    cancelled.stage = ProjectStage::cancelled;
    const QList<Project> jobs{lost, cancelled, job("lead")};
    for (const bool showCancelled : {false, true}) {
        KanbanFilters filters;
        filters.showCancelled = showCancelled;
        const ProjectStageColumns columns = groupByProjectStage(jobs, filters, at(20));
        QStringList stages;
        for (const auto& column : columns) stages << enumNameText(column.stage);
        QStringList expected{"lead",       "design",       "quoted",   "approved",
                             "production", "installation", "completed"};
        if (showCancelled) expected << "cancelled";
        expected << "lost";
        EXPECT_EQ(stages, expected);
        EXPECT_EQ(idsOf(columns.back().projects), QStringList{"lost"});
        EXPECT_EQ(idsOf(columns.front().projects), QStringList{"lead"});
    }
}

TEST(KanbanFilters, SortChoiceFlipsOrResetsDirectionAndUserFilterClears) {
    KanbanFilters filters;
    EXPECT_FALSE(filters.hasActiveFilters());
    KanbanFilters::Changes changes;
    changes.sortAscending = true;
    changes.wipLimitsEnabled = true;
    filters = filters.copyWith(changes);
    EXPECT_FALSE(filters.hasActiveFilters());
    EXPECT_TRUE(filters.sortAscending);
    changes = {};
    changes.assignedUserId = QStringLiteral("u1");
    filters = filters.copyWith(changes);
    EXPECT_TRUE(filters.hasActiveFilters());
    EXPECT_TRUE(filters.sortAscending);  // absent values keep the current ones
    changes.assignedUserId = QStringLiteral("u2");
    changes.clearAssignedUserId = true;
    filters = filters.copyWith(changes);
    EXPECT_EQ(filters.assignedUserId, std::nullopt);
    EXPECT_FALSE(filters.hasActiveFilters());
    EXPECT_EQ(kanbanSortByText(KanbanSortBy::daysInStage), QStringLiteral("KanbanSortBy.daysInStage"));
}

}  // namespace
}  // namespace hm

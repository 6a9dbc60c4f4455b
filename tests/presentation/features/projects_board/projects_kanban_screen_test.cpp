#include "data/state/crm/crm_state_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include "core/async/poller.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/kanban_filters_state.h"
#include "data/state/crm/pending_kanban_moves_state.h"
#include "l10n/app_localizations.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/kanban_filter_bar.h"
#include "presentation/features/projects_board/kanban_more_menu.h"
#include "presentation/features/projects_board/project_kanban_card.h"
#include "presentation/features/projects_board/project_search_dropdown.h"
#include "presentation/features/projects_board/project_table_columns.h"
#include "presentation/features/projects_board/projects_kanban_screen.h"
#include "presentation/features/projects_board/wip_limits_sheet.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject screenStage(const QString& id, const QString& slug, int order, const QJsonObject& extra = {}) {
    QJsonObject stage = test::record(id, {{"slug", slug}, {"name", slug}, {"sort_order", order}});
    for (auto it = extra.begin(); it != extra.end(); ++it) stage.insert(it.key(), it.value());
    return stage;
}

QJsonObject screenJob(const QString& id, const QJsonObject& stage, const QJsonObject& extra = {}) {
    QJsonObject job = test::record(id, {{"title", QStringLiteral("Job ") + id},
                                        {"stage", "lead"},
                                        {"kanban_stage", stage},
                                        {"kanban_stage_id", stage.value("id")}});
    for (auto it = extra.begin(); it != extra.end(); ++it) job.insert(it.key(), it.value());
    return job;
}

class ProjectsKanbanScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        lead = screenStage("s1", "lead", 1, {{"allowed_transitions", QJsonArray{"s2"}}});
        quoted = screenStage("s2", "quoted", 2, {{"wip_limit", 1}});
        won = screenStage("s3", "won", 3);
        lost = screenStage("s4", "lost", 4, {{"is_cancelled", true}});
        backend->on("GET", "/api/v1/kanban-stages",
                    Answer::json(QJsonObject{{"data", QJsonArray{won, lead, quoted, lost}}}));
        backend->on(
            "GET", "/api/v1/projects",
            Answer::json(QJsonObject{{"data", QJsonArray{screenJob("p1", lead), screenJob("p2", lead),
                                                         screenJob("p3", quoted, {{"code", "B-7"}})}}}));
        hooks.push = [this](const QString& location) { pushed << location; };
        hooks.may = [](const QString&) { return true; };
    }
    std::unique_ptr<ProjectsKanbanScreen> open(int columns = 3) {
        // The view mode is a stored preference: every test starts on the board.
        container->notifier(screenViewPreferencesProvider)->setProjectViewMode(ProjectViewMode::kanban);
        auto screen = std::make_unique<ProjectsKanbanScreen>(*container, hooks);
        screen->resize(1400, 800);
        screen->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->board()->columns().size() == columns; }, 10000))
            << "columns: " << screen->board()->columns().size() << ", mode "
            << static_cast<int>(screen->viewMode()) << ", shown " << screen->board()->isVisible();
        return screen;
    }
    bool waitForCount(int count) {
        return QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/projects") >= count; }, 5000);
    }
    static void shoot(QWidget& screen, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(100);
        screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    QJsonObject lead, quoted, won, lost;
    ProjectsKanbanHooks hooks;
    QStringList pushed;
};

TEST_F(ProjectsKanbanScreenTest, ColumnsFollowTheStageOrderAndRefuseDropsByTransitionsAndLimits) {
    auto screen = open();
    QStringList slugs;
    for (KanbanColumnView* column : screen->board()->columns()) slugs << column->stage().slug;
    EXPECT_EQ(slugs, (QStringList{"lead", "quoted", "won"}))
        << "cancelled stages stay hidden until asked for";
    EXPECT_EQ(screen->board()->column("lead")->count(), 2);
    EXPECT_TRUE(screen->board()->column("quoted")->accepts("p1")) << "limits count only while switched on";
    container->notifier(kanbanFiltersProvider)->toggleWipLimits();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->board()->column("quoted")->accepts("p1"); }, 2000))
        << "quoted is at its limit";
    EXPECT_FALSE(screen->board()->column("won")->accepts("p1")) << "lead allows only quoted";
    EXPECT_TRUE(screen->board()->column("lead")->accepts("p3")) << "no transition list allows every stage";
    EXPECT_FALSE(screen->board()->column("lead")->accepts("p1")) << "its own column";
    shoot(*screen, "kanban_board");
    KanbanColumnView* leadColumn = screen->board()->column("lead");
    EXPECT_EQ(leadColumn->dropIndexAt(0), 0);
    EXPECT_EQ(leadColumn->dropIndexAt(100000), 2) << "below the last card: the end";

    container->notifier(kanbanFiltersProvider)->toggleShowCancelled();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->board()->columns().size() == 4; }, 2000));
    if (!qEnvironmentVariableIsEmpty("HM_SCREENSHOT_DIR")) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt-BR")));
        auto portuguese = open(4);
        shoot(*portuguese, "kanban_board_pt");
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    }
}

TEST_F(ProjectsKanbanScreenTest, PollingReloadsEveryFifteenSecondsUnlessAMoveIsWaiting) {
    test::FakeClock clock;
    auto screen = open();
    const int before = requestCount("GET", "/api/v1/projects");
    screen->poller()->checkDue();
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), before) << "no refresh at the start";
    clock.advanceSecs(15);
    screen->poller()->checkDue();
    EXPECT_TRUE(waitForCount(before + 1));

    Project job;
    job.id = QStringLiteral("p1");
    container->notifier(pendingKanbanMovesProvider)->addPendingMove({"p1", job, {}, {}});
    clock.advanceSecs(15);
    screen->poller()->checkDue();
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), before + 1) << "a waiting move skips the tick";
    container->notifier(pendingKanbanMovesProvider)->clear();
}

TEST_F(ProjectsKanbanScreenTest, TableSortsMissingValuesLast) {
    auto screen = open();
    screen->setViewMode(ProjectViewMode::table);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return screen->table()->isVisible() && screen->table()->rowCount() == 3; }, 3000));
    shoot(*screen, "kanban_table");

    Project coded;
    coded.code = QStringLiteral("A-1");
    Project uncoded;
    const struct {
        const char* key;
        int order;  // of coded against uncoded
    } cases[] = {{"code", -1}, {"deadline", 0}, {"unknown", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(compareProjectColumnValues(projectColumnSortValue(c.key, coded),
                                             projectColumnSortValue(c.key, uncoded)),
                  c.order);
    }
    EXPECT_EQ(projectColumnText("code", uncoded, true), QStringLiteral("\u2014"));
    EXPECT_EQ(projectColumnText("total_value", uncoded, false), "***");
    EXPECT_EQ(projectColumnLabel("unknown"), "unknown");
    DateTime date = DateTime::fromQDateTime(QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
    EXPECT_EQ(projectTableDate(date), "9/12/2025");
}

TEST_F(ProjectsKanbanScreenTest, SearchListsLocalMatchesFirstAndDropsAnswersForAnOlderText) {
    auto screen = open();
    backend->on("GET", "/api/v1/projects", [&](const test::RecordedRequest& request) {
        const QString search = request.queryValue("search");
        QJsonArray rows;
        if (search == "job")
            rows = {screenJob("p2", lead), screenJob("p9", won, {{"title", "Job p9 remote"}})};
        if (search == "old") rows = {screenJob("p8", won)};
        return Answer::json(QJsonObject{{"data", rows}}).withDelay(search == "old" ? 150 : 0);
    });
    ProjectSearchDropdown* search = screen->search();
    search->field()->setText("old");
    QTest::qWait(ProjectSearchDropdown::kDebounceMs + 50);
    search->field()->setText("job");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search->isSearching(); }, 3000));
    QTest::qWait(250);
    QStringList ids;
    for (const Project& job : search->results()) ids << job.id;
    EXPECT_EQ(ids, (QStringList{"p1", "p2", "p3", "p9"}))
        << "local matches first, the backend's extra one after, "
           "and nothing from the answer for \"old\"";
    EXPECT_TRUE(search->isListShown());
    shoot(*screen, "kanban_search");
    search->choose(search->results().last());
    EXPECT_EQ(pushed.last(), "/projects/detail/p9");
    EXPECT_FALSE(search->isListShown());
    EXPECT_TRUE(search->field()->text().isEmpty());
}

TEST(ProjectSearchLocalTest, MatchesIgnoreCaseAndCoverClientAndAccountNames) {
    Project byClient;
    byClient.id = "c";
    Client client;
    client.name = "Ana Souza";
    byClient.client = client;
    Project byAccount;
    byAccount.id = "a";
    byAccount.billToAccountName = QStringLiteral("Lakeside HOA");
    Project other;
    other.id = "o";
    other.title = QStringLiteral("Deck");
    const QList<Project> jobs{byClient, byAccount, other};
    const struct {
        const char* query;
        QStringList ids;
    } cases[] = {{"souza", {"c"}}, {"LAKESIDE", {"a"}}, {"deck", {"o"}}, {"nothing", {}}};
    for (const auto& c : cases) {
        QStringList ids;
        for (const Project& job : ProjectSearchDropdown::localMatches(jobs, c.query)) ids << job.id;
        EXPECT_EQ(ids, c.ids) << c.query;
    }
}

TEST_F(ProjectsKanbanScreenTest, NarrowWindowsFoldTheBarIntoTheMoreMenu) {
    auto screen = open();
    const struct {
        int width;
        bool wide;
    } widths[] = {{1400, true}, {600, true}, {599, false}, {360, false}};
    for (const auto& width : widths) {
        screen->resize(width.width, 800);
        QCoreApplication::processEvents();
        for (QToolButton* button : screen->wideBarButtons())
            EXPECT_EQ(button->isVisibleTo(screen.get()), width.wide)
                << width.width << " px: " << button->objectName().toStdString();
        EXPECT_EQ(screen->moreMenu()->isVisibleTo(screen.get()), !width.wide) << width.width << " px";
    }

    QStringList values;
    for (QAction* action : screen->moreMenu()->entries()->actions())
        values << (action->isSeparator() ? QStringLiteral("-") : action->data().toString());
    EXPECT_EQ(values, (QStringList{"view_kanban", "view_list", "view_table", "-", "filters", "cancelled",
                                   "wip", "-", "refresh"}));
    const auto entry = [&](const QString& value) {
        return screen->moreMenu()->entries()->findChild<QAction*>(QStringLiteral("kanbanMore_") + value);
    };
    const auto marked = [&](const QString& value) { return entry(value)->property("marked").toBool(); };
    EXPECT_TRUE(marked("view_kanban"));
    EXPECT_FALSE(screen->moreMenu()->badged());

    entry("view_table")->trigger();
    EXPECT_EQ(screen->viewMode(), ProjectViewMode::table);
    QCoreApplication::processEvents();
    EXPECT_TRUE(marked("view_table"));
    EXPECT_FALSE(marked("view_kanban"));

    entry("filters")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->filterBar()->isVisibleTo(screen.get()));
    EXPECT_TRUE(marked("filters"));

    entry("cancelled")->trigger();
    EXPECT_TRUE(container->read(kanbanFiltersProvider).showCancelled);

    // The entry opens the sheet that holds the switch; it does not flip the switch itself.
    entry("wip")->trigger();
    EXPECT_FALSE(container->read(kanbanFiltersProvider).wipLimitsEnabled);
    EXPECT_NE(screen->findChild<WipLimitsSheet*>(), nullptr);
    container->notifier(kanbanFiltersProvider)->toggleWipLimits();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->moreMenu()->badged(); }, 2000))
        << "WIP limits switched on put the dot on the menu";
    EXPECT_TRUE(marked("wip"));

    const int before = requestCount("GET", "/api/v1/kanban-stages");
    entry("refresh")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/kanban-stages") > before; }, 5000))
        << "refresh reloads the stages too";
    entry("view_list")->trigger();
    shoot(*screen, "kanban_list_narrow");
    container->notifier(kanbanFiltersProvider)->toggleWipLimits();
    container->notifier(kanbanFiltersProvider)->toggleShowCancelled();
}

}  // namespace
}  // namespace hm

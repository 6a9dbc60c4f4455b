#include "data/state/crm/crm_state_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "data/state/crm/paginated_projects_state.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/projects/project_card.h"
#include "presentation/features/projects/project_texts.h"
#include "presentation/features/projects/projects_list_screen.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

QJsonObject job(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object = test::record(id, {{"title", QStringLiteral("Kitchen ") + id}, {"stage", "lead"}});
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

Answer page(int number, int last, int count, const QString& prefix = QStringLiteral("p")) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(job(QStringLiteral("%1%2-%3").arg(prefix).arg(number).arg(i)));
    return Answer::json(
        QJsonObject{{"data", rows}, {"meta", QJsonObject{{"current_page", number}, {"last_page", last}}}});
}

Project projectFrom(const QJsonObject& object) {
    return Project::fromJson(Json::parse(QJsonDocument(object).toJson().toStdString()));
}

class ProjectsListScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        hooks.push = [this](const QString& location) { pushed << location; };
        hooks.may = [this](const QString& permission) { return permissions.contains(permission); };
        hooks.confirm = [this](QWidget*, ConfirmationOptions options) -> QCoro::Task<std::optional<bool>> {
            asked << options.message;
            co_return confirmAnswer;
        };
    }
    std::unique_ptr<ProjectsListScreen> open(std::optional<QString> clientId = std::nullopt) {
        auto screen = std::make_unique<ProjectsListScreen>(*container, std::move(clientId), hooks);
        screen->resize(1000, 700);
        screen->show();
        return screen;
    }
    bool waitForRequests(int count) {
        return QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/projects") >= count; }, 5000);
    }
    bool waitForCards(ProjectsListScreen& screen) {
        return QTest::qWaitFor([&] { return !screen.findChildren<ProjectCard*>().isEmpty(); }, 5000);
    }
    static void shoot(QWidget& screen, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(100);
        screen.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    ProjectsListHooks hooks;
    QStringList permissions{"projects.create", "projects.edit", "projects.delete"};
    QStringList pushed;
    QStringList asked;
    std::optional<bool> confirmAnswer = true;
};

TEST_F(ProjectsListScreenTest, ScrollingNearTheEndLoadsTheNextPageUntilTheLast) {
    backend->on("GET", "/api/v1/projects", [](const RecordedRequest& request) {
        const int number = request.queryValue(QStringLiteral("page")).toInt();
        return page(number, 2, 30);
    });
    auto screen = open();
    ASSERT_TRUE(waitForCards(*screen));
    QTest::qWait(100);
    const int before = requestCount("GET", "/api/v1/projects");
    QScrollBar* bar = screen->grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), ProjectsListScreen::kLoadMoreDistance);
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitForRequests(before + 1));
    EXPECT_EQ(lastTo("GET", "/api/v1/projects").queryValue("page"), "2");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto list = container->read(paginatedProjectsProvider);
            return list.hasValue() && list.value().size() == 60 && !list.isLoading();
        },
        5000));

    screen->grid()->verticalScrollBar()->setValue(screen->grid()->verticalScrollBar()->maximum());
    QTest::qWait(150);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), before + 1) << "the last page is in";
}

TEST_F(ProjectsListScreenTest, SearchWaitsForTypingToPauseAndFiltersReachTheRequest) {
    backend->on("GET", "/api/v1/projects", page(1, 1, 3));
    auto screen = open(QStringLiteral("c7"));
    ASSERT_TRUE(waitForCards(*screen));
    QTest::qWait(100);
    const int before = requestCount("GET", "/api/v1/projects");

    screen->searchLine()->setText(QStringLiteral("kit"));
    QTest::qWait(ProjectsListScreen::kSearchDebounceMs / 2);
    screen->searchLine()->setText(QStringLiteral("kitchen"));
    QTest::qWait(ProjectsListScreen::kSearchDebounceMs / 2);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), before) << "no request while typing";
    ASSERT_TRUE(waitForRequests(before + 1));
    QTest::qWait(ProjectsListScreen::kSearchDebounceMs + 100);
    EXPECT_EQ(requestCount("GET", "/api/v1/projects"), before + 1) << "one request for the pause";
    RecordedRequest searched = lastTo("GET", "/api/v1/projects");
    EXPECT_EQ(searched.queryValue("search"), "kitchen");
    EXPECT_EQ(searched.queryValue("page"), "1");
    EXPECT_EQ(searched.queryValue("client_id"), "c7");

    screen->chooseStatus(QStringLiteral("active"));
    ASSERT_TRUE(waitForRequests(before + 2));
    EXPECT_EQ(lastTo("GET", "/api/v1/projects").queryValue("status"), "active");
    EXPECT_EQ(lastTo("GET", "/api/v1/projects").queryValue("search"), "kitchen");
    screen->chooseStatus(std::nullopt);
    ASSERT_TRUE(waitForRequests(before + 3));
    EXPECT_FALSE(lastTo("GET", "/api/v1/projects").hasQuery("status")) << "All removes the status";

    screen->searchLine()->setText(QStringLiteral("   "));
    ASSERT_TRUE(waitForRequests(before + 4));
    EXPECT_FALSE(lastTo("GET", "/api/v1/projects").hasQuery("search")) << "spaces are no search";
    EXPECT_TRUE(screen->searchLine()->isVisibleTo(screen.get()));

    ASSERT_TRUE(waitForCards(*screen));
    EXPECT_EQ(screen->createRoute(), "/projects/create?clientId=c7");
    screen->floatingButton()->click();
    EXPECT_EQ(pushed, QStringList{"/projects/create?clientId=c7"});
}

TEST_F(ProjectsListScreenTest, EmptyListsShowTheEmptyStateAndHideWhatCannotHelp) {
    backend->on("GET", "/api/v1/projects", page(1, 1, 0));
    struct Case {
        const char* name;
        QString search;
        bool mayCreate;
        bool noJobsAtAll;
    };
    const Case cases[] = {
        {"no jobs at all", QString(), true, true},
        {"no jobs, may not create", QString(), false, true},
        {"search found nothing", QStringLiteral("zzz"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        permissions = c.mayCreate ? QStringList{"projects.create"} : QStringList{};
        hooks.may = [this](const QString& permission) { return permissions.contains(permission); };
        auto screen = open();
        if (!c.search.isEmpty()) screen->searchLine()->setText(c.search);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return screen->findChild<EmptyState*>("projectsEmpty") != nullptr && screen->isInitialized();
            },
            5000));
        QTest::qWait(ProjectsListScreen::kSearchDebounceMs + 100);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return screen->findChild<EmptyState*>("projectsEmpty") != nullptr; }));
        EXPECT_EQ(screen->hasNoJobsAtAll(), c.noJobsAtAll);
        EXPECT_EQ(screen->searchLine()->isVisibleTo(screen.get()), !c.noJobsAtAll);
        EXPECT_EQ(screen->findChild<QToolButton*>("projectsStatusFilter") != nullptr, !c.noJobsAtAll);
        EXPECT_EQ(screen->findChild<QWidget*>("projectsJobMap") != nullptr, !c.noJobsAtAll);
        EXPECT_NE(screen->findChild<QWidget*>("projectsTrash"), nullptr);
        EXPECT_FALSE(screen->floatingButton()->isVisible());
        QPushButton* action = nullptr;
        for (QPushButton* button :
             screen->findChild<EmptyState*>("projectsEmpty")->findChildren<QPushButton*>())
            if (button->isVisible()) action = button;
        EXPECT_EQ(action != nullptr, c.mayCreate);
    }
}

TEST_F(ProjectsListScreenTest, OnlyCancelledOrLostJobsOfferTheTrashAndOnlyWithTheRight) {
    backend->on("GET", "/api/v1/projects", page(1, 1, 0));
    auto screen = open();
    struct Case {
        const char* stage;
        QStringList rights;
        QStringList entries;
    };
    const Case cases[] = {
        {"cancelled", {"projects.edit", "projects.delete"}, {"open", "edit", "trash"}},
        {"lost", {"projects.delete"}, {"open", "trash"}},
        {"lead", {"projects.edit", "projects.delete"}, {"open", "edit"}},
        {"completed", {"projects.delete"}, {"open"}},
        {"lost", {}, {"open"}},
    };
    for (const Case& c : cases) {
        permissions = c.rights;
        EXPECT_EQ(screen->menuEntries(projectFrom(job("j", {{"stage", c.stage}}))), c.entries) << c.stage;
    }
}

TEST_F(ProjectsListScreenTest, TrashAsksFirstThenDeletesReloadsAndReports) {
    backend->on("GET", "/api/v1/projects", page(1, 1, 2));
    backend->on("DELETE", "/api/v1/projects/:id",
                QList<Answer>{Answer::json(QJsonObject{{"success", true}}), Answer::error(500, "boom")});
    auto screen = open();
    SnackBarHost* host = SnackBarHost::install(screen.get());
    ASSERT_TRUE(waitForCards(*screen));
    const Project doomed = projectFrom(job("j9", {{"stage", "lost"}, {"title", "Old porch"}}));
    const auto tile = [&] { return QPointer<QWidget>(screen->findChildren<ProjectCard*>().first()); };

    confirmAnswer = false;
    EXPECT_FALSE(test::taskFailure(screen->chooseMenuEntry(doomed, "trash", tile())));
    EXPECT_EQ(asked, QStringList{"Are you sure you want to move \"Old porch\" to trash?"});
    EXPECT_EQ(requestCount("DELETE", "/api/v1/projects/:id"), 0) << "a no leaves the job alone";

    confirmAnswer = true;
    const int loads = requestCount("GET", "/api/v1/projects");
    EXPECT_FALSE(test::taskFailure(screen->chooseMenuEntry(doomed, "trash", tile())));
    EXPECT_EQ(lastTo("DELETE", "/api/v1/projects/:id").path, "/api/v1/projects/j9");
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/projects") > loads; }, 5000));
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "Old porch moved to trash");

    EXPECT_FALSE(test::taskFailure(screen->chooseMenuEntry(doomed, "trash", tile())));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return host->current() && host->current()->text.startsWith("Error"); }, 5000));
    EXPECT_EQ(host->current()->text, "Error deleting: Old porch");

    EXPECT_FALSE(test::taskFailure(screen->chooseMenuEntry(doomed, "edit", tile())));
    EXPECT_FALSE(test::taskFailure(screen->chooseMenuEntry(doomed, "open", QPointer<QWidget>())));
    EXPECT_EQ(pushed, QStringList{"/projects/edit/j9"}) << "a choice for a tile that is gone does nothing";
}

TEST(ProjectCardTest, ValueShowsOnlyWhenThereIsOneAndMoneyMayShow) {
    struct Case {
        QJsonValue value;
        bool hide;
        bool visible;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        {1250.5, false, true, QStringLiteral("$1,250.50")},
        {1250.5, false, false, QString::fromUtf8(ProjectCard::kMaskedValue)},
        {1250.5, true, true, std::nullopt},
        {0, false, true, std::nullopt},
        {QJsonValue(), false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const Project project = projectFrom(job("j", {{"total_value", c.value}}));
        ProjectCardMoney money;
        money.hideProjectValues = c.hide;
        money.visible = c.visible;
        EXPECT_EQ(ProjectCard::valueText(project, money), c.shown)
            << c.value.toDouble() << c.hide << c.visible;
    }
}

TEST(ProjectCardTest, StageNameAndColourFallBackFromBoardStageToLabelToRawValue) {
    const QJsonObject custom{{"id", "k1"},
                             {"company_id", "co1"},
                             {"name", "Measure"},
                             {"slug", "measure"},
                             {"color_hex", "#336699"}};
    const QJsonObject builtIn{
        {"id", "k2"}, {"company_id", "co1"}, {"name", "x"}, {"slug", "design"}, {"color_hex", "#FFC107"}};
    const Project withBoard = projectFrom(job("a", {{"kanban_stage", custom}, {"stage_label", "Ignored"}}));
    const Project withBuiltIn = projectFrom(job("b", {{"kanban_stage", builtIn}}));
    const Project withLabel = projectFrom(job("c", {{"stage", "quoted"}, {"stage_label", "Quote sent"}}));
    const Project bare = projectFrom(job("d", {{"stage", "lead"}}));
    EXPECT_EQ(projectListStageName(withBoard), "Measure");
    EXPECT_EQ(projectListStageName(withBuiltIn), uiTexts().projectStageDesign())
        << "a built-in slug reads in the user's language";
    EXPECT_EQ(projectListStageName(withLabel), "Quote sent");
    EXPECT_EQ(projectListStageName(bare), "lead");
    EXPECT_EQ(ProjectCard::stageColor(withBoard), 0xFF336699u);
    EXPECT_EQ(ProjectCard::stageColor(withLabel), ProjectCard::kNoStageColor);
}

}  // namespace
}  // namespace hm

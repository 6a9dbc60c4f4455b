#include "data/state/crm/crm_state_fixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/kanban_filters_state.h"
#include "data/state/crm/optimistic_kanban_state.h"
#include "presentation/features/projects_board/kanban_board.h"
#include "presentation/features/projects_board/kanban_filter_bar.h"
#include "presentation/features/projects_board/projects_kanban_screen.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject selStage(const QString& id, const QString& slug, int order) {
    return test::record(id, {{"slug", slug}, {"name", slug}, {"sort_order", order}});
}

QJsonObject selJob(const QString& id, const QJsonObject& stage, int reserved = 0) {
    return test::record(id, {{"title", QStringLiteral("Job ") + id},
                             {"stage", "lead"},
                             {"kanban_stage", stage},
                             {"kanban_stage_id", stage.value("id")},
                             {"reserved_pieces_count", reserved}});
}

class ProjectsKanbanSelectionTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        const QJsonObject lead = selStage("s1", "lead", 1);
        const QJsonObject won = selStage("s2", "won", 2);
        backend->on("GET", "/api/v1/kanban-stages",
                    Answer::json(QJsonObject{{"data", QJsonArray{lead, won}}}));
        backend->on("GET", "/api/v1/projects",
                    Answer::json(QJsonObject{{"data", QJsonArray{selJob("p1", lead, 2), selJob("p2", lead),
                                                                 selJob("p3", won, 5), selJob("p4", won)}}}));
        backend->on("POST", "/api/v1/auth/login",
                    Answer::json(QJsonObject{
                        {"user", QJsonObject{{"id", 1},
                                             {"name", "Ana"},
                                             {"email", "ana@acme.io"},
                                             {"company", QJsonObject{{"id", "co1"}, {"name", "Acme"}}}}},
                        {"token", "t-ana"}}));
        backend->on("GET", "/api/v1/auth/settings", Answer::json(QJsonObject{}));
        hooks.may = [](const QString&) { return true; };
        hooks.confirmSoftDelete = [this](QWidget*, QString,
                                         QString message) -> QCoro::Task<std::optional<bool>> {
            asked << message;
            co_return true;
        };
        hooks.runBulkDelete =
            [](QWidget*, QString, QStringList ids,
               std::function<QCoro::Task<bool>(QString)> deleteOne) -> QCoro::Task<BulkDeleteOutcome> {
            BulkDeleteOutcome outcome;
            for (const QString& id : ids) {
                try {
                    auto removal = deleteOne(id);
                    co_await std::move(removal);
                    ++outcome.ok;
                } catch (...) {
                    ++outcome.fail;
                    outcome.lastError = std::current_exception();
                }
            }
            co_return outcome;
        };
        hooks.showSuccess = [this](QWidget*, const QString& text) { said << text; };
        hooks.showWarning = [this](QWidget*, const QString& text) { said << text; };
        hooks.showError = [this](QWidget*, const QString& text) { said << text; };
    }
    void signIn() {
        EXPECT_FALSE(test::taskFailure(container->notifier(authProvider)->login("ana@acme.io", "pw")));
    }
    std::unique_ptr<ProjectsKanbanScreen> open(ProjectViewMode mode) {
        container->notifier(screenViewPreferencesProvider)->setProjectViewMode(mode);
        auto screen = std::make_unique<ProjectsKanbanScreen>(*container, hooks);
        screen->resize(1400, 800);
        screen->show();
        return screen;
    }
    QStringList headers(const QTableWidget* table) const {
        QStringList shown;
        for (int i = 0; i < table->columnCount(); ++i)
            shown << (table->horizontalHeaderItem(i) ? table->horizontalHeaderItem(i)->text() : QString());
        return shown;
    }

    ProjectsKanbanHooks hooks;
    QStringList asked;
    QStringList said;
};

TEST_F(ProjectsKanbanSelectionTest, TableShowsTheUsersVisibleColumnsAndSortsByAKeyOnlyWhileItIsShown) {
    backend->on(
        "GET", "/api/v1/me/preferences/project-table",
        Answer::json(QJsonObject{
            {"success", true},
            {"data",
             QJsonObject{
                 {"columns", QJsonArray{QJsonObject{{"key", "title"}, {"visible", true}, {"order", 0}},
                                        QJsonObject{{"key", "salesperson"}, {"visible", false}, {"order", 1}},
                                        QJsonObject{{"key", "code"}, {"visible", true}, {"order", 2}}}}}}}));
    signIn();
    auto screen = open(ProjectViewMode::table);
    QTableWidget* table = screen->table();
    ASSERT_TRUE(test::waitUntil([&] { return table->isVisible() && table->rowCount() == 4; }, 5000));
    ASSERT_TRUE(test::waitUntil([&] { return table->columnCount() == 3; }, 5000))
        << headers(table).join("|").toStdString();
    EXPECT_EQ(headers(table), (QStringList{"", "Title", "Code"}))
        << "a selection column, then the visible ones";
    table->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(table->horizontalHeader()->isSortIndicatorShown());
    table->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(table->item(0, 1)->text(), "Job p4") << "a second tap on the sorted column turns the order";
}

TEST_F(ProjectsKanbanSelectionTest, CheckingRowsShowsTheBarsAndABulkDeleteWithAFailurePutsTheBoardBack) {
    auto screen = open(ProjectViewMode::table);
    QTableWidget* table = screen->table();
    ASSERT_TRUE(test::waitUntil([&] { return table->isVisible() && table->rowCount() == 4; }, 5000));
    EXPECT_FALSE(screen->selectionBar()->isVisible());
    for (int row : {0, 2}) table->item(row, 0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(test::waitUntil([&] { return screen->selectionBar()->isVisible(); }));
    EXPECT_TRUE(screen->actionBar()->isVisible());
    EXPECT_EQ(screen->selection().ids(), (QStringList{"p1", "p3"}));
    auto* count = screen->selectionBar()->findChild<QLabel*>(QStringLiteral("kanbanSelectionCount"));
    EXPECT_EQ(count->text(), "2 items selected");
    auto* all = screen->selectionBar()->findChild<QPushButton*>(QStringLiteral("kanbanSelectAll"));
    EXPECT_EQ(all->text(), "Select all");

    backend->on("DELETE", "/api/v1/projects/p1", Answer::json(QJsonObject{{"success", true}}));
    backend->on("DELETE", "/api/v1/projects/p3", Answer::error(500, QStringLiteral("Server said no")));
    container->notifier(optimisticKanbanProvider)->clear();
    auto run = screen->deleteSelected();
    EXPECT_FALSE(test::taskFailure(std::move(run)));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith("Are you sure you want to delete 2 items?"));
    EXPECT_TRUE(asked.first().contains("7 reserved pieces")) << "2 and 5 pieces go back to stock";
    EXPECT_FALSE(screen->selection().active()) << "the action ends selection mode";
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.first(), "1 \u2713  \u2022  1 \u2715");
    EXPECT_FALSE(container->read(optimisticKanbanProvider).has_value())
        << "a failed deletion puts the snapshot (no overlay) back";
}

TEST_F(ProjectsKanbanSelectionTest, FilterBarChipsWriteTheBoardFilters) {
    auto screen = open(ProjectViewMode::kanban);
    ASSERT_TRUE(test::waitUntil([&] { return screen->board()->columns().size() == 2; }, 5000));
    EXPECT_FALSE(screen->filterBar()->isVisible());
    auto* toggle = screen->findChild<QToolButton*>(QStringLiteral("kanbanFiltersToggle"));
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    EXPECT_TRUE(screen->filterBar()->isVisible());
    const auto chip = [&](const char* name) {
        QCoreApplication::processEvents();
        return screen->filterBar()->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    ASSERT_NE(chip("kanbanOverdueChip"), nullptr);
    EXPECT_EQ(chip("kanbanClearFilters"), nullptr) << "nothing to clear yet";
    chip("kanbanOverdueChip")->click();
    EXPECT_TRUE(container->read(kanbanFiltersProvider).showOverdueOnly);
    ASSERT_TRUE(test::waitUntil([&] { return chip("kanbanClearFilters") != nullptr; }));
    chip("kanbanSortChip_1")->click();  // deadline
    EXPECT_EQ(container->read(kanbanFiltersProvider).sortBy, KanbanSortBy::deadline);
    EXPECT_FALSE(container->read(kanbanFiltersProvider).sortAscending);
    chip("kanbanClearFilters")->click();
    EXPECT_FALSE(container->read(kanbanFiltersProvider).showOverdueOnly);
}

}  // namespace
}  // namespace hm

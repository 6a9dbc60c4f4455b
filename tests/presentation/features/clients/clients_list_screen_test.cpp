#include "data/state/crm/crm_state_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "data/datasources/datasource_test_support.h"
#include "data/state/crm/paginated_clients_state.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/client_bulk_delete_report.h"
#include "presentation/features/clients/clients_list_screen.h"
#include "presentation/features/clients/clients_table.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

QJsonObject clientJson(const QString& id, int projects = 0) {
    return test::record(id, {{"type", "customer"}, {"projects_count", projects}});
}

// Page `page` of a list of `total` clients named <prefix>0, <prefix>1, ...
Answer pageOf(const QString& prefix, int page, int total, int projects = 0) {
    QJsonArray data;
    for (int i = (page - 1) * 50; i < std::min(total, page * 50); ++i)
        data.append(clientJson(prefix + QString::number(i), projects));
    const int lastPage = std::max(1, (total + 49) / 50);
    return Answer::json(
        QJsonObject{{"data", data}, {"meta", QJsonObject{{"last_page", lastPage}, {"total", total}}}});
}

class ClientsListScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/clients/filter-options",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"sources", QJsonArray{"social_media"}},
                                                                  {"tags", QJsonArray{"vip", "east"}}}}}));
    }
    void TearDown() override {
        screen.reset();
        test::CrmStateTest::TearDown();
    }

    ClientsListScreen& open(ClientsListContext context = {}) {
        if (!context.hasPermission) context.hasPermission = [](const QString&) { return true; };
        screen = std::make_unique<ClientsListScreen>(*container, std::move(context));
        screen->resize(1100, 700);
        screen->show();
        screen->setViewMode(ListViewMode::table);
        return *screen;
    }
    int rows() const { return screen->table() ? screen->table()->table()->model()->totalRows() : -1; }
    QStringList queries() const {
        QStringList result;
        // The list's own pages; the shared client list reads the same path without paging.
        for (const RecordedRequest& request : backend->requestsTo("GET", "/api/v1/clients"))
            if (test::decodedQuery(request).startsWith(QStringLiteral("per_page=50&page=")))
                result << test::decodedQuery(request);
        return result;
    }

    std::unique_ptr<ClientsListScreen> screen;
};

TEST_F(ClientsListScreenTest, PageOneReplacesLaterPagesAppendAndStaleAnswersAreDropped) {
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        const int page = request.queryValue(QStringLiteral("page")).toInt();
        if (!request.queryValue(QStringLiteral("type")).isEmpty())
            return pageOf(QStringLiteral("biz"), page, 2);
        Answer answer = pageOf(QStringLiteral("c"), page, 120);
        // The third page arrives late, after the user has changed the filter.
        if (page == 3) answer.withDelay(400);
        return answer;
    });
    open();
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 50; }));

    QScrollBar* bar = screen->table()->table()->view()->verticalScrollBar();
    ASSERT_TRUE(test::waitUntil([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 100; }));
    EXPECT_EQ(queries().last(), "per_page=50&page=2");

    ASSERT_TRUE(test::waitUntil([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(test::waitUntil([&] { return queries().size() == 3; }));
    container->notifier(paginatedClientsProvider)->setType(QStringLiteral("dealer"));
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 2; }));
    QTest::qWait(600);  // the late third page has come and gone
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(queries().last(), "per_page=50&page=1&type=dealer");
}

TEST_F(ClientsListScreenTest, SearchWaitsForAPauseAndSendsOnce) {
    backend->on("GET", "/api/v1/clients", pageOf(QStringLiteral("c"), 1, 3));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 3; }));
    screen->toggleSearch();
    const int before = int(queries().size());
    test::typeText(screen->searchLine(), QStringLiteral("Ana "));
    QTest::qWait(ClientsListScreen::kSearchDebounceMs - 150);
    EXPECT_EQ(queries().size(), before);
    ASSERT_TRUE(test::waitUntil([&] { return queries().size() == before + 1; }));
    EXPECT_EQ(queries().last(), "per_page=50&page=1&search=Ana");
    QTest::qWait(ClientsListScreen::kSearchDebounceMs + 100);
    EXPECT_EQ(queries().size(), before + 1);

    // Closing the search drops the search and the filters and starts again from page 1.
    screen->toggleSearch();
    ASSERT_TRUE(test::waitUntil([&] { return queries().size() == before + 2; }));
    EXPECT_EQ(queries().last(), "per_page=50&page=1");
    EXPECT_TRUE(screen->searchLine()->text().isEmpty());
}

TEST_F(ClientsListScreenTest, FilterChipsToggleTheirValueAndClearAllKeepsTheSearch) {
    backend->on("GET", "/api/v1/clients", pageOf(QStringLiteral("c"), 1, 3));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 3; }));
    screen->toggleSearch();
    ASSERT_TRUE(test::waitUntil([&] { return test::findByText(screen.get(), "Social Media") != nullptr; }));
    const struct {
        const char* chip;
        const char* query;
    } steps[] = {
        {"Inactive", "per_page=50&page=1&status=inactive"},
        {"All", "per_page=50&page=1&status=all"},
        {"All", "per_page=50&page=1"},
        {"Business", "per_page=50&page=1&type=dealer"},
        {"Individual", "per_page=50&page=1&type=customer"},
        {"Social Media", "per_page=50&page=1&type=customer&source=social_media"},
        {"vip", "per_page=50&page=1&type=customer&source=social_media&tags=vip"},
        {"east", "per_page=50&page=1&type=customer&source=social_media&tags=vip,east"},
        {"vip", "per_page=50&page=1&type=customer&source=social_media&tags=east"},
    };
    for (const auto& step : steps) {
        const int before = int(queries().size());
        ASSERT_TRUE(test::clickText(screen.get(), QString::fromUtf8(step.chip))) << step.chip;
        ASSERT_TRUE(test::waitUntil([&] { return queries().size() == before + 1; })) << step.chip;
        EXPECT_EQ(queries().last(), step.query) << step.chip;
    }
    container->notifier(paginatedClientsProvider)->setSearch(QStringLiteral("Bo"));
    ASSERT_TRUE(test::waitUntil([&] { return queries().last().contains("search=Bo"); }));
    ASSERT_TRUE(test::clickText(screen.get(), "Clear all"));
    ASSERT_TRUE(test::waitUntil([&] { return queries().last() == "per_page=50&page=1&search=Bo"; }));
    EXPECT_EQ(test::findByText(screen.get(), "Clear all"), nullptr);
}

TEST_F(ClientsListScreenTest, BulkDeleteCancelledBeforeAnyDeletionReportsNothing) {
    backend->on("GET", "/api/v1/clients", pageOf(QStringLiteral("c"), 1, 3));
    backend->on("DELETE", "/api/v1/clients/:id", Answer::json(QJsonObject{{"success", true}}));
    ClientsListContext context;
    int confirmations = 0;
    context.confirmDelete = [&](QWidget*, QString, QString message) -> QCoro::Task<std::optional<bool>> {
        ++confirmations;
        EXPECT_EQ(message, "Are you sure you want to delete 2 items?");
        co_return true;
    };
    context.runBulkDelete = [](QWidget*, QString, QStringList,
                               std::function<QCoro::Task<bool>(QString)>) -> QCoro::Task<BulkDeleteOutcome> {
        co_return BulkDeleteOutcome{true, 0, nullptr, 0};  // cancelled before the first deletion ended
    };
    open(std::move(context));
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 3; }));
    screen->table()->table()->onCheckToggled(0);
    screen->table()->table()->onCheckToggled(2);
    EXPECT_TRUE(screen->isSelectionMode());
    EXPECT_EQ(screen->selectedIds(), (QStringList{"c0", "c2"}));
    const int loads = int(queries().size());
    test::taskFailure(screen->handleBulkAction(QStringLiteral("delete")));
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(screen->isSelectionMode());
    EXPECT_TRUE(screen->selectedIds().isEmpty());
    QTest::qWait(100);
    EXPECT_EQ(queries().size(), loads);  // nothing deleted, nothing reloaded
    EXPECT_TRUE(backend->requestsTo("DELETE", "/api/v1/clients/:id").isEmpty());
}

TEST_F(ClientsListScreenTest, BulkDeleteOfClientsWithJobsAsksTheirFateAndDeletesInSelectionOrder) {
    backend->on("GET", "/api/v1/clients", pageOf(QStringLiteral("c"), 1, 3, 2));
    backend->on("DELETE", "/api/v1/clients/:id", Answer::json(QJsonObject{{"success", true}}));
    ClientsListContext context;
    context.chooseJobsFate = [](QWidget*, QStringList ids, QString message,
                                QString) -> QCoro::Task<std::optional<bool>> {
        EXPECT_EQ(ids, (QStringList{"c1", "c2"}));
        EXPECT_EQ(message, "The selected clients have 4 linked job(s). What should happen to them?");
        co_return true;  // keep the jobs, detached
    };
    context.runBulkDelete =
        [](QWidget*, QString, QStringList ids,
           std::function<QCoro::Task<bool>(QString)> deleteOne) -> QCoro::Task<BulkDeleteOutcome> {
        BulkDeleteOutcome outcome;
        for (const QString& id : ids) (co_await deleteOne(id)) ? ++outcome.ok : ++outcome.fail;
        co_return outcome;
    };
    open(std::move(context));
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 3; }));
    screen->table()->table()->onCheckToggled(2);
    screen->table()->table()->onCheckToggled(1);
    test::taskFailure(screen->handleBulkAction(QStringLiteral("delete")));
    const QList<RecordedRequest> deletes = backend->requestsTo("DELETE", "/api/v1/clients/:id");
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_TRUE(deletes[0].path.endsWith("/clients/c2"));
    EXPECT_EQ(deletes[0].queryValue(QStringLiteral("detach_projects")), "1");
    EXPECT_TRUE(deletes[1].path.endsWith("/clients/c1"));
}

TEST_F(ClientsListScreenTest, SelectAllSelectsEveryLoadedClientThenClearsButStaysInSelection) {
    backend->on("GET", "/api/v1/clients", pageOf(QStringLiteral("c"), 1, 10));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 10; }));
    for (int row : {0, 1, 2}) screen->table()->table()->onCheckToggled(row);
    screen->selectAll();
    EXPECT_EQ(screen->selectedIds().size(), 10);
    screen->selectAll();
    EXPECT_TRUE(screen->selectedIds().isEmpty());
    EXPECT_TRUE(screen->isSelectionMode());
}

TEST(ClientBulkDeleteReport, OneMessagePerOutcome) {
    const struct {
        BulkDeleteOutcome outcome;
        ClientBulkDeleteReport expected;
    } cases[] = {
        {{true, 0, nullptr, 0}, {}},
        {{false, 0, nullptr, 3}, {ClientBulkDeleteReport::Kind::success, "3 Client deleted!"}},
        {{false, 1, nullptr, 2}, {ClientBulkDeleteReport::Kind::warning, "2 ✓  •  1 ✕"}},
        {{false, 2, nullptr, 0}, {ClientBulkDeleteReport::Kind::error, "Failed to delete clients"}},
        {{false, 1, std::make_exception_ptr(AppException(QStringLiteral("Client has invoices"))), 0},
         {ClientBulkDeleteReport::Kind::error, "Client has invoices"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientBulkDeleteReport::of(c.outcome), c.expected) << c.expected.text.toStdString();
}

}  // namespace
}  // namespace hm

#include "data/state/crm/crm_state_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "data/datasources/datasource_test_support.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "presentation/common/cards/inactive_badge.h"
#include "presentation/common/quickbooks/quickbooks_sync_badge.h"
#include "presentation/theme/app_theme.h"
#include "presentation/common/table/table_cell_parts.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/common/table/virtual_table_model.h"
#include "presentation/features/clients/client_bulk_delete_report.h"
#include "presentation/features/clients/client_tags_display.h"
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

// The labels of a drawn cell's pills, in order.
QStringList pillLabels(const TableCellParts& parts) {
    QStringList labels;
    for (const TableCellPill& pill : parts.pills) labels << pill.label;
    return labels;
}

TEST_F(ClientsListScreenTest, TableCellsShowTheirColumnsValuesAndNothingElse) {
    backend->on("GET", "/api/v1/clients",
                Answer::json(QJsonObject{
                    {"data", QJsonArray{test::record("a", {{"name", "Ana Costa"},
                                                           {"type", "customer"},
                                                           {"email", "ana@costa.io"},
                                                           {"phone", "+15125551200"},
                                                           {"city", "Austin"},
                                                           {"projects_count", 5},
                                                           {"active_projects_count", 3},
                                                           {"tags", QJsonArray{"vip", "Lakefront"}},
                                                           {"is_active", false},
                                                           {"deactivation_reason", "Moved away"},
                                                           {"quickbooks_customer_id", "77"}}),
                                        test::record("b", {{"name", "Bolt"}, {"type", "dealer"}})}},
                    {"meta", QJsonObject{{"last_page", 1}, {"total", 2}}}}));
    bool connected = true;
    ClientsListContext context;
    context.accountingConnected = [&connected] { return connected; };
    open(std::move(context));
    ASSERT_TRUE(test::waitUntil([&] { return rows() == 2; }));
    ClientsTable* table = screen->table();
    const QAbstractItemModel* model = table->table()->model();
    const auto data = [&](int row, int column, int role = Qt::DisplayRole) {
        return model->index(row, column).data(role);
    };

    const struct {
        int row;
        int column;
        const char* text;
    } textCells[] = {
        {0, 3, "ana@costa.io"},
        {0, 4, "(512) 555-1200"},
        {0, 5, "Austin"},
        {0, ClientsTable::kJobsColumn, "3/5"},
        {1, 3, ""},
        {1, 4, ""},
        {1, 5, ""},
        {1, ClientsTable::kJobsColumn, "0/0"},
    };
    for (const auto& c : textCells)
        EXPECT_EQ(data(c.row, c.column).toString(), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(data(0, ClientsTable::kJobsColumn, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(data(0, ClientsTable::kMoreColumn, Qt::ToolTipRole).toString(), "Options");
    // The drawn columns carry no text of their own: the views below are what the user sees.
    for (int column : {ClientsTable::kNameColumn, ClientsTable::kTypeColumn, ClientsTable::kTagsColumn})
        EXPECT_FALSE(data(0, column).isValid()) << column;

    // The drawn cells carry the texts and colours the cards' widgets use.
    const auto parts = [&](int row, int column) {
        return data(row, column, VirtualTable::kPartsRole).value<TableCellParts>();
    };
    const TableCellParts name = parts(0, ClientsTable::kNameColumn);
    EXPECT_EQ(name.text, "Ana Costa");
    EXPECT_TRUE(name.avatar);
    EXPECT_EQ(name.avatarName, "Ana Costa");
    EXPECT_EQ(pillLabels(name), QStringList{"Inactive"});
    const BadgeColors inactive = StatusBadge(InactiveBadge::options()).drawnColors();
    EXPECT_EQ(name.pills[0].background, inactive.background);
    EXPECT_EQ(name.pills[0].foreground, inactive.foreground);
    const QuickbooksSyncStatusDetails synced = QuickbooksSyncBadge::statusDetails(QStringLiteral("synced"), {});
    EXPECT_EQ(name.trailingGlyph, synced.icon);
    EXPECT_EQ(name.trailingColor, synced.color);
    const TableCellParts activeName = parts(1, ClientsTable::kNameColumn);
    EXPECT_TRUE(activeName.pills.isEmpty());
    EXPECT_EQ(activeName.trailingGlyph, 0);  // no accounting customer
    connected = false;
    EXPECT_EQ(parts(0, ClientsTable::kNameColumn).trailingGlyph, 0);

    const ColorScheme& scheme = AppTheme::current().scheme;
    const TableCellParts individual = parts(0, ClientsTable::kTypeColumn);
    const TableCellParts business = parts(1, ClientsTable::kTypeColumn);
    EXPECT_EQ(pillLabels(individual), QStringList{"Individual"});
    EXPECT_EQ(pillLabels(business), QStringList{"Business"});
    EXPECT_EQ(individual.pills[0].background, scheme.secondaryContainer);
    EXPECT_EQ(business.pills[0].background, scheme.tertiaryContainer);
    // A known tag reads in the user's language, a custom one as typed; no tags, no pills.
    const TableCellParts tags = parts(0, ClientsTable::kTagsColumn);
    EXPECT_EQ(pillLabels(tags), (QStringList{"VIP", "Lakefront"}));
    EXPECT_EQ(tags.pills[0].foreground, ClientTagsDisplay::pillFor("vip", {}).color);
    EXPECT_EQ(tags.pills[1].foreground, scheme.primary);
    EXPECT_TRUE(parts(1, ClientsTable::kTagsColumn).pills.isEmpty());
    EXPECT_FALSE(data(0, 3, VirtualTable::kPartsRole).isValid());  // a text column is not drawn
}

TEST_F(ClientsListScreenTest, AfterSignOutAndSignInAsAnotherUserNoRowOfTheFirstUserIsShown) {
    // Two users of the same company; the backend answers each one's clients by the token sent.
    const auto userJson = [](int id, const char* email) {
        return QJsonObject{{"id", id},
                           {"name", email},
                           {"email", email},
                           {"company", QJsonObject{{"id", "co1"}, {"name", "Acme"}}}};
    };
    backend->on("POST", "/api/v1/auth/login", [&](const RecordedRequest& request) {
        const bool ana = request.jsonObject().value("email").toString() == u"ana@acme.io";
        return Answer::json(
            QJsonObject{{"user", ana ? userJson(1, "ana@acme.io") : userJson(2, "bo@acme.io")},
                        {"token", ana ? "t-ana" : "t-bo"}});
    });
    backend->on("GET", "/api/v1/auth/user", [&](const RecordedRequest& request) {
        const bool ana = request.header("Authorization").endsWith("t-ana");
        return Answer::json(
            QJsonObject{{"user", ana ? userJson(1, "ana@acme.io") : userJson(2, "bo@acme.io")},
                        {"settings", QJsonObject{}}});
    });
    backend->on("GET", "/api/v1/auth/settings", Answer::json(QJsonObject{}));
    backend->on("POST", "/api/v1/auth/logout", Answer::json(QJsonObject{}));
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        const QByteArray token = request.header("Authorization");
        if (token.isEmpty()) return Answer::json(QJsonObject{{"data", QJsonArray{}}});
        const QString owner = token.endsWith("t-ana") ? QStringLiteral("ana") : QStringLiteral("bo");
        return Answer::json(QJsonObject{
            {"data", QJsonArray{test::record(
                         owner + "-1", {{"name", owner + " client"}, {"email", owner + "-client@acme.io"}})}},
            {"meta", QJsonObject{{"last_page", 1}, {"total", 1}}}});
    });
    const std::shared_ptr<AuthNotifier> auth = container->notifier(authProvider);
    ASSERT_TRUE(
        test::waitUntil([&] { return container->read(authProvider).status == AuthStatus::unauthenticated; }));
    const auto signIn = [&](const char* email) {
        EXPECT_FALSE(test::taskFailure(auth->login(QString::fromUtf8(email), QStringLiteral("pw"))));
        EXPECT_EQ(container->read(authProvider).status, AuthStatus::authenticated);
    };
    const auto emails = [&] {
        QStringList shown;
        if (!screen->table() || !screen->table()->isVisible()) return shown;  // what the user sees
        const QAbstractItemModel* model = screen->table()->table()->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 3).data().toString();
        return shown;
    };

    // The shared client list (the duplicate checks read it) must not offer the first user's clients either.
    const auto sharedIds = [&] {
        QStringList ids;
        const state::AsyncValue<QList<Client>> shared = container->read(clientsProvider);
        if (const QList<Client>* clients = shared.valueOrNull())
            for (const Client& client : *clients) ids << client.id;
        return ids;
    };

    signIn("ana@acme.io");
    open();
    ASSERT_TRUE(test::waitUntil([&] { return emails() == QStringList{"ana-client@acme.io"}; }));
    ASSERT_EQ(settled(clientsProvider).value().size(), 1);

    test::taskFailure(auth->logout());
    ASSERT_EQ(container->read(authProvider).status, AuthStatus::unauthenticated);
    EXPECT_FALSE(emails().contains("ana-client@acme.io"));
    EXPECT_FALSE(sharedIds().contains("ana-1"));
    signIn("bo@acme.io");
    EXPECT_FALSE(emails().contains("ana-client@acme.io"));
    EXPECT_FALSE(sharedIds().contains("ana-1"));
    ASSERT_TRUE(test::waitUntil([&] { return emails() == QStringList{"bo-client@acme.io"}; }));
    ASSERT_TRUE(test::waitUntil([&] { return sharedIds() == QStringList{"bo-1"}; }));
    QTest::qWait(100);  // nothing of the first session comes back late
    EXPECT_EQ(emails(), QStringList{"bo-client@acme.io"});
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

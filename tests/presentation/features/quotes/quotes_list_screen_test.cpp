#include "presentation/features/quotes/quotes_list_screen.h"

#include <QJsonArray>
#include <QLineEdit>

#include "data/state/crm/crm_state_fixture.h"
#include "data/state/crm/quotes_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/table/virtual_table.h"
#include "presentation/features/quotes/quote_status_look.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

QJsonObject listedQuote(const QString& id, const QString& status, double total,
                        const QString& projectId = "p1") {
    return test::record(id, {{"status", status},
                             {"total", total},
                             {"project_id", projectId},
                             {"number", "Q-" + id},
                             {"created_at", "2026-03-0" + id.right(1) + "T10:00:00Z"}});
}

Answer quotesAnswer(const QJsonArray& rows, int delayMs = 0) {
    return Answer::json(QJsonObject{{"data", rows}}).withDelay(delayMs);
}

class QuotesListScreenTest : public test::CrmStateTest {
protected:
    std::unique_ptr<QuotesListScreen> open(QuotesListInputs inputs = {}) {
        QuotesListHooks hooks;
        hooks.push = [this](const QString& location) { pushed << location; };
        hooks.may = [this](const QString& permission) { return permission == u"crm.edit_quotes" && mayEdit; };
        hooks.confirmDelete = [this](QWidget*, QString, QString message) -> QCoro::Task<std::optional<bool>> {
            asked << message;
            co_return confirmAnswer;
        };
        hooks.accept = [this](QWidget*, Quote quote) -> QCoro::Task<> {
            accepted << quote.id;
            co_return;
        };
        auto screen = std::make_unique<QuotesListScreen>(*container, inputs, hooks);
        screen->resize(1300, 900);
        screen->show();
        return screen;
    }
    bool settledList(QuotesListScreen& screen, int count) {
        return QTest::qWaitFor(
            [&] {
                return !container->read(quotesProvider).isLoading() && screen.shownQuotes().size() == count;
            },
            5000);
    }

    QStringList pushed;
    QStringList asked;
    QStringList accepted;
    bool mayEdit = true;
    bool confirmAnswer = true;
};

TEST_F(QuotesListScreenTest, AJobsListAsksForItsQuotesAndFiltersWithTheChips) {
    backend->on("GET", "/api/v1/quotes", [](const RecordedRequest& request) {
        if (request.queryValue(QStringLiteral("status")) == u"sent") {
            return quotesAnswer({listedQuote("2", "sent", 200)});
        }
        return quotesAnswer({listedQuote("1", "draft", 100), listedQuote("2", "sent", 200)});
    });
    auto screen = open(
        {.projectId = QStringLiteral("p1"), .clientName = QStringLiteral("Ana"), .projectTitle = QString()});
    ASSERT_TRUE(settledList(*screen, 2));
    EXPECT_EQ(lastTo("GET", "/api/v1/quotes").queryValue(QStringLiteral("project_id")), QStringLiteral("p1"));
    EXPECT_EQ(screen->createRoute(), QStringLiteral("/quotes/create?projectId=p1"));
    EXPECT_TRUE(test::findByText(screen.get(), QStringLiteral("Ana")));

    ASSERT_TRUE(test::click(test::findByName(screen.get(), QStringLiteral("quoteChip_Sent"))));
    ASSERT_TRUE(settledList(*screen, 1));
    EXPECT_EQ(screen->filter().status, QStringLiteral("sent"));
    EXPECT_EQ(lastTo("GET", "/api/v1/quotes").queryValue(QStringLiteral("status")), QStringLiteral("sent"));
    // Tapping the chosen status again clears it.
    ASSERT_TRUE(test::click(test::findByName(screen.get(), QStringLiteral("quoteChip_Sent"))));
    ASSERT_TRUE(settledList(*screen, 2));
    EXPECT_FALSE(screen->filter().status);

    screen->setAmountRange(QStringLiteral("150"), QString());
    ASSERT_TRUE(settledList(*screen, 1));
    EXPECT_EQ(screen->shownQuotes().first().id, QStringLiteral("2"));
    screen->resetFilter();
    ASSERT_TRUE(settledList(*screen, 2));
    EXPECT_FALSE(screen->filter().minAmount);
}

TEST_F(QuotesListScreenTest, ARefusedDeleteBringsTheQuoteBackAndReportsTheBackendsText) {
    backend->on("GET", "/api/v1/quotes",
                quotesAnswer({listedQuote("1", "draft", 100), listedQuote("2", "sent", 200)}));
    backend->on("DELETE", "/api/v1/quotes/:id", Answer::error(422, QStringLiteral("Not allowed here")));
    auto screen = open();
    SnackBarHost* host = SnackBarHost::install(screen.get());
    ASSERT_TRUE(settledList(*screen, 2));
    const Quote doomed = screen->shownQuotes().first();

    confirmAnswer = false;
    test::taskFailure(screen->runMenuEntry(QStringLiteral("delete"), doomed));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/quotes/:id"), 0);

    confirmAnswer = true;
    test::taskFailure(screen->runMenuEntry(QStringLiteral("delete"), doomed));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/quotes/:id"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->current(); }, 3000));
    EXPECT_NE(host->current()->text, QStringLiteral("Estimate deleted!"));
    ASSERT_TRUE(settledList(*screen, 2));

    // Without the right to edit quotes nothing is asked or sent.
    mayEdit = false;
    test::taskFailure(screen->runMenuEntry(QStringLiteral("delete"), doomed));
    test::taskFailure(screen->runMenuEntry(QStringLiteral("accept"), doomed));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(accepted.isEmpty());
}

TEST_F(QuotesListScreenTest, BulkDeleteGoesOneByOneAndReportsPartialFailures) {
    QJsonArray rows;
    for (const char* id : {"1", "2", "3", "4", "5"}) rows.append(listedQuote(id, "draft", 10));
    backend->on("GET", "/api/v1/quotes", quotesAnswer(rows));
    backend->on("DELETE", "/api/v1/quotes/:id", [](const RecordedRequest& request) {
        if (request.path.endsWith("/2") || request.path.endsWith("/4")) {
            return Answer::error(500, QStringLiteral("Server trouble"));
        }
        return Answer::empty();
    });
    auto screen = open();
    SnackBarHost* host = SnackBarHost::install(screen.get());
    ASSERT_TRUE(settledList(*screen, 5));
    screen->setTableMode(true);
    ASSERT_TRUE(screen->table());
    screen->selectAllShown(true);
    EXPECT_TRUE(screen->selectionMode());
    EXPECT_EQ(screen->selectedIds().size(), 5);
    test::taskFailure(screen->bulkDelete());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Are you sure you want to delete 5 items?")});
    EXPECT_EQ(requestCount("DELETE", "/api/v1/quotes/:id"), 5);
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, QStringLiteral("3 ✓  •  2 ✕"));
    EXPECT_FALSE(screen->selectionMode());
    EXPECT_TRUE(screen->selectedIds().isEmpty());
}

TEST_F(QuotesListScreenTest, CardsGroupByJobWithAcceptedFirstAndStatusTabs) {
    QJsonArray rows{listedQuote("3", "draft", 30), listedQuote("1", "accepted", 10),
                    listedQuote("2", "draft", 20), listedQuote("4", "sent", 40, QString())};
    backend->on("GET", "/api/v1/quotes", quotesAnswer(rows));
    auto screen = open();
    ASSERT_TRUE(settledList(*screen, 4));
    screen->setTableMode(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* group = test::findByName(screen.get(), QStringLiteral("quoteGroup_p1"));
    ASSERT_TRUE(group);
    // The cards in the order the block shows them.
    const auto cardNames = [](QWidget* block) {
        QStringList names;
        for (QFrame* frame : block->findChildren<QFrame*>()) {
            if (frame->objectName().startsWith(QStringLiteral("quoteCard_"))) names << frame->objectName();
        }
        return names;
    };
    EXPECT_EQ(cardNames(group), (QStringList{"quoteCard_1", "quoteCard_3", "quoteCard_2"}));
    EXPECT_TRUE(test::waitUntil([&] { return test::findByText(group, QStringLiteral("Draft  2")); }));
    EXPECT_TRUE(test::findByText(group, QStringLiteral("Accepted  1")));
    EXPECT_FALSE(test::findByText(group, QStringLiteral("Sent  1")));
    screen->chooseGroupStatus(QStringLiteral("p1"), QStringLiteral("accepted"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    group = test::findByName(screen.get(), QStringLiteral("quoteGroup_p1"));
    EXPECT_EQ(cardNames(group), QStringList{"quoteCard_1"});
    EXPECT_TRUE(test::findByName(screen.get(), QStringLiteral("quoteGroup_")));
}

TEST(QuoteStatusLook, MenuEntriesFollowTheRightAndTheStatus) {
    const AppLocalizations en = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    const auto keys = [&](bool canDelete, QuoteStatus status) {
        Quote quote;
        quote.status = status;
        QStringList found;
        for (const QuoteMenuEntry& entry : quoteMenuEntries(canDelete, quote, en)) found << entry.key;
        return found;
    };
    EXPECT_EQ(keys(false, QuoteStatus::draft), (QStringList{"open", "email", "share", "pdf"}));
    EXPECT_EQ(keys(true, QuoteStatus::sent),
              (QStringList{"open", "accept", "email", "share", "pdf", "", "delete"}));
    EXPECT_EQ(keys(true, QuoteStatus::accepted),
              (QStringList{"open", "email", "share", "pdf", "", "delete"}));
    EXPECT_EQ(quoteStatusText(QuoteStatus::superseded, en), QStringLiteral("Superseded"));
}

}  // namespace
}  // namespace hm

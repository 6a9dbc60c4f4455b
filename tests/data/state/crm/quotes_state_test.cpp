#include "crm_state_fixture.h"

#include "core/log/debug_console.h"
#include "data/json/json.h"
#include "data/state/crm/quote_lookups.h"
#include "data/state/crm/quotes_state.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;
using test::RecordedRequest;

Answer quoteList(const QStringList& ids, int delayMs = 0) {
    QJsonArray rows;
    for (const QString& id : ids) rows.append(test::record(id, {{"total", 10}}));
    return Answer::json(QJsonObject{{"data", rows}}).withDelay(delayMs);
}

Answer oneQuote(const QString& id) {
    return Answer::json(QJsonObject{{"quote", test::record(id, {{"total", 10}})}});
}

QuotesFilter withStatus(const QString& status) {
    QuotesFilter filter;
    filter.status = status;
    return filter;
}

class QuotesStateTest : public test::CrmStateTest {
protected:
    std::shared_ptr<QuotesNotifier> quotes() { return container->notifier(quotesProvider); }
    QStringList shownIds() { return idsOf(settled(quotesProvider).value()); }
};

// The first filter's answer arrives last and is dropped.
TEST_F(QuotesStateTest, TwoQuickFilterChangesPublishOnlyTheSecond) {
    backend->on("GET", "/api/v1/quotes", [](const RecordedRequest& request) {
        const QString status = request.queryValue(QStringLiteral("status"));
        if (status == u"draft") return quoteList({"draft"}, 300);
        if (status == u"sent") return quoteList({"sent"});
        return quoteList({"all"});
    });
    EXPECT_EQ(shownIds(), QStringList{"all"});
    quotes()->setFilters(withStatus(QStringLiteral("draft")), QString());
    test::taskFailure(quotes()->setFilters(withStatus(QStringLiteral("sent")), QStringLiteral("p1")));
    QTest::qWait(400);
    EXPECT_EQ(shownIds(), QStringList{"sent"});
    EXPECT_EQ(lastTo("GET", "/api/v1/quotes").queryValue(QStringLiteral("project_id")), QStringLiteral("p1"));
    EXPECT_EQ(lastTo("GET", "/api/v1/quotes").queryValue(QStringLiteral("status")), QStringLiteral("sent"));
}

TEST_F(QuotesStateTest, DeleteRemovesAtOnceDropsClientListsAndRestoresOnFailure) {
    backend->on("GET", "/api/v1/quotes", quoteList({"q1", "q2"}));
    EXPECT_EQ(shownIds(), (QStringList{"q1", "q2"}));
    const QuotesListKey clientQuotes{QStringLiteral("c1"), QString()};
    settled(quotesListProvider(clientQuotes));
    const int listLoads = requestCount("GET", "/api/v1/quotes");

    backend->on("DELETE", "/api/v1/quotes/:id", Answer::error(403, QStringLiteral("No")).withDelay(100));
    auto refused = quotes()->deleteQuote(QStringLiteral("q1"));
    EXPECT_EQ(idsOf(container->read(quotesProvider).value()), QStringList{"q2"});
    const auto result = test::runTask(std::move(refused));
    ASSERT_TRUE(result.value);
    EXPECT_FALSE(result.value->success());
    EXPECT_TRUE(result.value->error());
    EXPECT_EQ(idsOf(container->read(quotesProvider).value()), (QStringList{"q1", "q2"}));

    backend->on("DELETE", "/api/v1/quotes/:id", Answer::empty());
    EXPECT_TRUE(test::runTask(quotes()->deleteQuote(QStringLiteral("q1"))).value->success());
    EXPECT_EQ(idsOf(container->read(quotesProvider).value()), QStringList{"q2"});
    settled(quotesListProvider(clientQuotes));
    EXPECT_EQ(requestCount("GET", "/api/v1/quotes"), listLoads + 1);  // the client's list, not the main one
}

TEST_F(QuotesStateTest, ActionsReloadTheListAwaitedOrStartedAndPreviewsNeverThrow) {
    backend->on("GET", "/api/v1/quotes", quoteList({"q1"}, 200));
    backend->on("POST", "/api/v1/quotes/:id/approve", oneQuote("q1"));
    backend->on("POST", "/api/v1/quotes/:id/mark-accepted", oneQuote("q1"));
    backend->on("POST", "/api/v1/quotes/:id/email-preview", Answer::error(500, QStringLiteral("down")));
    settled(quotesProvider);

    ASSERT_TRUE(test::runTask(quotes()->approveQuote(QStringLiteral("q1"))).value);
    EXPECT_FALSE(container->read(quotesProvider).isLoading());
    ASSERT_TRUE(test::runTask(quotes()->markQuoteAsAccepted(QStringLiteral("q1"))).value);
    EXPECT_TRUE(container->read(quotesProvider).isLoading());
    EXPECT_EQ(backend->requestsTo("POST", "/api/v1/quotes/:id/mark-accepted").last().body, QByteArray("{}"));
    settled(quotesProvider);

    test::TaskResult<Json> preview;
    const QStringList lines = loggedLines(QStringLiteral("Error fetching quote email preview: "), [&] {
        preview = test::runTask(
            quotes()->quoteEmailPreview(QStringLiteral("q1"), QStringLiteral("send_to_client")));
    });
    ASSERT_TRUE(preview.value) << preview.failureText();
    EXPECT_TRUE(preview.value->empty());
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(QuotesStateTest, AFailedActionIsLoggedRaisedAndReloadsNothing) {
    backend->on("GET", "/api/v1/quotes", quoteList({"q1"}));
    backend->on("POST", "/api/v1/quotes/:id/reject", Answer::error(422, QStringLiteral("Comment needed")));
    settled(quotesProvider);
    test::TaskResult<Quote> rejected;
    const QStringList lines = loggedLines(QStringLiteral("Error rejecting quote: "), [&] {
        rejected = test::runTask(quotes()->rejectQuote(QStringLiteral("q1"), QString()));
    });
    EXPECT_TRUE(rejected.failure);
    EXPECT_EQ(lastTo("POST", "/api/v1/quotes/:id/reject")
                  .json()
                  .object()
                  .value("comment")
                  .toString(QStringLiteral("absent")),
              "");
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(requestCount("GET", "/api/v1/quotes"), 1);
}

TEST_F(QuotesStateTest, ACompanySwitchReloadsWithTheDefaultFilter) {
    backend->on("GET", "/api/v1/quotes", quoteList({"q1"}));
    settled(quotesProvider);
    test::taskFailure(quotes()->setFilters(withStatus(QStringLiteral("sent")), QString()));
    switchCompany(QStringLiteral("co2"));
    settled(quotesProvider);
    EXPECT_EQ(requestCount("GET", "/api/v1/quotes"), 3);
    EXPECT_FALSE(lastTo("GET", "/api/v1/quotes").hasQuery(QStringLiteral("status")));
    EXPECT_EQ(quotes()->filter().status, std::nullopt);
}

}  // namespace
}  // namespace hm

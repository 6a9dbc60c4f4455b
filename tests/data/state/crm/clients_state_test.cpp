#include "crm_state_fixture.h"

#include "core/log/debug_console.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/paginated_clients_state.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;
using test::RecordedRequest;

// One page answer: the clients named by `ids`, with "meta" when lastPage is given.
Answer clientPage(const QStringList& ids, std::optional<int> lastPage = std::nullopt, int total = 0) {
    QJsonObject body{{"data", test::idRecords(ids)}};
    if (lastPage) body["meta"] = QJsonObject{{"last_page", *lastPage}, {"total", total}};
    return Answer::json(body);
}

class ClientsStateTest : public test::CrmStateTest {
protected:
    std::shared_ptr<PaginatedClientsNotifier> paged() {
        return container->notifier(paginatedClientsProvider);
    }
    QStringList shownIds() { return idsOf(settled(paginatedClientsProvider).value()); }
};

TEST_F(ClientsStateTest, FirstPageReplacesLaterPagesAppendAndTheLastPageStopsPaging) {
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        const QString page = request.queryValue(QStringLiteral("page"));
        return page == u"1" ? clientPage({"a", "b"}, 2, 3) : clientPage({"c"}, 2, 3);
    });
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
    EXPECT_EQ(paged()->total(), 3);

    test::taskFailure(paged()->loadNextPage());
    EXPECT_EQ(shownIds(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(paged()->currentPage(), 2);
    EXPECT_FALSE(paged()->isLoadingMore());

    test::taskFailure(paged()->loadNextPage());  // already on the last page
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), 2);

    test::taskFailure(paged()->refresh());
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
}

TEST_F(ClientsStateTest, AnAnswerWithoutMetaIsOneLastPage) {
    backend->on("GET", "/api/v1/clients", clientPage({"a", "b"}));
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
    EXPECT_EQ(paged()->lastPage(), 1);
    EXPECT_EQ(paged()->total(), 2);
    test::taskFailure(paged()->loadNextPage());
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), 1);
}

TEST_F(ClientsStateTest, FiltersAndSearchBuildTheQuery) {
    backend->on("GET", "/api/v1/clients", clientPage({"a"}, 1, 1));
    settled(paginatedClientsProvider);
    const struct {
        const char* what;
        std::function<QCoro::Task<>(PaginatedClientsNotifier&)> change;
        QString query;
    } cases[] = {
        {"padded search is trimmed", [](auto& n) { return n.setSearch(QStringLiteral("  Ana  ")); },
         "per_page=50&page=1&search=Ana"},
        {"blank search clears it", [](auto& n) { return n.setSearch(QStringLiteral("   ")); },
         "per_page=50&page=1"},
        {"two tags joined in order",
         [](auto& n) {
             return n.setTags({QStringLiteral("vip"), QStringLiteral("east")});
         },
         "per_page=50&page=1&tags=vip,east"},
        {"no tags sends no key", [](auto& n) { return n.setTags({}); }, "per_page=50&page=1"},
        {"empty source sends no key", [](auto& n) { return n.setSource(QString()); }, "per_page=50&page=1"},
        {"empty type sends no key", [](auto& n) { return n.setType(QString()); }, "per_page=50&page=1"},
        {"empty status is still sent", [](auto& n) { return n.setStatus(QString()); },
         "per_page=50&page=1&status="},
        {"set status", [](auto& n) { return n.setStatus(QStringLiteral("inactive")); },
         "per_page=50&page=1&status=inactive"},
    };
    for (const auto& c : cases) {
        test::taskFailure(c.change(*paged()));
        EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/clients")), c.query) << c.what;
        test::taskFailure(paged()->clearFilters(true));
    }
}

TEST_F(ClientsStateTest, ClearFiltersKeepsTheSearchUnlessAskedAndAlwaysReloads) {
    backend->on("GET", "/api/v1/clients", clientPage({"a"}, 1, 1));
    settled(paginatedClientsProvider);
    test::taskFailure(paged()->setSearch(QStringLiteral("Ana")));
    test::taskFailure(paged()->setSource(QStringLiteral("web")));
    test::taskFailure(paged()->clearFilters());
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/clients")),
              QStringLiteral("per_page=50&page=1&search=Ana"));
    const int before = requestCount("GET", "/api/v1/clients");
    test::taskFailure(paged()->clearFilters(true));
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/clients")), QStringLiteral("per_page=50&page=1"));
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), before + 1);
    test::taskFailure(paged()->setSearch(QString()));  // unchanged: no request
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), before + 1);
}

// The older search answers last; the list still shows what the newer search found.
TEST_F(ClientsStateTest, AnOlderSearchAnsweringLateIsDropped) {
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search"));
        if (search == u"old") return clientPage({"old"}, 1, 1).withDelay(300);
        if (search == u"new") return clientPage({"new"}, 1, 1);
        return clientPage({"a"}, 1, 1);
    });
    settled(paginatedClientsProvider);
    paged()->setSearch(QStringLiteral("old"));
    test::taskFailure(paged()->setSearch(QStringLiteral("new")));
    ASSERT_TRUE(backend->waitForRequests(3));
    QTest::qWait(450);
    EXPECT_EQ(shownIds(), QStringList{"new"});
}

TEST_F(ClientsStateTest, ALaterPageFailingKeepsTheListAndAFirstPageFailingShowsTheError) {
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        if (request.queryValue(QStringLiteral("page")) == u"2")
            return Answer::error(500, QStringLiteral("down"));
        return clientPage({"a"}, 3, 3);
    });
    settled(paginatedClientsProvider);
    test::taskFailure(paged()->loadNextPage());
    const auto afterFailedPage = settled(paginatedClientsProvider);
    EXPECT_FALSE(afterFailedPage.hasError());
    EXPECT_EQ(idsOf(afterFailedPage.value()), QStringList{"a"});
    EXPECT_EQ(paged()->currentPage(), 1);
    EXPECT_FALSE(paged()->isLoadingMore());

    backend->on("GET", "/api/v1/clients", Answer::error(500, QStringLiteral("down")));
    test::taskFailure(paged()->refresh());
    EXPECT_TRUE(settled(paginatedClientsProvider).hasError());
}

// Page 3 of the old company answers after the switch: the new company's first page, unfiltered, stays.
TEST_F(ClientsStateTest, ACompanySwitchDropsPagesFiltersAndLateAnswers) {
    backend->on("GET", "/api/v1/clients", [](const RecordedRequest& request) {
        const QString page = request.queryValue(QStringLiteral("page"));
        if (page == u"3") return clientPage({"old3"}, 3, 3).withDelay(300);
        return clientPage({page == u"1" ? QStringLiteral("p1") : QStringLiteral("p2")}, 3, 3);
    });
    settled(paginatedClientsProvider);
    test::taskFailure(paged()->setSource(QStringLiteral("web")));
    test::taskFailure(paged()->loadNextPage());
    paged()->loadNextPage();
    ASSERT_TRUE(backend->waitForRequests(4));
    switchCompany(QStringLiteral("co2"));
    EXPECT_TRUE(container->read(paginatedClientsProvider).isLoading());
    QTest::qWait(450);
    EXPECT_EQ(shownIds(), QStringList{"p1"});
    EXPECT_EQ(paged()->source(), std::nullopt);
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/clients")), QStringLiteral("per_page=50&page=1"));
}

TEST_F(ClientsStateTest, TheWholeListReloadsAfterWritesAndOnCompanySwitch) {
    backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", test::idRecords({"a", "b"})}}));
    backend->on("POST", "/api/v1/clients", Answer::json(QJsonObject{{"data", test::record("c")}}));
    ASSERT_TRUE(settled(clientsProvider).hasValue());
    EXPECT_EQ(test::decodedQuery(lastTo("GET", "/api/v1/clients")), QStringLiteral("all=true"));

    ClientFields fields;
    fields.name = QStringLiteral("C");
    const auto created = test::runTask(container->notifier(clientsProvider)->createClient(fields));
    ASSERT_TRUE(created.value) << created.failureText();
    EXPECT_EQ(created.value->id, QStringLiteral("c"));
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), 2);

    switchCompany(QStringLiteral("co2"));
    settled(clientsProvider);
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), 3);
}

TEST_F(ClientsStateTest, AFailedCreateIsLoggedAndRaisedWithoutReload) {
    backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", test::idRecords({"a"})}}));
    backend->on("POST", "/api/v1/clients", Answer::error(422, QStringLiteral("Name taken")));
    settled(clientsProvider);
    ClientFields fields;
    fields.name = QStringLiteral("A");
    test::TaskResult<Client> created;
    const QStringList lines = loggedLines(QStringLiteral("Error creating client: "), [&] {
        created = test::runTask(container->notifier(clientsProvider)->createClient(fields));
    });
    EXPECT_TRUE(created.failure);
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(requestCount("GET", "/api/v1/clients"), 1);
}

TEST_F(ClientsStateTest, DeleteRemovesAtOnceAndPutsTheListBackWhenRefused) {
    backend->on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", test::idRecords({"a", "b"})}}));
    settled(clientsProvider);
    const struct {
        const char* what;
        Answer answer;
        bool detach;
        bool ok;
        QStringList after;
        QString query;
    } cases[] = {
        {"refused", Answer::error(409, QStringLiteral("In use")), false, false, {"a", "b"}, ""},
        {"deleted, projects detached", Answer::empty(), true, true, {"b"}, "detach_projects=1"},
    };
    for (const auto& c : cases) {
        backend->on("DELETE", "/api/v1/clients/:id", Answer(c.answer).withDelay(100));
        auto task = container->notifier(clientsProvider)->deleteClient(QStringLiteral("a"), c.detach);
        EXPECT_EQ(idsOf(container->read(clientsProvider).value()), QStringList{"b"}) << c.what;
        EXPECT_EQ(test::runTask(std::move(task)).value, c.ok) << c.what;
        EXPECT_EQ(idsOf(container->read(clientsProvider).value()), c.after) << c.what;
        EXPECT_EQ(test::decodedQuery(lastTo("DELETE", "/api/v1/clients/:id")), c.query) << c.what;
    }
}

}  // namespace
}  // namespace hm

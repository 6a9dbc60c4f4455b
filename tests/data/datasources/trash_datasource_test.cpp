#include "data/datasources/trash_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(TrashDatasourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<TrashDatasource>(f.api);
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getSummary", ignoring<QMap<QString, qint64>>([=] { return s->getSummary(); }),
         "GET", "/api/v1/trash/summary", "", ""},
        {"getTrash defaults", ignoring<PaginatedTrash>([=] { return s->getTrash("clients", std::nullopt, 1, "all", "", "recent"); }),
         "GET", "/api/v1/trash/clients", "page=1&per_page=20&sort=recent", ""},
        {"getTrash filters", ignoring<PaginatedTrash>([=] { return s->getTrash("quotes", QStringLiteral("u1"), 2, "7d", "door", "name"); }),
         "GET", "/api/v1/trash/quotes", "page=2&per_page=20&q=door&period=7d&deleted_by=u1&sort=name", ""},
        {"getTrash empty person", ignoring<PaginatedTrash>([=] { return s->getTrash("quotes", QString(), 1, "today", "", "oldest"); }),
         "GET", "/api/v1/trash/quotes", "page=1&per_page=20&period=today&sort=oldest", ""},
        {"getDeleters", ignoring<QList<TrashDeletedBy>>([=] { return s->getDeleters("purchase-orders"); }),
         "GET", "/api/v1/trash/purchase-orders/deleters", "", ""},
        {"restore", ignoring<void>([=] { return s->restore("clients", "9"); }),
         "POST", "/api/v1/trash/clients/9/restore", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(TrashDatasourceTest, PagesAndSummary) {
    ClientFixture f;
    TrashDatasource s(f.api);
    f.backend.on("GET", "/api/v1/trash/clients",
                 Answer::rawJson(R"({"data": {"data": [{"id": 4, "type": "client"}]}})"));
    auto page = runTask(s.getTrash("clients", std::nullopt, 1, "all", "", "recent"));
    ASSERT_TRUE(page.value) << page.failureText();
    ASSERT_EQ(page.value->data.size(), 1);
    EXPECT_EQ(page.value->data[0].id, QStringLiteral("4"));
    EXPECT_EQ(page.value->currentPage, 1);
    EXPECT_EQ(page.value->lastPage, 1);

    f.backend.on("GET", "/api/v1/trash/clients",
                 Answer::rawJson(R"({"data": {"data": [], "meta": {"current_page": 2, "last_page": 5}}})"));
    page = runTask(s.getTrash("clients", std::nullopt, 2, "all", "", "recent"));
    ASSERT_TRUE(page.value) << page.failureText();
    EXPECT_TRUE(page.value->data.isEmpty());
    EXPECT_EQ(page.value->currentPage, 2);
    EXPECT_EQ(page.value->lastPage, 5);

    f.backend.on("GET", "/api/v1/trash/clients", Answer::rawJson(R"({"data": {"data": [], "meta": "x"}})"));
    EXPECT_TRUE(
        runTask(s.getTrash("clients", std::nullopt, 1, "all", "", "recent")).failedWith<JsonReadError>());

    f.backend.on("GET", "/api/v1/trash/summary",
                 Answer::rawJson(R"({"data": {"clients": 3, "quotes": 1.0}})"));
    const auto summary = runTask(s.getSummary());
    ASSERT_TRUE(summary.value) << summary.failureText();
    EXPECT_EQ(*summary.value, (QMap<QString, qint64>{{"clients", 3}, {"quotes", 1}}));
    f.backend.on("GET", "/api/v1/trash/summary", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(s.getSummary()).value->isEmpty());
    f.backend.on("GET", "/api/v1/trash/summary", Answer::rawJson(R"({"data": {"clients": "3"}})"));
    EXPECT_TRUE(runTask(s.getSummary()).failedWith<JsonReadError>());
}

}  // namespace
}  // namespace hm::test

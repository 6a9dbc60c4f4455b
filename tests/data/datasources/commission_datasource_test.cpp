#include "data/datasources/commission_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/commission_repository.h"

namespace hm::test {
namespace {

TEST(CommissionDatasourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<CommissionDatasource>(f.api);
    const auto repository = std::make_shared<CommissionRepository>(s);
    // clang-format off
    const std::vector<CallCase> rows = {
        {"list", ignoring<FirstPage<CommissionPayable>>([=] { return s->getCommissions(); }),
         "GET", "/api/v1/commissions", "page=1&per_page=20", ""},
        {"list by status", ignoring<FirstPage<CommissionPayable>>([=] { return s->getCommissions(QStringLiteral("pending")); }),
         "GET", "/api/v1/commissions", "status=pending&page=1&per_page=20", ""},
        {"summary to only", ignoring<CommissionSummary>([=] { return s->getSummary(std::nullopt, QStringLiteral("2026-03-01")); }),
         "GET", "/api/v1/commissions/summary", "date_to=2026-03-01", ""},
        {"repository summary", ignoring<CommissionSummary>([=] { return repository->getSummary(); }),
         "GET", "/api/v1/commissions/summary", "", ""},
        {"approve", ignoring<CommissionPayable>([=] { return s->approve(QStringLiteral("m1")); }),
         "PUT", "/api/v1/commissions/m1/approve", "", ""},
        {"mark paid", ignoring<CommissionPayable>([=] { return s->markPaid(QStringLiteral("m1"), Json{{"amount", 5}}); }),
         "PUT", "/api/v1/commissions/m1/mark-paid", "", R"({"amount": 5})"},
        {"manual", ignoring<CommissionPayable>([=] { return s->createManual(Json{{"base_amount", 100}}); }),
         "POST", "/api/v1/commissions", "", R"({"base_amount": 100})"},
        {"delete", ignoring<void>([=] { return repository->remove(QStringLiteral("m1")); }),
         "DELETE", "/api/v1/commissions/m1", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");

    // Only "data" as a list counts; no other envelope is tried.
    f.backend.on("GET", "/api/v1/commissions", Answer::rawJson(R"({"data": {"items": []}})"));
    EXPECT_TRUE(runTask(s->getCommissions()).failedWith<JsonReadError>());
    f.backend.on("DELETE", "/api/v1/commissions/m2", Answer::text("not json", "text/plain"));
    EXPECT_FALSE(taskFailure(s->remove(QStringLiteral("m2"))));
}

}  // namespace
}  // namespace hm::test

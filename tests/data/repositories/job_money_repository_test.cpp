#include <gtest/gtest.h>

#include "core/network/transport_error.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/job_money_repository.h"

namespace hm::test {
namespace {

TEST(JobMoneyRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<JobMoneyRepository>(f.http);
    const Json budget = {{"quote_id", "q1"}, {"confirmed_by_user", false}};
    const Json code = {{"code", "01"}, {"is_active", true}};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"summary", ignoring<Json>([=] { return repo->summary(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/money", "", ""},
        {"codes", ignoring<QList<Json>>([=] { return repo->codes(); }), "GET", "/api/v1/cost-codes", "library=all", ""},
        {"write confirmed", ignoring<void>([=] { return repo->write(QStringLiteral("p1"), QStringLiteral("budget"), budget, true); }),
         "POST", "/api/v1/projects/p1/money/budget", "", R"({"quote_id": "q1", "confirmed_by_user": true})"},
        {"write not confirmed", ignoring<void>([=] { return repo->write(QStringLiteral("p1"), QStringLiteral("change-orders/7/send"), Json::object(), false); }),
         "POST", "/api/v1/projects/p1/money/change-orders/7/send", "", R"({"confirmed_by_user": false})"},
        {"write patch", ignoring<void>([=] { return repo->write(QStringLiteral("p1"), QStringLiteral("allocations"), Json{{"type", "bill"}}, true, "PATCH"); }),
         "PATCH", "/api/v1/projects/p1/money/allocations", "", R"({"type": "bill", "confirmed_by_user": true})"},
        {"new code", ignoring<void>([=] { return repo->saveCode(code); }),
         "POST", "/api/v1/cost-codes", "", R"({"code": "01", "is_active": true})"},
        {"changed code", ignoring<void>([=] { return repo->saveCode(code, QStringLiteral("42")); }),
         "PUT", "/api/v1/cost-codes/42", "", R"({"code": "01", "is_active": true})"},
        {"impacts", ignoring<QList<Json>>([=] { return repo->scheduleImpacts(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/change-order-schedule-impacts", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {"cost_codes": []}})");
    EXPECT_EQ(budget.at("confirmed_by_user"), false);  // the caller's map stays as it was
}

TEST(JobMoneyRepositoryTest, AnswersAndFailures) {
    ClientFixture f;
    JobMoneyRepository repo(f.http);
    f.backend.on("GET", "/api/v1/cost-codes",
                 Answer::rawJson(R"({"data": {"cost_codes": [{"code": "01"}]}})"));
    EXPECT_EQ(runTask(repo.codes()).value->size(), 1);
    f.backend.on("GET", "/api/v1/cost-codes", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(repo.codes()).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/projects/p/change-order-schedule-impacts", Answer::rawJson("{}"));
    EXPECT_EQ(runTask(repo.scheduleImpacts(QStringLiteral("p"))).value, QList<Json>());
    f.backend.on("GET", "/api/v1/projects/p/money", Answer::rawJson(R"({"data": []})"));
    EXPECT_TRUE(runTask(repo.summary(QStringLiteral("p"))).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/projects/p/money/budget", Answer::rawJson(R"({"message": "Locked"})", 422));
    EXPECT_TRUE(failsWith<TransportError>(
        repo.write(QStringLiteral("p"), QStringLiteral("budget"), Json::object(), true)));
}

TEST(JobMoneyRepositoryTest, LooseValues) {
    const Json row = {{"amount", 5}};
    const Json list = Json::array({row});
    EXPECT_EQ(moneyRows(nullptr), QList<Json>());
    const Json null;
    EXPECT_EQ(moneyRows(&null), QList<Json>());
    EXPECT_EQ(moneyRows(&list), QList<Json>({row}));
    const Json mixed = Json::array({row, 3});
    EXPECT_THROW(moneyRows(&mixed), JsonReadError);
    const Json text = "rows";
    EXPECT_THROW(moneyRows(&text), JsonReadError);

    const std::vector<std::pair<Json, double>> numbers = {
        {Json(3), 3.0},     {Json(2.5), 2.5},     {Json("12.5"), 12.5}, {Json("7"), 7.0},
        {Json("abc"), 0.0}, {Json(nullptr), 0.0}, {Json(true), 0.0}};
    for (const auto& [value, expected] : numbers) {
        SCOPED_TRACE(value.dump());
        EXPECT_EQ(moneyNumber(&value), expected);
    }
    EXPECT_EQ(moneyNumber(nullptr), 0.0);
}

}  // namespace
}  // namespace hm::test

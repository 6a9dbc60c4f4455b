#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "core/network/transport_error.h"
#include "data/datasources/admin_datasource.h"
#include "data/datasources/chat_widget_settings_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/financial_metrics_datasource.h"
#include "data/datasources/widget_block_datasource.h"
#include "data/json/json_read_error.h"
#include "data/models/admin/admin_users_state.h"

namespace hm::test {
namespace {

TEST(ChatWidgetSettingsDataSourceTest, RequestsAndAnswers) {
    ClientFixture f;
    const auto source = std::make_shared<ChatWidgetSettingsDataSource>(f.api);
    const Json settings = Json::parse(R"({"color": "#fff"})");
    const std::vector<CallCase> rows = {
        {"show", ignoring<Json>([=] { return source->show("c1"); }), "GET",
         "/api/v1/companies/c1/settings/chat-widget", "", ""},
        {"update", ignoring<Json>([=] { return source->update("c1", settings); }), "PUT",
         "/api/v1/companies/c1/settings/chat-widget", "", R"({"color": "#fff"})"},
    };
    expectRequests(f, rows, "{}");

    f.backend.on("GET", "/api/v1/companies/c1/settings/chat-widget", Answer::rawJson(R"({"color": "#000"})"));
    EXPECT_EQ(runTask(source->show("c1")).value, Json::parse(R"({"color": "#000"})"));
    f.backend.on("PUT", "/api/v1/companies/c1/settings/chat-widget",
                 Answer::rawJson(R"({"data": {"color": "#111"}})"));
    EXPECT_EQ(runTask(source->update("c1", settings)).value, Json::parse(R"({"color": "#111"})"));
    f.backend.on("GET", "/api/v1/companies/c1/settings/chat-widget", Answer::rawJson(R"({"data": [1]})"));
    EXPECT_TRUE(runTask(source->show("c1")).failedWith<JsonReadError>());
    // Outside apiCall: the screen gets the client's own error.
    f.backend.on("GET", "/api/v1/companies/c1/settings/chat-widget", Answer::error(500, "down"));
    EXPECT_TRUE(runTask(source->show("c1")).failedWith<TransportError>());
}

TEST(WidgetBlockDataSourceTest, RequestsAndUnbanByAddress) {
    ClientFixture f;
    const auto source = std::make_shared<WidgetBlockDataSource>(f.api);
    const std::vector<CallCase> rows = {
        {"list", ignoring<std::vector<Json>>([=] { return source->list(); }), "GET", "/api/v1/widget-blocks",
         "", ""},
        {"block, empty reason", ignoring<void>([=] { return source->block("a@b.c", QString()); }), "POST",
         "/api/v1/widget-blocks", "", R"({"email": "a@b.c"})"},
        {"block", ignoring<void>([=] { return source->block("a@b.c", QStringLiteral("spam")); }), "POST",
         "/api/v1/widget-blocks", "", R"({"email": "a@b.c", "reason": "spam"})"},
        {"unblock", ignoring<void>([=] { return source->unblock("b1"); }), "DELETE",
         "/api/v1/widget-blocks/b1", "", ""},
    };
    expectRequests(f, rows, "{}");

    f.backend.clearRequests();
    f.backend.on(
        "GET", "/api/v1/widget-blocks",
        Answer::rawJson(R"({"data": [{"id": 4, "email": "Other@x.y"}, {"id": 5, "email": "Ana@X.y"}]})"));
    f.backend.on("DELETE", "/api/v1/widget-blocks/5", Answer::empty());
    EXPECT_EQ(runTask(source->unblockEmail("ana@x.y")).value, true);
    EXPECT_EQ(f.backend.lastRequest().path, "/api/v1/widget-blocks/5");
    f.backend.clearRequests();
    EXPECT_EQ(runTask(source->unblockEmail("nobody@x.y")).value, false);
    EXPECT_EQ(f.backend.requests().size(), 1);  // only the list

    // The first matching block has no usable id: nothing is deleted, never "/widget-blocks/" or ".../null".
    for (const char* blocks : {R"({"data": [{"email": "ana@x.y"}, {"id": 6, "email": "ana@x.y"}]})",
                               R"({"data": [{"id": null, "email": "ana@x.y"}]})"}) {
        f.backend.on("GET", "/api/v1/widget-blocks", Answer::rawJson(blocks));
        f.backend.clearRequests();
        EXPECT_EQ(runTask(source->unblockEmail("ana@x.y")).value, false) << blocks;
        EXPECT_EQ(f.backend.requests().size(), 1) << blocks;
    }
}

TEST(AdminDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<AdminDataSource>(f.api);
    // clang-format off
    const std::vector<CallCase> rows = {
        {"dashboard", ignoring<Json>([=] { return source->getDashboard(); }), "GET", "/api/v1/admin/dashboard", "", ""},
        {"companies", ignoring<Json>([=] { return source->getCompanies(1); }), "GET", "/api/v1/admin/companies", "page=1", ""},
        {"companies filtered", ignoring<Json>([=] { return source->getCompanies(2, "acme", "verified"); }),
         "GET", "/api/v1/admin/companies", "page=2&search=acme&status=verified", ""},
        {"company", ignoring<Json>([=] { return source->getCompanyDetail("c1"); }), "GET", "/api/v1/admin/companies/c1", "", ""},
        {"users", ignoring<Json>([=] { return source->searchUsers(3, "ana"); }), "GET", "/api/v1/admin/users", "page=3&search=ana", ""},
        {"impersonate", ignoring<Json>([=] { return source->impersonateUser("u1"); }), "POST", "/api/v1/admin/users/u1/impersonate", "", ""},
        {"feed", ignoring<AdminLiveFeed>([=] { return source->getLiveFeed(QString()); }), "GET", "/api/v1/admin/live-feed", "", ""},
        {"feed after", ignoring<AdminLiveFeed>([=] { return source->getLiveFeed(QStringLiteral("e9")); }), "GET", "/api/v1/admin/live-feed", "after=e9", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": []})");
}

TEST(AdminDataSourceTest, AnswersRead) {
    EXPECT_EQ(AdminDataSource::pageAnswer(Json::parse(
                  R"({"data": [{"id": 1}], "meta": {"current_page": 2, "last_page": 5, "total": 90}})")),
              Json::parse(R"({"data": [{"id": 1}], "current_page": 2, "last_page": 5, "total": 90})"));
    EXPECT_EQ(AdminDataSource::pageAnswer(Json::parse(R"({"data": [{"id": 1}]})")),
              Json::parse(R"({"data": [{"id": 1}]})"));
    EXPECT_EQ(AdminDataSource::pageAnswer(Json::parse("{}")), Json::parse(R"({"data": []})"));
    EXPECT_THROW(AdminDataSource::pageAnswer(Json::parse(R"({"data": {}})")), JsonReadError);

    ClientFixture f;
    AdminDataSource source(f.api);
    f.backend.on("GET", "/api/v1/admin/dashboard", Answer::rawJson("{}"));
    EXPECT_EQ(runTask(source.getDashboard()).value, Json::object());
    f.backend.on("GET", "/api/v1/admin/companies/c1", Answer::rawJson(R"({"data": [1]})"));
    EXPECT_TRUE(runTask(source.getCompanyDetail("c1")).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/admin/users/u1/impersonate", Answer::error(403, "no"));
    EXPECT_TRUE(runTask(source.impersonateUser("u1")).failedWith<AppException>());
}

TEST(AdminUsersStateTest, CopyWithKeepsWhatIsNotGiven) {
    AdminUsersState state;
    state.searchQuery = "ana";
    state.error = "old";
    const AdminUsersState loading = state.copyWith(true);
    EXPECT_TRUE(loading.isLoading);
    EXPECT_EQ(loading.searchQuery, "ana");
    EXPECT_EQ(loading.error, QStringLiteral("old"));
    AdminUsersState::Changes replace;
    replace.error = QStringLiteral("new");
    replace.lastPage = 7;
    EXPECT_EQ(state.copyWith(false, replace).error, QStringLiteral("new"));
    EXPECT_EQ(state.copyWith(false, replace).lastPage, 7);
    AdminUsersState::Changes clear = replace;
    clear.clearError = true;
    EXPECT_FALSE(state.copyWith(false, clear).error);
}

TEST(FinancialMetricsDatasourceTest, RequestsAndAnswers) {
    ClientFixture f;
    const auto source = std::make_shared<FinancialMetricsDatasource>(f.api);
    const std::vector<CallCase> rows = {
        {"dashboard", ignoring<FinancialDashboard>([=] { return source->getDashboard("month"); }), "GET",
         "/api/v1/analytics/financial/dashboard", "period=month", ""},
    };
    expectRequests(f, rows, "{}");
    f.backend.on("GET", "/api/v1/analytics/financial/dashboard", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(source->getDashboard("month")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/analytics/financial/dashboard", Answer::error(500, "down"));
    EXPECT_TRUE(runTask(source->getDashboard("month")).failedWith<AppException>());
}

}  // namespace
}  // namespace hm::test

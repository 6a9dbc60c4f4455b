#include <gtest/gtest.h>

#include "data/datasources/audit_log_datasource.h"
#include "data/datasources/automation_datasources.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/department_datasource.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(CompanyAdminDataSourcesTest, Requests) {
    ClientFixture f;
    const auto departments = std::make_shared<DepartmentDatasource>(f.api);
    const auto hooks = std::make_shared<WebhooksDataSource>(f.api);
    const auto tokens = std::make_shared<ApiTokenDataSource>(f.api);
    const auto audit = std::make_shared<AuditLogDataSource>(f.api);
    const DepartmentFields minimal{"Shop",       std::nullopt, "#112233", std::nullopt, std::nullopt,
                                   std::nullopt, true,         false,     std::nullopt};
    const DepartmentFields full{"Shop",
                                QStringLiteral("Cutting"),
                                "#112233",
                                QStringList{"install"},
                                QStringList{"m1"},
                                QStringList{"r1"},
                                false,
                                true,
                                true};
    AuditLogFilters filters;
    filters.causerId = QStringLiteral("u1");
    filters.subjectType = QStringLiteral("project");
    filters.event = QStringLiteral("updated");
    filters.startDate = DateTime::parseIso8601(QStringLiteral("2025-03-07T23:30:00"));
    filters.endDate = DateTime::parseIso8601(QStringLiteral("2025-03-09T08:00:00-03:00"));
    filters.search = QStringLiteral("  ");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getDepartments", ignoring<QList<Department>>([=] { return departments->getDepartments(); }), "GET", "/api/v1/departments", "", ""},
        {"getCompanyRoles", ignoring<QList<Json>>([=] { return departments->getCompanyRoles("c1"); }), "GET", "/api/v1/companies/c1/roles", "", ""},
        {"createDepartment minimal", ignoring<Department>([=] { return departments->createDepartment(minimal); }),
         "POST", "/api/v1/departments", "", R"({"name": "Shop", "color": "#112233", "require_clock_photo": true, "require_clock_justification": false})"},
        {"updateDepartment sends no nulls", ignoring<Department>([=] { return departments->updateDepartment("d1", minimal); }),
         "PUT", "/api/v1/departments/d1", "", R"({"name": "Shop", "color": "#112233", "require_clock_photo": true, "require_clock_justification": false})"},
        {"updateDepartment full", ignoring<Department>([=] { return departments->updateDepartment("d1", full); }),
         "PUT", "/api/v1/departments/d1", "",
         R"({"name": "Shop", "description": "Cutting", "color": "#112233", "activity_types": ["install"], "member_ids": ["m1"],
             "role_ids": ["r1"], "require_clock_photo": false, "require_clock_justification": true, "show_in_filters": true})"},
        {"deleteDepartment", ignoring<void>([=] { return departments->deleteDepartment("d1"); }), "DELETE", "/api/v1/departments/d1", "", ""},
        {"getWebhooks", ignoring<QList<Webhook>>([=] { return hooks->getWebhooks(); }), "GET", "/api/v1/webhooks", "", ""},
        {"getAvailableEvents", ignoring<QList<WebhookEvent>>([=] { return hooks->getAvailableEvents(); }), "GET", "/api/v1/webhooks/events", "", ""},
        {"createWebhook", ignoring<WebhookCreateResult>([=] { return hooks->createWebhook("Hook", "https://x.test", {"quote.sent"}); }),
         "POST", "/api/v1/webhooks", "", R"({"name": "Hook", "url": "https://x.test", "events": ["quote.sent"]})"},
        {"updateWebhook", ignoring<void>([=] { return hooks->updateWebhook("w1", "Hook", "https://x.test", {}); }),
         "PUT", "/api/v1/webhooks/w1", "", R"({"name": "Hook", "url": "https://x.test", "events": []})"},
        {"deleteWebhook", ignoring<void>([=] { return hooks->deleteWebhook("w1"); }), "DELETE", "/api/v1/webhooks/w1", "", ""},
        {"rotateSecret", ignoring<QString>([=] { return hooks->rotateSecret("w1"); }), "POST", "/api/v1/webhooks/w1/rotate-secret", "", ""},
        {"sendTest", ignoring<void>([=] { return hooks->sendTest("w1"); }), "POST", "/api/v1/webhooks/w1/test", "", ""},
        {"getDeliveries", ignoring<QList<WebhookDelivery>>([=] { return hooks->getDeliveries("w1"); }), "GET", "/api/v1/webhooks/w1/deliveries", "", ""},
        {"replay", ignoring<void>([=] { return hooks->replay("d1"); }), "POST", "/api/v1/webhooks/deliveries/d1/replay", "", ""},
        {"getTokens", ignoring<QList<ApiToken>>([=] { return tokens->getTokens(); }), "GET", "/api/v1/api-tokens", "", ""},
        {"getScopes", ignoring<QList<ApiTokenScope>>([=] { return tokens->getScopes(); }), "GET", "/api/v1/api-tokens/scopes", "", ""},
        {"createToken minimal", ignoring<ApiTokenCreateResult>([=] { return tokens->createToken("CI", std::nullopt, std::nullopt); }),
         "POST", "/api/v1/api-tokens", "", R"({"name": "CI"})"},
        {"createToken full", ignoring<ApiTokenCreateResult>([=] { return tokens->createToken("CI", QStringList{"quotes.read"}, 30); }),
         "POST", "/api/v1/api-tokens", "", R"({"name": "CI", "permissions": ["quotes.read"], "expires_in_days": 30})"},
        {"revokeToken", ignoring<void>([=] { return tokens->revokeToken("t1"); }), "POST", "/api/v1/api-tokens/t1/revoke", "", ""},
        {"deleteToken", ignoring<void>([=] { return tokens->deleteToken("t1"); }), "DELETE", "/api/v1/api-tokens/t1", "", ""},
        {"getAuditLogs plain", ignoring<AuditLogPage>([=] { return audit->getAuditLogs(1, {}); }), "GET", "/api/v1/audit-logs", "page=1&per_page=30", ""},
        {"getAuditLogs filters", ignoring<AuditLogPage>([=] { return audit->getAuditLogs(2, filters); }),
         "GET", "/api/v1/audit-logs",
         "page=2&per_page=30&causer_id=u1&subject_type=project&event=updated&date_from=2025-03-07&date_to=2025-03-09&search=  ", ""},
        {"getProjectAuditLogs", ignoring<QList<AuditLog>>([=] { return audit->getProjectAuditLogs("p1"); }), "GET", "/api/v1/projects/p1/audit-logs", "per_page=50", ""},
        {"getClientAuditLogs", ignoring<QList<AuditLog>>([=] { return audit->getClientAuditLogs("c1"); }), "GET", "/api/v1/clients/c1/audit-logs", "per_page=50", ""},
        {"getActivityAuditLogs", ignoring<QList<AuditLog>>([=] { return audit->getActivityAuditLogs("a1"); }),
         "GET", "/api/v1/scheduled_activities/a1/audit-logs", "per_page=50", ""},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

QByteArray entries(int count) {
    QByteArray list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + QByteArray(R"({"id": )") + QByteArray::number(i) +
                R"(, "event": "updated", "created_at": "2026-01-01T00:00:00Z"})";
    return list + "]";
}

TEST(CompanyAdminDataSourcesTest, AuditLogPages) {
    ClientFixture f;
    AuditLogDataSource s(f.api);
    struct Case {
        QByteArray answer;
        bool hasMore;
    };
    const std::vector<Case> cases = {
        {R"({"data": )" + entries(30) + "}", true},
        {R"({"data": )" + entries(29) + "}", false},
        {R"({"data": )" + entries(30) + R"(, "meta": {"current_page": 2, "last_page": 2}})", false},
        {R"({"data": [], "meta": {"current_page": 2, "last_page": 3}})", true},
        {R"({"data": )" + entries(30) + R"(, "meta": {}})", false},
        {R"({"data": null, "meta": "x"})", false},
    };
    for (const Case& c : cases) {
        f.backend.on("GET", "/api/v1/audit-logs", Answer::rawJson(c.answer));
        const auto page = runTask(s.getAuditLogs(2, {}));
        ASSERT_TRUE(page.value) << page.failureText();
        EXPECT_EQ(page.value->hasMore, c.hasMore) << c.answer.left(60).toStdString();
    }
    f.backend.on("GET", "/api/v1/projects/p1/audit-logs", Answer::rawJson(R"({"data": null})"));
    EXPECT_TRUE(runTask(s.getProjectAuditLogs("p1")).value->isEmpty());
    f.backend.on("GET", "/api/v1/projects/p1/audit-logs",
                 Answer::rawJson(R"({"data": )" + entries(80) + "}"));
    EXPECT_EQ(runTask(s.getProjectAuditLogs("p1")).value->size(), 80);
    f.backend.on("GET", "/api/v1/projects/p1/audit-logs", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(s.getProjectAuditLogs("p1")).failedWith<JsonReadError>());
}

TEST(CompanyAdminDataSourcesTest, RequiredDataAndSecrets) {
    ClientFixture f;
    DepartmentDatasource departments(f.api);
    f.backend.on("GET", "/api/v1/departments", Answer::rawJson(R"({"data": []})"));
    EXPECT_TRUE(runTask(departments.getDepartments()).value->isEmpty());
    for (const QByteArray& bad : {QByteArray("{}"), QByteArray(R"({"data": [3]})")}) {
        f.backend.on("GET", "/api/v1/departments", Answer::rawJson(bad));
        const auto failed = runTask(departments.getDepartments());
        EXPECT_TRUE(failed.failure && !failed.failedWith<AppException>()) << bad.toStdString();
    }

    WebhooksDataSource hooks(f.api);
    f.backend.on("POST", "/api/v1/webhooks",
                 Answer::rawJson(R"({"data": {"id": 1, "name": "H", "url": "u", "secret": "s"}})"));
    const auto created = runTask(hooks.createWebhook("H", "u", {}));
    ASSERT_TRUE(created.value) << created.failureText();
    EXPECT_EQ(created.value->status, QStringLiteral("active"));
    EXPECT_TRUE(created.value->events.isEmpty());
    f.backend.on("POST", "/api/v1/webhooks/w1/rotate-secret",
                 Answer::rawJson(R"({"data": {"secret": "whsec_1"}})"));
    EXPECT_EQ(*runTask(hooks.rotateSecret("w1")).value, QStringLiteral("whsec_1"));
    f.backend.on("POST", "/api/v1/webhooks/w1/rotate-secret", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(hooks.rotateSecret("w1")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/webhooks/w1/deliveries", Answer::rawJson(R"({"data": {"data": []}})"));
    EXPECT_TRUE(runTask(hooks.getDeliveries("w1")).value->isEmpty());
    f.backend.on("GET", "/api/v1/webhooks/w1/deliveries", Answer::rawJson(R"({"data": []})"));
    EXPECT_TRUE(runTask(hooks.getDeliveries("w1")).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/webhooks", Answer::rawJson(R"({"message": "bad"})", 422));
    const auto refused = appFailure(runTask(hooks.createWebhook("H", "u", {})).failure);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->statusCode(), 422);
}

}  // namespace
}  // namespace hm::test

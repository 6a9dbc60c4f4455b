#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/datasources/lead_source_datasource.h"
#include "data/datasources/payment_gateway_datasource.h"

namespace hm::test {
namespace {

TEST(SettingsSourcesTest, Requests) {
    ClientFixture f;
    const auto leads = std::make_shared<LeadSourceDataSource>(f.api);
    const auto gateways = std::make_shared<PaymentGatewayDatasource>(f.api);
    // clang-format off
    const std::vector<CallCase> rows = {
        {"lead sources", ignoring<QList<LeadSource>>([=] { return leads->getSources(); }),
         "GET", "/api/v1/lead-sources", "", ""},
        {"create without stage", ignoring<LeadSource>([=] { return leads->createSource(QStringLiteral("Web form")); }),
         "POST", "/api/v1/lead-sources", "", R"({"name": "Web form"})"},
        {"clear stage wins", ignoring<LeadSource>([=] { return leads->updateSource(QStringLiteral("l1"), true, std::nullopt, std::nullopt, QStringLiteral("9")); }),
         "PUT", "/api/v1/lead-sources/l1", "", R"({"kanban_stage_id": null})"},
        {"active only", ignoring<LeadSource>([=] { return leads->updateSource(QStringLiteral("l1"), false, std::nullopt, false); }),
         "PUT", "/api/v1/lead-sources/l1", "", R"({"is_active": false})"},
        {"signing off", ignoring<LeadSource>([=] { return leads->setSigning(QStringLiteral("l1"), false); }),
         "DELETE", "/api/v1/lead-sources/l1/signing-secret", "", ""},
        {"signing on", ignoring<LeadSource>([=] { return leads->setSigning(QStringLiteral("l1"), true); }),
         "POST", "/api/v1/lead-sources/l1/signing-secret", "", ""},
        {"sample", ignoring<LeadSourceSample>([=] { return leads->getSample(QStringLiteral("l1")); }),
         "GET", "/api/v1/lead-sources/l1/last-payload", "", ""},
        {"disconnect", ignoring<void>([=] { return gateways->disconnectGateway(QStringLiteral("stripe")); }),
         "DELETE", "/api/v1/payment-gateways/stripe", "", ""},
        {"configure", ignoring<void>([=] { return gateways->configureGateway(QStringLiteral("stripe"), Json{{"is_active", true}}); }),
         "POST", "/api/v1/payment-gateways/stripe", "", R"({"is_active": true})"},
        {"test without credentials", ignoring<Json>([=] { return gateways->testGateway(QStringLiteral("stripe"), Json::object(), QStringLiteral("sandbox")); }),
         "POST", "/api/v1/payment-gateways/stripe/test", "", R"({"environment": "sandbox"})"},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(SettingsSourcesTest, GatewayTestOutcome) {
    ClientFixture f;
    PaymentGatewayDatasource gateways(f.api);
    struct Row {
        const char* answer;
        const char* result;
    };
    const Row rows[] = {
        {R"({"success": false, "message": "Bad key", "data": {"is_configured": false}})",
         R"({"is_configured": false, "message": "Bad key", "success": false})"},
        {R"({"success": true, "message": "OK"})", R"({"success": true, "message": "OK"})"},
        {R"({"message": null, "data": {"message": "inner"}})", R"({"message": "inner"})"},
    };
    for (const Row& row : rows) {
        f.backend.on("POST", "/api/v1/payment-gateways/g/test", Answer::rawJson(row.answer));
        const auto got = runTask(gateways.testGateway(QStringLiteral("g"), std::nullopt, std::nullopt));
        ASSERT_TRUE(got.value) << row.answer << got.failureText();
        EXPECT_EQ(*got.value, Json::parse(row.result)) << row.answer;
    }
    EXPECT_EQ(Json::parse(f.backend.lastRequest().body.toStdString()),
              Json::parse(R"({"environment": null})"));

    LeadSourceDataSource leads(f.api);
    f.backend.on("GET", "/api/v1/lead-sources", Answer::rawJson("{}"));
    const auto none = runTask(leads.getSources());
    ASSERT_TRUE(none.value) << none.failureText();
    EXPECT_TRUE(none.value->isEmpty());
}

}  // namespace
}  // namespace hm::test

#include <gtest/gtest.h>

#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/integration/api_token.h"
#include "data/models/integration/companycam_connection.h"
#include "data/models/integration/payment_gateway_config.h"
#include "data/models/integration/webhook.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(PaymentGatewayConfig, DefaultsAndLenientMaps) {
    const auto c = PaymentGatewayConfig::fromJson(
        parse(R"({"gateway": "stripe", "credential_hints": ["sk_..."], "settings": [1]})"));
    EXPECT_TRUE(c.supportsRefund);
    EXPECT_FALSE(c.supportsSavedMethods || c.achOptIn || c.supportsSurcharge || c.isConfigured ||
                 c.isActive || c.isDefault || c.hasCredentials || c.isProperlyConfigured);
    EXPECT_EQ(c.environment, QStringLiteral("production"));
    EXPECT_FALSE(c.settings);
    EXPECT_EQ(c.credentialHints.get(), Json::object());
    EXPECT_EQ(c.toJson()["credential_hints"], Json::object());
    EXPECT_EQ(test::roundTrip(c), c);

    const auto hinted = PaymentGatewayConfig::fromJson(parse(
        R"({"gateway": "square", "credential_hints": {"access_token": "…4f2a"}, "settings": {"fee": 3}})"));
    EXPECT_EQ(hinted.credentialHints.get()["access_token"], "…4f2a");
    EXPECT_EQ(test::roundTrip(hinted), hinted);

    EXPECT_EQ(readError<PaymentGatewayConfig>(R"({"gateway": "stripe", "id": 5})"),
              "id: expected text, found an integer");
    EXPECT_EQ(readError<PaymentGatewayConfig>(R"({"gateway": "stripe", "supported_methods": ["card", 1]})"),
              "supported_methods[1]: expected text, found an integer");
    EXPECT_EQ(readError<PaymentGatewayConfig>(R"({"display_name": "Stripe"})"),
              "gateway: a value is required");
}

TEST(PaymentGatewayConfig, LabelAndMethodsSummary) {
    struct Case {
        const char* gateway;
        std::optional<QString> displayName;
        const char* label;
    };
    for (const Case& c : {Case{"quickbooks", QString(), "QuickBooks Payments"},
                          Case{"quickbooks", QStringLiteral("Our terminal"), "Our terminal"},
                          Case{"fluidpay", std::nullopt, "Fluid Pay"}, Case{"PAYPAL", std::nullopt, "PAYPAL"},
                          Case{"paypal", QStringLiteral(" "), " "}, Case{"acme", std::nullopt, "acme"}}) {
        PaymentGatewayConfig config;
        config.gateway = QString::fromLatin1(c.gateway);
        config.displayName = c.displayName;
        EXPECT_EQ(config.label(), QString::fromLatin1(c.label)) << c.gateway;
    }
    PaymentGatewayConfig config;
    EXPECT_TRUE(config.methodsSummary().isEmpty());
    config.supportedMethods = {QStringLiteral("card"), QStringLiteral("bank_account"), QString(),
                               QStringLiteral("apple_pay_later")};
    EXPECT_EQ(config.methodsSummary(), QStringLiteral("Card, Bank account, Apple pay later"));
}

TEST(Webhook, DefaultsIdsAndRoundTrip) {
    const auto w = Webhook::fromJson(parse(
        R"({"id": 15, "name": "CRM", "url": "https://hooks.example/in", "consecutive_failures": 2.0})"));
    EXPECT_EQ(w.id, QStringLiteral("15"));
    EXPECT_EQ(w.status, QStringLiteral("active"));
    EXPECT_TRUE(w.events.isEmpty());
    EXPECT_EQ(w.consecutiveFailures, 2);
    EXPECT_EQ(test::roundTrip(w), w);
    EXPECT_EQ(readError<Webhook>(R"({"name": "CRM"})"), "url: a value is required");
    EXPECT_EQ(readError<Webhook>(R"({"name": "n", "url": "u", "events": ["a", 2]})"),
              "events[1]: expected text, found an integer");

    const auto created = WebhookCreateResult::fromJson(
        parse(R"({"id": 16, "name": "CRM", "url": "https://hooks.example/in", "secret": "whsec_test"})"));
    EXPECT_EQ(created.secret, QStringLiteral("whsec_test"));
    EXPECT_EQ(test::roundTrip(created), created);
    EXPECT_EQ(WebhookEvent::fromJson(parse(R"({"event": "invoice.paid", "description": "Paid"})")).event,
              QStringLiteral("invoice.paid"));

    const auto delivery = WebhookDelivery::fromJson(parse(R"({"event": "e", "status": "failed",
        "response_status": 404.0})"));
    EXPECT_EQ(delivery.attempts, 0);
    EXPECT_EQ(delivery.responseStatus, 404);
    EXPECT_FALSE(WebhookDelivery::fromJson(parse(R"({"event": "e", "status": "succeeded"})")).responseStatus);
    EXPECT_EQ(test::roundTrip(delivery), delivery);
}

TEST(ApiToken, ReadingAndExpiry) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0), QTimeZone::utc()));
    const auto token = ApiToken::fromJson(parse(R"({"id": "t1", "name": "Zapier",
        "created_at": "2024-01-01T00:00:00Z"})"));
    EXPECT_TRUE(token.isActive);
    EXPECT_FALSE(token.permissions);
    EXPECT_FALSE(token.isExpired());

    struct Case {
        const char* expiresAt;
        bool expired;
    };
    for (const Case& c : {Case{"2024-03-15T09:59:59Z", true}, Case{"2024-03-15T10:00:00Z", false},
                          Case{"2024-03-15T10:00:01Z", false}}) {
        ApiToken t = token;
        t.expiresAt = DateTime::parseIso8601(QString::fromLatin1(c.expiresAt));
        EXPECT_EQ(t.isExpired(), c.expired) << c.expiresAt;
    }
    EXPECT_EQ(readError<ApiToken>(R"({"id": 1, "name": "n", "created_at": "2024-01-01T00:00:00Z"})"),
              "id: expected text, found an integer");
    EXPECT_EQ(readError<ApiToken>(R"({"id": "1", "name": "n"})"), "created_at: a value is required");

    const auto created = ApiTokenCreateResult::fromJson(parse(R"({"plain_token": "hm_test_value",
        "token": {"id": "t2", "name": "n", "permissions": [], "created_at": "2024-01-01T00:00:00Z"}})"));
    EXPECT_EQ(created.token.permissions, QStringList{});
    EXPECT_EQ(readError<ApiTokenCreateResult>(R"({"plain_token": "x", "token": "t2"})"),
              "token: expected an object, found text");
    EXPECT_EQ(ApiTokenScope::fromJson(parse(R"({"scope": "read", "description": "Read"})")).scope,
              QStringLiteral("read"));
}

TEST(CompanyCamConnection, EmptyAnswerIsNotConnectedWithBothOptionsOn) {
    const auto c = CompanyCamConnection::fromJson(Json::object());
    EXPECT_EQ(c, CompanyCamConnection{});
    EXPECT_FALSE(c.connected);
    EXPECT_TRUE(c.autoCreateProjects && c.autoImportPhotos);
    const auto read = CompanyCamConnection::fromJson(parse(R"({"connected": true, "auto_import_photos": false,
        "scopes": "read write", "last_synced_at": "2024-03-01T10:00:00Z"})"));
    EXPECT_EQ(test::roundTrip(read), read);
    EXPECT_EQ(readError<CompanyCamConnection>(R"({"scopes": ["read"]})"),
              "scopes: expected text, found an array");
}

}  // namespace
}  // namespace hm

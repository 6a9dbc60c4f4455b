#include <gtest/gtest.h>

#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/integration/quickbooks_connection.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

// The clock stands at 2024-03-15 10:00:00 UTC in these tests.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 0), QTimeZone::utc());

Json connectionJson() {
    return parse(R"({"id": 3, "companyId": "c1", "realmId": 9130, "isActive": true,
        "tokenExpiresAt": "2024-03-15T11:00:00Z", "refreshTokenExpiresAt": "2024-06-01T00:00:00Z",
        "createdAt": "2024-01-01T00:00:00Z", "updatedAt": "2024-03-01T00:00:00Z"})");
}

TEST(QuickBooksConnection, DefaultsMixedKeysAndRoundTrip) {
    const auto c = QuickBooksConnection::fromJson(connectionJson());
    EXPECT_EQ(c.id, QStringLiteral("3"));
    EXPECT_EQ(c.realmId, QStringLiteral("9130"));
    EXPECT_EQ(c.environment, QStringLiteral("production"));
    EXPECT_FALSE(c.connected || c.apiNeedsRefresh || c.apiRefreshTokenExpired || c.syncSettings);
    const Json written = c.toJson();
    EXPECT_TRUE(written.contains("refreshTokenExpiresAt") && written.contains("refresh_token_expired"));
    EXPECT_TRUE(written["syncSettings"].is_null());
    EXPECT_EQ(test::roundTrip(c), c);

    struct Case {
        Json settings;
        bool present;
    };
    for (const Case& s : {Case{Json::array(), false}, Case{Json::object(), true}, Case{"on", false},
                          Case{parse(R"({"auto_sync_enabled": true})"), true}}) {
        Json json = connectionJson();
        json["syncSettings"] = s.settings;
        const auto read = QuickBooksConnection::fromJson(json);
        EXPECT_EQ(read.syncSettings.has_value(), s.present) << s.settings.dump();
        if (s.present) {
            EXPECT_EQ(read.syncSettings->get(), s.settings);
        }
    }
}

TEST(QuickBooksConnection, StatusFollowsActivityConnectionAndExpiry) {
    test::FakeClock clock(kNow);
    struct Case {
        const char* patch;
        bool fullyConnected;
        const char* status;
    };
    for (const Case& c : {
             Case{R"({"connected": true})", true, "Connected"},
             // A link the backend reports as down never looks healthy.
             Case{R"({"connected": false})", false, "Disconnected"},
             Case{"{}", false, "Disconnected"},
             Case{R"({"connected": true, "refresh_token_expired": true})", false, "Expired"},
             Case{R"({"connected": true, "refreshTokenExpiresAt": "2024-03-15T10:00:01Z"})", true,
                  "Connected"},
             Case{R"({"connected": true, "refreshTokenExpiresAt": "2024-03-15T10:00:00Z"})", true,
                  "Connected"},
             Case{R"({"connected": true, "refreshTokenExpiresAt": "2024-03-15T09:59:59Z"})", false,
                  "Expired"},
             // The same instant written with an offset.
             Case{R"({"connected": true, "refreshTokenExpiresAt": "2024-03-15T06:59:59-03:00"})", false,
                  "Expired"},
             Case{R"({"connected": true, "isActive": false, "refresh_token_expired": true})", false,
                  "Disconnected"},
         }) {
        Json json = connectionJson();
        json.update(parse(c.patch));
        const auto connection = QuickBooksConnection::fromJson(json);
        EXPECT_EQ(connection.isFullyConnected(), c.fullyConnected) << c.patch;
        EXPECT_EQ(connection.canSync(), c.fullyConnected) << c.patch;
        EXPECT_EQ(connection.connectionStatus(), QString::fromLatin1(c.status)) << c.patch;
    }
}

TEST(QuickBooksConnection, RequiredFieldsFailTheRead) {
    struct Case {
        const char* key;
        Json value;
        const char* error;
    };
    for (const Case& c : {Case{"isActive", nullptr, "isActive: a value is required"},
                          Case{"isActive", "yes", "isActive: expected a boolean, found text"},
                          Case{"tokenExpiresAt", "soon", "tokenExpiresAt: invalid date format: soon"},
                          Case{"updatedAt", nullptr, "updatedAt: a value is required"}}) {
        Json json = connectionJson();
        json[c.key] = c.value;
        EXPECT_EQ(readError<QuickBooksConnection>(json), c.error) << c.key;
    }
}

TEST(QuickBooksSyncLog, EnumsIdsAndRoundTrip) {
    const auto log = QuickBooksSyncLog::fromJson(parse(R"({"id": 1, "sync_type": "payment_method",
        "direction": "import", "status": "failed", "local_id": 42, "quickbooks_id": null,
        "data": {"x": 1}, "created_at": "2024-03-01T08:00:00Z"})"));
    EXPECT_EQ(log.syncType, QuickBooksSyncType::paymentMethod);
    EXPECT_EQ(log.direction, QuickBooksSyncDirection::importFrom);
    EXPECT_EQ(log.localId, QStringLiteral("42"));
    EXPECT_FALSE(log.quickbooksId);
    EXPECT_EQ(log.companyId, QStringLiteral("null"));
    EXPECT_EQ(log.toJson()["sync_type"], "payment_method");
    EXPECT_EQ(test::roundTrip(log), log);
    EXPECT_EQ(enumTextForm(log.syncType), QStringLiteral("QuickBooksSyncType.paymentMethod"));
    EXPECT_EQ(quickBooksSyncTypeLabel(QuickBooksSyncType::taxRate), QStringLiteral("Tax Rate"));

    const char* base =
        R"({"direction": "export", "status": "success", "created_at": "2024-03-01T08:00:00Z"})";
    Json wrongName = parse(base);
    wrongName["sync_type"] = "paymentMethod";
    EXPECT_EQ(
        readError<QuickBooksSyncLog>(wrongName),
        "sync_type: `paymentMethod` is not one of the supported values: invoice, order, customer, product, "
        "payment, estimate, vendor, payment_method, tax_rate");
    EXPECT_EQ(
        readError<QuickBooksSyncLog>(parse(base)),
        "sync_type: A value must be provided. Supported values: invoice, order, customer, product, payment, "
        "estimate, vendor, payment_method, tax_rate");
    Json badData = parse(base);
    badData["sync_type"] = "invoice";
    badData["data"] = Json::array();
    EXPECT_EQ(readError<QuickBooksSyncLog>(badData), "data: expected an object, found an array");
}

TEST(QuickBooksPendingChange, LenientDateAndCheckedExtras) {
    const auto change = QuickBooksPendingChange::fromJson(
        parse(R"({"id": 8, "qb_entity_type": "Invoice", "operation": "update",
        "created_at": "last week", "status": "pending"})"));
    EXPECT_EQ(change.id, QStringLiteral("8"));
    EXPECT_TRUE(change.summary.isEmpty());
    EXPECT_FALSE(change.createdAt);
    EXPECT_EQ(readError<QuickBooksPendingChange>(R"({"qb_entity_type": "Invoice", "operation": "update",
        "status": 3})"),
              "status: expected text, found an integer");
    EXPECT_EQ(readError<QuickBooksPendingChange>(R"({"operation": "update"})"),
              "qb_entity_type: a value is required");
}

}  // namespace
}  // namespace hm

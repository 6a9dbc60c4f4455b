#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/procurement/po_email_log.h"
#include "data/models/procurement/receiving_record.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

constexpr const char* kMinimalReceipt =
    R"({"id": "r1", "company_id": "c1", "purchase_order_id": "po1", "purchase_order_item_id": "i1"})";

Json receiptWith(const char* key, const Json& value) {
    Json json = parse(kMinimalReceipt);
    json[key] = value;
    return json;
}

TEST(ReceivingRecord, DefaultsAndRoundTrip) {
    const auto rec = ReceivingRecord::fromJson(parse(kMinimalReceipt));
    EXPECT_EQ(rec.quantityReceived, 1);
    EXPECT_EQ(rec.condition, ReceivingCondition::good);
    EXPECT_EQ(rec.receivedBy, QStringLiteral("null"));
    const Json written = rec.toJson();
    EXPECT_EQ(written["condition"], "good");
    EXPECT_TRUE(written["received_at"].is_null() && written["created_at"].is_null());

    const auto full = ReceivingRecord::fromJson(parse(R"({"id": "r1", "company_id": "c1",
        "purchase_order_id": "po1", "purchase_order_item_id": "i1", "received_by": 12, "quantity_received": 2.7,
        "condition": "wrong_item", "received_at": "2024-05-01T08:30:00Z",
        "purchase_order_item": {"id": "i1", "description": "Slab"}, "piece": {"id": "p1", "bin_number": "B4"},
        "received_by_user": {"id": 12, "name": "Ana"}})"));
    EXPECT_EQ(full.receivedBy, QStringLiteral("12"));
    EXPECT_EQ(full.quantityReceived, 2);
    EXPECT_EQ(full.condition, ReceivingCondition::wrongItem);
    EXPECT_EQ(full.purchaseOrderItem->quantity, 0);
    EXPECT_EQ(full.receivedByUser->id, QStringLiteral("12"));
    EXPECT_EQ(full.toJson()["condition"], "wrong_item");
    EXPECT_EQ(full.toJson()["received_at"], "2024-05-01T08:30:00.000Z");
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(ReceivingRecord, MalformedInputFailsTheRead) {
    struct Case {
        const char* key;
        Json value;
        const char* error;
    };
    for (const Case& c : {
             Case{"id", 5, "id: expected text, found an integer"},
             Case{"quantity_received", "2", "quantity_received: expected a number, found text"},
             Case{"condition", "wrongItem",
                  "condition: `wrongItem` is not one of the supported values: good, damaged, wrong_item"},
             Case{"piece", parse(R"({"title": "Slab"})"), "piece.id: a value is required"},
             Case{"purchase_order_item", parse(R"({"id": "i1", "quantity": "3"})"),
                  "purchase_order_item.quantity: expected a number, found text"},
             Case{"created_at", 20240501, "created_at: expected ISO-8601 text, found an integer"},
         }) {
        EXPECT_EQ(readError<ReceivingRecord>(receiptWith(c.key, c.value)), c.error) << c.key;
    }
}

TEST(ReceivingCondition, TableOfWireValuesLabelsAndLooks) {
    struct Case {
        ReceivingCondition value;
        const char* wire;
        const char* labelKey;
        StatusLook look;
    };
    for (const Case& c :
         {Case{ReceivingCondition::good, "good", "poGood", {0xFF4CAF50, 0xe159}},
          Case{ReceivingCondition::damaged, "damaged", "poDamaged", {0xFFF44336, 0xe110}},
          Case{ReceivingCondition::wrongItem, "wrong_item", "poWrongItem", {0xFFFF9800, 0xe237}}}) {
        EXPECT_EQ(enumJsonValue(c.value), c.wire);
        EXPECT_EQ(enumLabelKey(c.value), c.labelKey);
        EXPECT_EQ(receivingConditionLook(c.value), c.look) << c.wire;
    }
}

TEST(POEmailLog, DefaultsTakeTheMomentOfReading) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30), Qt::UTC));
    const auto log = POEmailLog::fromJson(parse(R"({"id": 15, "recipient_email": "orders@stone.example"})"));
    EXPECT_EQ(log.id, QStringLiteral("15"));
    EXPECT_EQ(log.status, QStringLiteral("sent"));
    EXPECT_TRUE(log.isSent());
    EXPECT_FALSE(log.ccEmails || log.metadata || log.sentAt || log.sentByName());
    EXPECT_FALSE(log.createdAt.isUtc());
    EXPECT_EQ(log.createdAt.toQDateTime().toUTC(), clock.now().toUTC());

    const auto sent =
        POEmailLog::fromJson(parse(R"({"recipient_email": "a@b.example", "cc_emails": [7, "c@d.example"],
        "created_at": "2024-05-01T10:00:00Z"})"));
    EXPECT_EQ(sent.ccEmails, (QStringList{QStringLiteral("7"), QStringLiteral("c@d.example")}));
    EXPECT_EQ(sent.createdAt.toIso8601(), QStringLiteral("2024-05-01T10:00:00.000Z"));
}

TEST(POEmailLog, SentStateAndSenderName) {
    struct Case {
        const char* json;
        bool sent;
        std::optional<QString> sender;
    };
    for (const Case& c : {
             Case{R"({"status": "failed", "error_message": "mailbox full"})", false, std::nullopt},
             Case{R"({"status": "Sent"})", false, std::nullopt},
             Case{R"({"metadata": {"sent_by": "Ana Lima"}})", true, QStringLiteral("Ana Lima")},
             Case{R"({"metadata": {"sent_by": null}})", true, std::nullopt},
             Case{R"({"metadata": {"other": 1}})", true, std::nullopt},
             Case{R"({"metadata": {"sent_by": 12}})", true, std::nullopt},
         }) {
        Json json = parse(c.json);
        json["recipient_email"] = "a@b.example";
        const auto log = POEmailLog::fromJson(json);
        EXPECT_EQ(log.isSent(), c.sent) << c.json;
        EXPECT_EQ(log.sentByName(), c.sender) << c.json;
    }
}

TEST(POEmailLog, MalformedInputFailsTheRead) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{R"({"id": 1})", "recipient_email: a value is required"},
             Case{R"({"recipient_email": "a@b", "cc_emails": "c@d"})",
                  "cc_emails: expected an array, found text"},
             Case{R"({"recipient_email": "a@b", "metadata": []})",
                  "metadata: expected an object, found an array"},
             Case{R"({"recipient_email": "a@b", "subject": 3})", "subject: expected text, found an integer"},
             Case{R"({"recipient_email": "a@b", "sent_at": "soon"})", "sent_at: invalid date format: soon"},
         }) {
        EXPECT_EQ(readError<POEmailLog>(c.json), c.error) << c.json;
    }
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/procurement/purchase_order.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

constexpr const char* kMinimalOrder =
    R"({"id": "po1", "company_id": "c1", "supplier_id": "s1", "number": "PO-1"})";

Json minimalOrderWith(const char* key, const Json& value) {
    Json json = parse(kMinimalOrder);
    json[key] = value;
    return json;
}

TEST(PurchaseOrder, DefaultsAndRoundTrip) {
    const auto po = PurchaseOrder::fromJson(parse(kMinimalOrder));
    EXPECT_EQ(po.status, PurchaseOrderStatus::draft);
    EXPECT_EQ(po.currency, QStringLiteral("USD"));
    EXPECT_EQ(po.subtotal + po.tax + po.total, 0.0);
    EXPECT_TRUE(po.items.empty());
    EXPECT_EQ(po.toJson()["items"], Json::array());
    EXPECT_EQ(po.toJson()["status"], "draft");
    EXPECT_EQ(test::roundTrip(po), po);

    const auto full = PurchaseOrder::fromJson(parse(R"({"id": "po1", "company_id": "c1", "supplier_id": "s1",
        "number": "PO-1", "status": "partially_received", "created_by": 12,
        "expected_delivery_date": "2024-05-01", "sent_at": "2024-05-02T10:00:00Z",
        "supplier": {"id": "s1", "name": "Stone Co", "primary_contact": {"full_name": "Ana"}},
        "order": {"id": "o1", "number": "SO-9"},
        "items": [{"id": "i1", "purchase_order_id": "po1", "description": "Slab", "quantity": 2.9,
                   "unit_price": "99.50", "material_color": {"id": "m1", "color_hex": "#FFFFFF"}}]})"));
    EXPECT_EQ(full.status, PurchaseOrderStatus::partiallyReceived);
    EXPECT_EQ(full.createdBy, QStringLiteral("12"));
    EXPECT_EQ(full.supplier->primaryContact->name, QStringLiteral("Ana"));
    EXPECT_EQ(full.items.at(0).quantity, 2);
    EXPECT_EQ(full.items.at(0).unitPrice, 99.5);
    const Json written = full.toJson();
    EXPECT_EQ(written["status"], "partially_received");
    EXPECT_EQ(written["expected_delivery_date"], "2024-05-01T00:00:00.000");
    EXPECT_EQ(written["sent_at"], "2024-05-02T10:00:00.000Z");
    EXPECT_EQ(written["items"][0]["material_color"]["color_hex"], "#FFFFFF");
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(PurchaseOrder, LenientMoneyNeverFails) {
    struct Case {
        Json value;
        double total;
    };
    for (const Case& c : {Case{"1250.50", 1250.5}, Case{" 80 ", 80.0}, Case{"n/a", 0.0}, Case{true, 0.0},
                          Case{nullptr, 0.0}, Case{12, 12.0}}) {
        EXPECT_EQ(PurchaseOrder::fromJson(minimalOrderWith("total", c.value)).total, c.total)
            << c.value.dump();
    }
}

TEST(PurchaseOrder, MalformedInputFailsTheRead) {
    struct Case {
        const char* key;
        Json value;
        const char* error;
    };
    for (const Case& c : {
             Case{"status", "PARTIALLY_RECEIVED",
                  "status: `PARTIALLY_RECEIVED` is not one of the supported values: draft, sent, confirmed, "
                  "partially_received, received, cancelled"},
             Case{"supplier_id", 12, "supplier_id: expected text, found an integer"},
             Case{"items", Json::object(), "items: expected an array, found an object"},
             Case{"supplier", "s1", "supplier: expected an object, found text"},
             Case{"items",
                  parse(R"([{"id": "i1", "purchase_order_id": "po1", "description": "d", "quantity": "3"}])"),
                  "items[0].quantity: expected a number, found text"},
             Case{"sent_at", "yesterday", "sent_at: invalid date format: yesterday"},
         }) {
        EXPECT_EQ(readError<PurchaseOrder>(minimalOrderWith(c.key, c.value)), c.error) << c.key;
    }
    EXPECT_EQ(readError<PurchaseOrder>(R"({"id": "po1", "company_id": "c1", "supplier_id": "s1"})"),
              "number: a value is required");
}

TEST(PurchaseOrderItem, RemainingQuantityStaysWithinTheOrderedQuantity) {
    struct Case {
        const char* json;
        qint64 remaining;
    };
    for (const Case& c : {Case{"{}", 1}, Case{R"({"quantity": 10, "received_quantity": 4})", 6},
                          Case{R"({"quantity": 10, "received_quantity": 12})", 0},
                          Case{R"({"quantity": 10, "received_quantity": -3})", 10},
                          Case{R"({"quantity": 0, "received_quantity": 0})", 0},
                          Case{R"({"quantity": -2, "received_quantity": 0})", 0}}) {
        Json json = parse(c.json);
        json["id"] = "i1";
        json["purchase_order_id"] = "po1";
        json["description"] = "Slab";
        EXPECT_EQ(PurchaseOrderItem::fromJson(json).remainingQuantity(), c.remaining) << c.json;
    }
}

TEST(PurchaseOrderStatus, TableOfWireValuesLabelsAndLooks) {
    struct Case {
        PurchaseOrderStatus status;
        const char* wire;
        const char* labelKey;
        quint32 color;
        char16_t icon;
    };
    for (const Case& c :
         {Case{PurchaseOrderStatus::draft, "draft", "requisitionStatusDraft", 0xFF9E9E9E, 0xe21a},
          Case{PurchaseOrderStatus::sent, "sent", "poSent", 0xFF2196F3, 0xe571},
          Case{PurchaseOrderStatus::confirmed, "confirmed", "poConfirmed", 0xFF009688, 0xe699},
          Case{PurchaseOrderStatus::partiallyReceived, "partially_received", "poStatusPartiallyReceived",
               0xFFFF9800, 0xe3a6},
          Case{PurchaseOrderStatus::received, "received", "poReceived", 0xFF4CAF50, 0xe159},
          Case{PurchaseOrderStatus::cancelled, "cancelled", "requisitionStatusCancelled", 0xFFF44336,
               0xe139}}) {
        EXPECT_EQ(enumJsonValue(c.status), c.wire);
        EXPECT_EQ(enumLabelKey(c.status), c.labelKey);
        EXPECT_EQ(purchaseOrderStatusLook(c.status), (StatusLook{c.color, c.icon})) << c.wire;
    }
    EXPECT_EQ(enumTextForm(PurchaseOrderStatus::partiallyReceived),
              QStringLiteral("PurchaseOrderStatus.partiallyReceived"));
}

TEST(PurchaseOrderStats, ZerosByDefaultAndCountsMustBeNumbers) {
    const auto stats = PurchaseOrderStats::fromJson(Json::object());
    EXPECT_EQ(stats, PurchaseOrderStats{});
    const auto read = PurchaseOrderStats::fromJson(parse(R"({"total": 9.7, "partially_received": 2,
        "total_value": "1500.25"})"));
    EXPECT_EQ(read.total, 9);
    EXPECT_EQ(read.partiallyReceived, 2);
    EXPECT_EQ(read.totalValue, 1500.25);
    EXPECT_EQ(test::roundTrip(read), read);
    EXPECT_EQ(readError<PurchaseOrderStats>(R"({"sent": "4"})"), "sent: expected a number, found text");
}

}  // namespace
}  // namespace hm

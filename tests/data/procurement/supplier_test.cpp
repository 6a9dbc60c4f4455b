#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/supplier.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(Supplier, DefaultsAndLenientIds) {
    const auto s =
        Supplier::fromJson(parse(R"({"id": 42, "name": "Stone Co", "company_id": 7, "material_id": null,
        "categories": null, "recent_pieces": null, "is_active": null, "materials_count": 3.9})"));
    EXPECT_EQ(s.id, QStringLiteral("42"));
    EXPECT_EQ(s.companyId, QStringLiteral("7"));
    EXPECT_FALSE(s.materialId || s.recentPieces || s.recentPurchaseOrders || s.primaryContact ||
                 s.totalPiecesValue);
    EXPECT_TRUE(s.categories.isEmpty());
    EXPECT_TRUE(s.isActive);
    EXPECT_FALSE(s.isSystem || s.isMaterialSource());
    EXPECT_EQ(s.materialsCount, 3);
    EXPECT_EQ(s.toJson()["categories"], Json::array());
    EXPECT_TRUE(s.toJson()["recent_pieces"].is_null());
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_TRUE(Supplier::fromJson(parse(R"({"name": "n", "source": "material"})")).isMaterialSource());
    EXPECT_EQ(
        Supplier::fromJson(parse(R"({"name": "n", "created_at": "2024-05-01"})")).toJson()["created_at"],
        "2024-05-01T00:00:00.000");
    EXPECT_EQ(readError<Supplier>(R"({"name": "n", "materials_count": "3"})"),
              "materials_count: expected a number, found text");
    EXPECT_EQ(readError<Supplier>(R"({"name": "n", "recent_purchase_orders": [{"total": "5"}]})"),
              "recent_purchase_orders[0].total: expected a number, found text");

    const auto order = SupplierRecentOrder::fromJson(parse(R"({"expected_delivery_date": "2024-05-01"})"));
    EXPECT_EQ(order.total, 0.0);
    EXPECT_EQ(order.expectedDeliveryDate, QStringLiteral("2024-05-01"));
}

TEST(SupplierPrimaryContact, NameFallsBackToFullName) {
    struct Case {
        const char* json;
        const char* name;
    };
    for (const Case& c : {Case{R"({"full_name": "Ana Lima"})", "Ana Lima"},
                          Case{R"({"name": "Ana", "full_name": "Ana Lima"})", "Ana"},
                          Case{R"({"name": null, "full_name": "Ana Lima"})", "Ana Lima"}, Case{"{}", ""}}) {
        const auto contact = SupplierPrimaryContact::fromJson(parse(c.json));
        EXPECT_EQ(contact.name, QString::fromLatin1(c.name)) << c.json;
        EXPECT_FALSE(contact.toJson().contains("full_name"));
    }
    EXPECT_EQ(readError<SupplierPrimaryContact>(R"({"full_name": 5})"),
              "full_name: expected text, found an integer");
}

TEST(SupplierRequests, UpdatesSendOnlyWhatChanged) {
    UpdateSupplierRequest emailOnly;
    emailOnly.email = QStringLiteral("orders@stone.example");
    EXPECT_EQ(emailOnly.toJson(), parse(R"({"email": "orders@stone.example"})"));

    UpdateSupplierRequest form;
    form.name = QStringLiteral("Stone Co");
    form.categories = QStringList{};
    form.clearLogo = true;
    EXPECT_EQ(form.toJson(), parse(R"({"name": "Stone Co", "categories": [], "clear_logo": true})"));

    CreateSupplierRequest create;
    create.name = QStringLiteral("Stone Co");
    const Json body = create.toJson();
    EXPECT_EQ(body.size(), 15u);
    EXPECT_EQ(body["categories"], Json::array());
    EXPECT_TRUE(body["logo_url"].is_null());
}

TEST(SupplierRequests, EmptiedFieldsGoOutAsNullAndOthersStayUnsent) {
    UpdateSupplierRequest form;
    form.name = QStringLiteral("Stone Co");
    form.cleared = QStringList{"phone", "website", "notes"};
    form.notes = QStringLiteral("kept");  // a value wins over a stale clear mark
    EXPECT_EQ(form.toJson(),
              parse(R"({"name": "Stone Co", "phone": null, "website": null, "notes": "kept"})"));

    UpdateSupplierRequest emailOnly;
    emailOnly.email = QStringLiteral("a@b.io");
    emailOnly.cleared = QStringList{"email"};
    EXPECT_EQ(emailOnly.toJson(), parse(R"({"email": "a@b.io"})"));
}

}  // namespace
}  // namespace hm

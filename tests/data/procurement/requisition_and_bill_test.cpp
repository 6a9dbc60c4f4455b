#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json.h"
#include "data/models/procurement/purchase_requisition.h"
#include "data/models/procurement/vendor_bill.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

constexpr const char* kMinimalRequisition = R"({"id": 42, "company_id": "c1", "number": "REQ-1"})";
constexpr const char* kMinimalBill =
    R"({"id": "b1", "company_id": "c1", "supplier_id": 31, "bill_number": "B-1", "bill_date": "2024-05-01"})";

template <typename T>
T readWith(const char* base, const char* key, const Json& value) {
    Json json = parse(base);
    json[key] = value;
    return T::fromJson(json);
}

TEST(PurchaseRequisition, DefaultsIdsAndRoundTrip) {
    const auto q = PurchaseRequisition::fromJson(parse(kMinimalRequisition));
    EXPECT_EQ(q.id, QStringLiteral("42"));
    EXPECT_EQ(q.status, RequisitionStatus::draft);
    EXPECT_EQ(q.priority, RequisitionPriority::normal);
    EXPECT_EQ(q.currency, QStringLiteral("USD"));
    EXPECT_EQ(q.estimatedTotal, 0.0);
    EXPECT_TRUE(q.items.empty());
    EXPECT_FALSE(q.canSubmit || q.canApprove || q.canConvert || q.isEditable);
    EXPECT_EQ(PurchaseRequisition::fromJson(parse(R"({"number": "R"})")).id, QStringLiteral("null"));

    const auto full =
        PurchaseRequisition::fromJson(parse(R"({"id": "r1", "company_id": "c1", "number": "REQ-1",
        "status": "converted", "priority": "urgent", "requested_by": 7, "approved_by": null,
        "needed_by": "2024-06-01", "submitted_at": "2024-05-01T10:00:00+02:00", "items_count": 3.9,
        "requester": {"id": 5, "name": "Ana"},
        "items": [{"item_type": "material", "description": "Slab", "estimated_total": "300",
                   "specifications": {"finish": "polished", "edges": [1, 2]}}]})"));
    EXPECT_EQ(full.requestedBy, QStringLiteral("7"));
    EXPECT_FALSE(full.approvedBy);
    EXPECT_EQ(full.itemsCount, 3);
    EXPECT_EQ(full.requester->id, QStringLiteral("5"));
    EXPECT_EQ(full.items.at(0).quantity, 0.0);  // a missing line quantity is 0, not 1
    EXPECT_EQ(full.items.at(0).estimatedTotal, 300.0);
    const Json written = full.toJson();
    EXPECT_EQ(written["status"], "converted");
    EXPECT_EQ(written["priority"], "urgent");
    EXPECT_EQ(written["submitted_at"], "2024-05-01T10:00:00+02:00");  // dates stay as sent
    EXPECT_EQ(written["needed_by"], "2024-06-01");
    EXPECT_TRUE(written["approver"].is_null());
    EXPECT_EQ(written["items"][0]["specifications"]["edges"], parse("[1, 2]"));
    EXPECT_EQ(written["items"][0].size(), 14u);
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(PurchaseRequisition, EstimatedTotalIsLenient) {
    struct Case {
        Json value;
        double total;
    };
    for (const Case& c : {Case{"1520.75", 1520.75}, Case{" 80 ", 80.0}, Case{"1,520.75", 0.0},
                          Case{"many", 0.0}, Case{nullptr, 0.0}, Case{Json::array(), 0.0}}) {
        EXPECT_EQ(
            readWith<PurchaseRequisition>(kMinimalRequisition, "estimated_total", c.value).estimatedTotal,
            c.total)
            << c.value.dump();
    }
}

TEST(PurchaseRequisition, MalformedInputFailsTheRead) {
    struct Case {
        const char* key;
        Json value;
        const char* error;
    };
    for (const Case& c : {
             Case{"status", "pending",
                  "status: `pending` is not one of the supported values: draft, submitted, approved, "
                  "rejected, "
                  "converted, cancelled"},
             Case{"priority", "critical",
                  "priority: `critical` is not one of the supported values: low, normal, high, urgent"},
             Case{"items_count", "3", "items_count: expected a number, found text"},
             Case{"can_submit", "true", "can_submit: expected a boolean, found text"},
             Case{"requester", parse(R"({"id": 1})"), "requester.name: a value is required"},
             Case{"items", parse(R"([{"description": "Slab"}])"), "items[0].item_type: a value is required"},
             Case{"notes", 5, "notes: expected text, found an integer"},
         }) {
        EXPECT_EQ(readError<PurchaseRequisition>([&] {
                      Json json = parse(kMinimalRequisition);
                      json[c.key] = c.value;
                      return json;
                  }()),
                  c.error)
            << c.key;
    }
    EXPECT_EQ(readError<PurchaseRequisition>(R"({"id": "r1"})"), "number: a value is required");
}

TEST(RequisitionEnums, TableOfWireValuesLabelsAndLooks) {
    struct StatusCase {
        RequisitionStatus value;
        const char* wire;
        const char* labelKey;
        StatusLook look;
    };
    for (const StatusCase& c : {
             StatusCase{RequisitionStatus::draft, "draft", "requisitionStatusDraft", {0xFF9E9E9E, 0xe21a}},
             StatusCase{RequisitionStatus::submitted,
                        "submitted",
                        "requisitionStatusSubmitted",
                        {0xFF2196F3, 0xe571}},
             StatusCase{
                 RequisitionStatus::approved, "approved", "requisitionStatusApproved", {0xFF4CAF50, 0xe159}},
             StatusCase{
                 RequisitionStatus::rejected, "rejected", "requisitionStatusRejected", {0xFFF44336, 0xe139}},
             StatusCase{RequisitionStatus::converted,
                        "converted",
                        "requisitionStatusConverted",
                        {0xFF009688, 0xe678}},
             StatusCase{RequisitionStatus::cancelled,
                        "cancelled",
                        "requisitionStatusCancelled",
                        {0xFF9E9E9E, 0xe0e1}},
         }) {
        EXPECT_EQ(enumJsonValue(c.value), c.wire);
        EXPECT_EQ(enumLabelKey(c.value), c.labelKey);
        EXPECT_EQ(requisitionStatusLook(c.value), c.look) << c.wire;
    }
    struct PriorityCase {
        RequisitionPriority value;
        const char* labelKey;
        StatusLook look;
    };
    for (const PriorityCase& c : {
             PriorityCase{RequisitionPriority::low, "low", {0xFF9E9E9E, 0xe097}},
             PriorityCase{RequisitionPriority::normal, "weightNormal", {0xFF2196F3, 0xe516}},
             PriorityCase{RequisitionPriority::high, "high", {0xFFFF9800, 0xe0a0}},
             PriorityCase{RequisitionPriority::urgent, "urgent", {0xFFF44336, 0xe4ec}},
         }) {
        EXPECT_EQ(enumLabelKey(c.value), c.labelKey);
        EXPECT_EQ(requisitionPriorityLook(c.value), c.look) << c.labelKey;
    }
}

TEST(VendorBill, DefaultsRenamedKeysAndRoundTrip) {
    const auto b = VendorBill::fromJson(parse(kMinimalBill));
    EXPECT_EQ(b.status, VendorBillStatus::draft);
    EXPECT_EQ(b.currency, QStringLiteral("USD"));
    EXPECT_EQ(b.supplierId, QStringLiteral("31"));
    EXPECT_EQ(b.subtotal + b.taxAmount + b.discountAmount + b.total + b.amountPaid + b.balanceDue, 0.0);
    EXPECT_FALSE(b.isOverdue);
    EXPECT_TRUE(b.attachments.isEmpty() && b.items.empty());
    EXPECT_EQ(VendorBill::fromJson(parse(R"({"bill_number": "B", "bill_date": "d"})")).supplierId,
              QStringLiteral("null"));

    const auto full = VendorBill::fromJson(parse(R"({"id": "b1", "company_id": "c1", "supplier_id": "s1",
        "bill_number": "B-1", "bill_date": "2024-05-01", "vendor_reference": "INV-77", "total_amount": "1250.5",
        "status": "disputed", "approved_by": 9, "attachments": ["https://files.example/a.pdf"],
        "supplier": {"id": 3, "name": "Stone Co"},
        "items": [{"description": "Slab"}, {"description": "Glue", "quantity": "a few"},
                  {"description": "Tape", "quantity": null}]})"));
    EXPECT_EQ(full.total, 1250.5);
    EXPECT_EQ(full.approvedBy, QStringLiteral("9"));
    EXPECT_EQ(full.items.at(0).quantity, 1.0);
    EXPECT_EQ(full.items.at(1).quantity, 0.0);
    EXPECT_EQ(full.items.at(2).quantity, 1.0);
    const Json written = full.toJson();
    EXPECT_EQ(written["vendor_reference"], "INV-77");
    EXPECT_EQ(written["total_amount"], 1250.5);
    EXPECT_FALSE(written.contains("total") || written.contains("supplier_invoice_number"));
    EXPECT_EQ(written["status"], "disputed");
    EXPECT_EQ(written["bill_date"], "2024-05-01");
    EXPECT_EQ(written["items"][0].size(), 11u);
    EXPECT_EQ(test::roundTrip(full), full);
    EXPECT_EQ(readWith<VendorBill>(kMinimalBill, "total_amount", "1,250.50").total, 0.0);
}

TEST(VendorBill, MalformedInputFailsTheRead) {
    struct Case {
        const char* key;
        Json value;
        const char* error;
    };
    for (const Case& c : {
             Case{"status", "submitted",
                  "status: `submitted` is not one of the supported values: draft, pending, approved, paid, "
                  "partial, "
                  "overdue, cancelled, disputed"},
             Case{"attachments", parse("[1]"), "attachments[0]: expected text, found an integer"},
             Case{"is_overdue", 1, "is_overdue: expected a boolean, found an integer"},
             Case{"supplier", parse(R"({"id": 3})"), "supplier.name: a value is required"},
             Case{"items", parse(R"([{"quantity": 2}])"), "items[0].description: a value is required"},
             Case{"bill_date", nullptr, "bill_date: a value is required"},
         }) {
        Json json = parse(kMinimalBill);
        json[c.key] = c.value;
        EXPECT_EQ(readError<VendorBill>(json), c.error) << c.key;
    }
}

TEST(VendorBillStatus, TableOfWireValuesLabelsAndLooks) {
    struct Case {
        VendorBillStatus value;
        const char* wire;
        const char* labelKey;
        StatusLook look;
    };
    for (const Case& c : {
             Case{VendorBillStatus::draft, "draft", "requisitionStatusDraft", {0xFF9E9E9E, 0xe21a}},
             Case{VendorBillStatus::pending, "pending", "pending", {0xFFFF9800, 0xe325}},
             Case{VendorBillStatus::approved, "approved", "requisitionStatusApproved", {0xFF2196F3, 0xe159}},
             Case{VendorBillStatus::paid, "paid", "paymentStatusPaid", {0xFF4CAF50, 0xe46a}},
             Case{VendorBillStatus::partial, "partial", "paymentStatusPartial", {0xFF009688, 0xe4c3}},
             Case{VendorBillStatus::overdue, "overdue", "invoiceStatsOverdue", {0xFFF44336, 0xe6cb}},
             Case{VendorBillStatus::cancelled,
                  "cancelled",
                  "requisitionStatusCancelled",
                  {0xFF9E9E9E, 0xe0e1}},
             Case{VendorBillStatus::disputed, "disputed", "vendorBillStatusDisputed", {0xFFFF9800, 0xe2d3}},
         }) {
        EXPECT_EQ(enumJsonValue(c.value), c.wire);
        EXPECT_EQ(enumLabelKey(c.value), c.labelKey);
        EXPECT_EQ(vendorBillStatusLook(c.value), c.look) << c.wire;
    }
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/json/json_reader.h"
#include "data/models/billing/commission_payable.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_method.h"
#include "data/models/billing/tax_rate.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(InvoiceSettings, DefaultsAndStrictTypes) {
    const InvoiceSettings empty = InvoiceSettings::fromJson(Json::object());
    EXPECT_EQ(empty, InvoiceSettings{});
    EXPECT_EQ(empty.defaultDueDays, 30);
    EXPECT_TRUE(empty.taxMaterialLineItems);
    EXPECT_FALSE(empty.taxAllLineItems || empty.editPaidInvoices || empty.portalBankOnlyAbove);
    EXPECT_TRUE(empty.toJson()["portal_bank_only_above"].is_null());

    const auto s =
        InvoiceSettings::fromJson(parse(R"({"default_due_days": 14.7, "tax_material_line_items": null,
        "portal_bank_only_above": 5000, "tax_allocation_strategy": "last_invoice"})"));
    EXPECT_EQ(s.defaultDueDays, 14);
    EXPECT_TRUE(s.taxMaterialLineItems);
    EXPECT_EQ(s.portalBankOnlyAbove, 5000.0);
    EXPECT_EQ(s.taxAllocationStrategy, QStringLiteral("last_invoice"));
    EXPECT_EQ(s.invoiceDisplayMode, QStringLiteral("simple"));
    EXPECT_EQ(InvoiceSettings::fromJson(parse(R"({"default_due_days": 0})")).defaultDueDays, 0);
    EXPECT_FALSE(
        InvoiceSettings::fromJson(parse(R"({"tax_material_line_items": false})")).taxMaterialLineItems);
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_EQ(readError<InvoiceSettings>(R"({"portal_bank_only_above": "5000"})"),
              "portal_bank_only_above: expected a number, found text");
}

TEST(TaxRate, PercentTextsAndReading) {
    struct Case {
        double percent;
        const char* text;
    };
    for (const Case& c :
         {Case{8.25, "8.25"}, Case{7, "7"}, Case{10, "10"}, Case{0, "0"}, Case{8.875, "8.875"},
          Case{6.5, "6.5"}, Case{7.123456, "7.1235"}, Case{0.00005, "0.0001"}, Case{100, "100"}})
        EXPECT_EQ(formatTaxPercent(c.percent), QString::fromLatin1(c.text)) << c.percent;

    const char* base = R"({"id": "t", "company_id": "c", "name": "State")";
    auto rate = [&](const char* extra) {
        return TaxRate::fromJson(Json::parse(std::string(base) + extra + "}"));
    };
    EXPECT_EQ(rate(R"(, "tax_percentage": "8.25")").formattedTax(), QStringLiteral("8.25%"));
    EXPECT_EQ(rate(R"(, "tax_percentage": "abc")").taxPercentage, 0.0);
    EXPECT_EQ(rate(R"(, "tax_percentage": 7, "sequence": 2.9)").sequence, 2);
    const TaxRate plain = rate("");
    EXPECT_TRUE(plain.isActive);
    EXPECT_EQ(plain.sequence, 0);
    EXPECT_TRUE(plain.toJson()["created_at"].is_null());
    EXPECT_EQ(readError<TaxRate>(R"({"id": "t", "company_id": "c"})"), "name: a value is required");
    EXPECT_EQ(readError<TaxRate>(R"({"id": "t", "company_id": "c", "name": "n", "is_active": 1})"),
              "is_active: expected a boolean, found an integer");
}

TEST(PaymentMethod, IdsBecomeTexts) {
    const auto m = PaymentMethod::fromJson(parse(R"({"id": 42, "company_id": "c", "name": "Card",
        "payment_gateway_id": 7})"));
    EXPECT_EQ(m.id, QStringLiteral("42"));
    EXPECT_EQ(m.toJson()["id"], "42");
    EXPECT_EQ(m.paymentGatewayId, QStringLiteral("7"));
    EXPECT_TRUE(m.isActive);
    EXPECT_EQ(m.sequence, 0);
    EXPECT_TRUE(m.toJson()["created_at"].is_null() && m.toJson()["updated_at"].is_null());
    EXPECT_FALSE(
        PaymentMethod::fromJson(parse(R"({"name": "Cash", "payment_gateway_id": null})")).paymentGatewayId);
    EXPECT_EQ(readError<PaymentMethod>(R"({"name": "Cash", "icon": 3})"),
              "icon: expected text, found an integer");
}

Json paymentJson(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "p1", "company_id": "c", "payment_method": "Check",
        "payment_date": "2024-03-01", "status": "completed", "created_at": "2024-03-01",
        "updated_at": "2024-03-01")") +
                       extra + "}");
}

TEST(Payment, DefaultsAmountsAndProcessedBy) {
    const Payment p = Payment::fromJson(paymentJson());
    EXPECT_EQ(p.surchargeAmount, 0.0);
    EXPECT_FALSE(p.isDeposit || p.isAppliedDeposit || p.quickbooksSyncedAt);
    EXPECT_EQ(p.source, QStringLiteral("manual"));
    const Json out = p.toJson();
    EXPECT_EQ(out.size(), 34u);
    EXPECT_EQ(out["surcharge_amount"], 0.0);
    EXPECT_EQ(out["source"], "manual");

    EXPECT_EQ(Payment::fromJson(paymentJson(R"(, "amount": "125.50")")).amount, 125.5);
    EXPECT_EQ(Payment::fromJson(paymentJson(R"(, "amount": "n/a")")).amount, 0.0);
    EXPECT_TRUE(Payment::fromJson(paymentJson(R"(, "amount": 100)")).toJson()["amount"].is_number_float());

    struct Case {
        const char* value;
        std::optional<QString> processedBy;
    };
    for (const Case& c : {Case{R"("u1")", QStringLiteral("u1")}, Case{R"({"id": 17})", QStringLiteral("17")},
                          Case{R"({"name": "x"})", std::nullopt}, Case{"17", std::nullopt}}) {
        const Payment read =
            Payment::fromJson(paymentJson((std::string(R"(, "processed_by": )") + c.value).c_str()));
        EXPECT_EQ(read.processedBy, c.processedBy) << c.value;
        EXPECT_TRUE(read.toJson()["processed_by"].is_string() || read.toJson()["processed_by"].is_null());
    }

    const Payment refunded = Payment::fromJson(paymentJson(R"(, "status": "partially_refunded")"));
    EXPECT_EQ(refunded.status, PaymentStatus::partiallyRefunded);
    EXPECT_EQ(refunded.statusLabel(), QStringLiteral("Partially Refunded"));
    Json bad = paymentJson();
    bad["status"] = "settled";
    EXPECT_EQ(readError<Payment>(bad),
              "status: `settled` is not one of the supported values: pending, completed, "
              "failed, refunded, partially_refunded");
    bad = paymentJson();
    bad["invoice_id"] = 5;
    EXPECT_EQ(readError<Payment>(bad), "invoice_id: expected text, found an integer");
}

TEST(Payment, QuickBooksOnlyAndEquality) {
    EXPECT_TRUE(
        Payment::fromJson(paymentJson(R"(, "source": "quickbooks", "invoice_id": "i")")).isQuickBooksOnly());
    EXPECT_FALSE(
        Payment::fromJson(paymentJson(R"(, "source": "quickbooks", "project_id": "p")")).isQuickBooksOnly());
    EXPECT_FALSE(Payment::fromJson(paymentJson(R"(, "source": "QuickBooks")")).isQuickBooksOnly());

    const char* gateway = R"(, "gateway_response": {"status": "ok", "last4": "4242"})";
    const Payment a = Payment::fromJson(paymentJson(gateway));
    EXPECT_EQ(a, Payment::fromJson(paymentJson(gateway)));
    EXPECT_NE(a,
              Payment::fromJson(paymentJson(R"(, "gateway_response": {"status": "ok", "last4": "0000"})")));
    EXPECT_EQ(test::roundTrip(a), a);
}

TEST(CommissionPayable, ReadersAndDefaults) {
    const char* base = R"({"id": 3, "company_id": 1, "recipient_type": "client", "recipient_id": 42,
        "recipient_name": "Ann", "commission_type": "inclusive", "commission_rate_type": "both")";
    auto payable = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const auto p =
        CommissionPayable::fromJson(payable(R"(, "commission_percentage": "7.5", "base_amount": "7.5",
        "approved_by": 9, "order": {"id": "o"})"));
    EXPECT_EQ(p.status, CommissionPayableStatus::pending);
    EXPECT_EQ(p.recipientId, QStringLiteral("42"));
    EXPECT_EQ(p.commissionPercentage, 7.5);
    EXPECT_EQ(p.baseAmount, 7.5);
    EXPECT_EQ(p.approvedBy, QStringLiteral("9"));
    EXPECT_EQ(test::roundTrip(p), p);
    const auto blank =
        CommissionPayable::fromJson(payable(R"(, "commission_percentage": "x", "base_amount": "x")"));
    EXPECT_FALSE(blank.commissionPercentage);
    EXPECT_EQ(blank.baseAmount, 0.0);
    EXPECT_TRUE(blank.toJson()["commission_percentage"].is_null());
    EXPECT_EQ(CommissionPayable::fromJson(payable(R"(, "status": "partial")")).status,
              CommissionPayableStatus::partial);
    EXPECT_EQ(
        readError<CommissionPayable>(payable(R"(, "status": "void")")),
        "status: `void` is not one of the supported values: pending, approved, paid, partial, cancelled");
    EXPECT_EQ(readError<CommissionPayable>(R"({"recipient_type": "client", "recipient_name": "A",
        "commission_rate_type": "fixed"})"),
              "commission_type: A value must be provided. Supported values: inclusive, deductive");
    EXPECT_EQ(readError<CommissionPayable>(payable(R"(, "invoice": [])")),
              "invoice: expected an object, found an array");
}

TEST(CommissionSummary, CountsAndRecipients) {
    const auto s = CommissionSummary::fromJson(parse(R"({"total_count": 12, "count_paid": 4.0,
        "total_paid": "10.5", "by_recipient": [{"recipient_id": "u", "count": 4.0}]})"));
    EXPECT_EQ(s.count, 12);
    EXPECT_EQ(s.toJson()["total_count"], 12);
    EXPECT_EQ(s.countPaid, 4);
    EXPECT_EQ(s.totalPaid, 10.5);
    EXPECT_EQ(s.byRecipient.at(0).count, 4);
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_EQ(CommissionSummary::fromJson(Json::object()), CommissionSummary{});
    EXPECT_EQ(readError<CommissionSummary>(R"({"count_paid": "4"})"),
              "count_paid: expected a number, found text");
    EXPECT_EQ(readError<CommissionSummary>(R"({"by_recipient": [{"recipient_id": 42}]})"),
              "by_recipient[0].recipient_id: expected text, found an integer");
}

}  // namespace
}  // namespace hm

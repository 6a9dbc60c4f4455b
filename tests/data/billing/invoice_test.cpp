#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/json/json_reader.h"
#include "data/models/billing/invoice.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json invoiceJson(const char* extra = "") {
    std::string text = R"({"id": "i1", "company_id": "c1", "invoice_number": "INV-1",
        "issue_date": "2024-03-01", "due_date": "2024-03-31", "currency": "USD", "status": "sent",
        "created_at": "2024-03-01T10:00:00Z", "updated_at": "2024-03-01T10:00:00Z")";
    text += extra;
    return Json::parse(text + "}");
}

Invoice invoice(const char* extra = "") {
    return Invoice::fromJson(invoiceJson(extra));
}

TEST(MoneyReader, LenientAmountsNeverFail) {
    struct Case {
        const char* value;
        double amount;
    };
    const Case cases[] = {
        {"1250", 1250.0},     {R"("1250.50")", 1250.5}, {R"(" 12.5 ")", 12.5},
        {R"("1e3")", 1000.0}, {R"("-5")", -5.0},        {R"("abc")", 0},
        {R"("1,200.00")", 0}, {R"("$12")", 0},          {"true", 0},
        {"[1]", 0},           {R"({"a": 1})", 0},       {"null", 0},
    };
    for (const Case& c : cases) {
        const Invoice i = invoice((std::string(R"(, "subtotal": )") + c.value).c_str());
        EXPECT_EQ(i.subtotal, c.amount) << c.value;
    }
    EXPECT_EQ(invoice().subtotal, 0.0);
}

TEST(InvoiceLineItem, ReadsDefaultsAndTaxableTruths) {
    const auto line = InvoiceLineItem::fromJson(parse(R"({"description": "Slab"})"));
    EXPECT_EQ(line.quantity + line.price + line.total, 0.0);
    EXPECT_FALSE(line.hiddenOnQuote || line.isTaxable);
    EXPECT_EQ(line.taxCategory, QStringLiteral("other"));
    EXPECT_EQ(line.toJson()["unit_price"], 0.0);
    EXPECT_EQ(readError<InvoiceLineItem>(R"({"quantity": 1})"), "description: a value is required");
    EXPECT_EQ(readError<InvoiceLineItem>(R"({"description": "x", "hidden_on_quote": 1})"),
              "hidden_on_quote: expected a boolean, found an integer");

    for (const char* truthy : {"true", "1", "2.5", R"("1")", R"("true")", R"("TRUE")"})
        EXPECT_TRUE(parseIsTaxable(parse(truthy))) << truthy;
    for (const char* falsy :
         {"false", "0", "0.0", R"("false")", R"("0")", R"("yes")", R"(" true")", "[1]", "null"})
        EXPECT_FALSE(parseIsTaxable(parse(falsy))) << falsy;
}

TEST(InvoiceLineItem, FormattedQuantity) {
    struct Case {
        double quantity;
        const char* unit;
        const char* text;
    };
    const Case cases[] = {
        {12.0, "sqft", "12 sq ft"},
        {12.5, "linearFt", "12.50 lin ft"},
        {3, "each", "3 ea"},
        {1, "flat", "Flat rate"},
        {4, "box", "4 box"},
        {4, "SQFT", "4 SQFT"},
        {4, "", "4"},
        {-2.0, nullptr, "-2"},
        {0.333, nullptr, "0.33"},
        {2.5, nullptr, "2.50"},
        {0.125, nullptr, "0.13"},
    };
    for (const Case& c : cases) {
        InvoiceLineItem line;
        line.quantity = c.quantity;
        if (c.unit) line.unit = QString::fromLatin1(c.unit);
        EXPECT_EQ(line.formattedQuantity(), QString::fromLatin1(c.text)) << c.quantity << " " << c.text;
    }
}

TEST(InvoiceLineItem, CategoryAndTaxableRules) {
    struct Case {
        const char* line;
        const char* category;
        bool taxable;
    };
    const Case cases[] = {
        {R"({"tax_category": "other", "type": "cutout"})", "fabrication", false},
        {R"({"tax_category": "Material"})", "material", true},
        {R"({"tax_category": "Other", "type": "cutout"})", "other", true},
        {R"({"type": "service"})", "labor", false},
        {R"({"tax_category": 5, "category": "install"})", "installation", false},
        {R"({"description": "Kitchen install - north wall"})", "installation", false},
        {R"({"name": "Free delivery discount"})", "discount", false},
        {R"({"description": null, "name": "Edge finish upgrade"})", "fabrication", false},
        {R"({"description": 42})", "other", true},
        {R"({})", "other", true},
        {R"({"type": "labor", "is_taxable": true})", "labor", false},
        {R"({"type": "material", "is_taxable": false})", "material", false},
        {R"({"type": "material", "is_taxable": "0"})", "material", false},
        {R"({"type": "material"})", "material", true},
        {R"({"description": "Delivery"})", "delivery", false},
    };
    for (const Case& c : cases) {
        const Json line = parse(c.line);
        EXPECT_EQ(resolveInvoiceLineItemCategory(line), QString::fromLatin1(c.category)) << c.line;
        EXPECT_EQ(resolveInvoiceLineItemIsTaxable(line), c.taxable) << c.line;
    }
}

TEST(Invoice, ReadsDefaultsAndWritesEveryKey) {
    const Invoice i = invoice(R"(, "line_items": null, "view_count": 3.9, "parent_order_total": "1500",
        "attachments": [{"a": 1}, "x", null])");
    EXPECT_EQ(i.billToType, QStringLiteral("client"));
    EXPECT_EQ(i.source, QStringLiteral("manual"));
    EXPECT_TRUE(i.lineItems.empty());
    EXPECT_EQ(i.viewCount, 3);
    EXPECT_EQ(i.parentOrderTotal, 1500.0);
    ASSERT_EQ(i.attachments.size(), 1u);
    EXPECT_EQ(i.status, InvoiceStatus::sent);
    EXPECT_FALSE(invoice(R"(, "parent_order_total": "n/a")").parentOrderTotal);
    EXPECT_TRUE(invoice(R"(, "attachments": {"a": 1})").attachments.empty());
    EXPECT_EQ(invoice(R"(, "status": "partially_paid")").status, InvoiceStatus::partiallyPaid);

    const Json out = invoice().toJson();
    EXPECT_EQ(out.size(), 55u);
    EXPECT_TRUE(out["is_overdue"].is_null());
    EXPECT_TRUE(out["sent_at"].is_null());
    EXPECT_EQ(out["view_count"], 0);
    EXPECT_EQ(out["status"], "sent");
    EXPECT_EQ(out["issue_date"], invoice().issueDate.toIso8601().toStdString());

    const Invoice full = invoice(R"(, "line_items": [{"description": "A", "quantity": "2", "is_taxable": 1}],
        "payment_plan": {"id": 5, "invoice_id": "i1", "total_installments": 2, "frequency": "monthly",
          "start_date": "2024-03-01", "status": "active", "created_at": "2024-03-01",
          "updated_at": "2024-03-01"}, "creator": {"id": 9, "name": "Ann"}, "is_overdue": false,
        "bill_to_account": {"name": "Acme"}, "sequence_number": 2, "has_gateway_payments": true)");
    EXPECT_EQ(test::roundTrip(full), full);
    EXPECT_EQ(Invoice::fromJson(invoiceJson()), invoice());
}

TEST(Invoice, ReadFailuresNameTheKey) {
    auto with = [](const char* key, const char* value) {
        Json j = invoiceJson();
        if (value)
            j[key] = Json::parse(value);
        else
            j.erase(key);
        return readError<Invoice>(j);
    };
    EXPECT_EQ(with("view_count", R"("3")"), "view_count: expected a number, found text");
    EXPECT_EQ(
        with("status", R"("void")"),
        "status: `void` is not one of the supported values: draft, sent, partially_paid, paid, overdue, "
        "cancelled");
    EXPECT_EQ(
        with("status", nullptr),
        "status: A value must be provided. Supported values: draft, sent, partially_paid, paid, overdue, "
        "cancelled");
    EXPECT_EQ(with("due_date", R"("31/03/2024")"), "due_date: invalid date format: 31/03/2024");
    EXPECT_EQ(with("currency", nullptr), "currency: a value is required");
    EXPECT_EQ(with("line_items", R"([{"description": 1}])"),
              "line_items[0].description: expected text, found an integer");
    EXPECT_EQ(with("payment_plan", R"({"id": 1})"), "payment_plan.total_installments: a value is required");
    EXPECT_EQ(with("is_overdue", R"("yes")"), "is_overdue: expected a boolean, found text");
    EXPECT_EQ(with("creator", "[]"), "creator: expected an object, found an array");
}

TEST(Invoice, BalanceDue) {
    struct Case {
        double balance, paid, total, due;
    };
    for (const Case& c :
         {Case{0, 0, 100, 100}, Case{0, 100, 100, 0}, Case{-5, 105, 100, -5}, Case{40, 0, 100, 40}}) {
        Invoice i;
        i.balanceDueRaw = c.balance;
        i.totalPaid = c.paid;
        i.total = c.total;
        EXPECT_EQ(i.balanceDue(), c.due) << c.balance << " " << c.paid;
    }
}

Installment installment(InstallmentStatus status, int month) {
    Installment i;
    i.status = status;
    i.dueDate = *DateTime::utc(2024, month, 1);
    return i;
}

TEST(Invoice, OverdueRulesFollowTheClock) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30), QTimeZone::systemTimeZone()));
    struct Case {
        const char* extra;
        bool overdue;
    };
    const Case cases[] = {
        {R"(, "due_date": "2024-03-14")", true},
        {R"(, "due_date": "2024-03-15")", false},
        {R"(, "due_date": "2024-03-15T23:59:00")", false},
        {R"(, "due_date": "2024-03-08", "status": "draft")", true},
        {R"(, "due_date": "2024-03-16", "status": "overdue")", false},
        {R"(, "due_date": "2024-03-01", "status": "paid")", false},
        {R"(, "due_date": "2024-03-01", "status": "cancelled")", false},
        {R"(, "due_date": "2024-03-01", "status": "paid", "is_overdue": true)", true},
        {R"(, "due_date": "2023-03-01", "is_overdue": false)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(invoice(c.extra).isOverdue(), c.overdue) << c.extra;

    Invoice planned = invoice(R"(, "due_date": "2024-12-31")");
    planned.paymentPlan = PaymentPlan{};
    planned.paymentPlan->installments = {installment(InstallmentStatus::paid, 1),
                                         installment(InstallmentStatus::pending, 3),
                                         installment(InstallmentStatus::overdue, 2)};
    EXPECT_EQ(planned.governingDueDate(), *DateTime::utc(2024, 2, 1));
    EXPECT_TRUE(planned.isOverdue());
    planned.paymentPlan->installments = {installment(InstallmentStatus::paid, 1)};
    EXPECT_EQ(planned.governingDueDate(), planned.dueDate);
    planned.paymentPlan->installments.clear();
    EXPECT_EQ(planned.governingDueDate(), planned.dueDate);

    const DateTime now = DateTime::fromQDateTime(clock.now());
    Invoice timed = invoice();
    for (const auto& [hours, days] : {std::pair{36, 1}, std::pair{12, 0}, std::pair{-60, -2}}) {
        timed.dueDate = now - std::chrono::hours(hours);
        EXPECT_EQ(timed.daysOverdue(), days) << hours;
    }
    clock.advanceDays(1);
    EXPECT_TRUE(invoice(R"(, "due_date": "2024-03-15")").isOverdue());
}

TEST(Invoice, StatusBadgesAndLinks) {
    struct Case {
        const char* extra;
        quint32 color;
        const char* label;
    };
    const Case cases[] = {
        {R"(, "status": "paid", "balance_due": -0.02, "total_paid": 100)", invoice_colors::overpaid,
         "invoiceStatusOverpaid"},
        {R"(, "status": "paid", "balance_due": -0.01, "total_paid": 100)", invoice_colors::paid,
         "commissionPaid"},
        {R"(, "status": "paid", "total": 100)", invoice_colors::paid, "commissionPaid"},
        {R"(, "status": "sent")", invoice_colors::sent, "invoiceStatusIssued"},
        {R"(, "status": "sent", "sent_at": "2024-03-02")", invoice_colors::sent, "invoiceStatusSent"},
        {R"(, "status": "partially_paid")", invoice_colors::partiallyPaid, "invoiceStatusPartiallyPaid"},
        {R"(, "status": "draft")", invoice_colors::draft, "requisitionStatusDraft"},
        {R"(, "status": "overdue")", invoice_colors::overdue, "invoiceStatusOverdue"},
        {R"(, "status": "cancelled")", invoice_colors::cancelled, "commissionStatusCancelled"},
    };
    for (const Case& c : cases) {
        const Invoice i = invoice(c.extra);
        EXPECT_EQ(i.statusColor(), c.color) << c.extra;
        EXPECT_EQ(i.statusLabelKey(), QString::fromLatin1(c.label)) << c.extra;
    }

    EXPECT_FALSE(invoice(R"(, "source": "quickbooks", "project_id": "p")").isQuickBooksOnly());
    EXPECT_TRUE(invoice(R"(, "source": "quickbooks")").isQuickBooksOnly());
    EXPECT_FALSE(invoice().isQuickBooksOnly());
    EXPECT_FALSE(invoice(R"(, "quickbooks_sync_status": "synced")").isSyncedToQuickBooks());
    EXPECT_TRUE(invoice(R"(, "quickbooks_sync_status": "synced", "quickbooks_invoice_id": "q")")
                    .isSyncedToQuickBooks());

    EXPECT_FALSE(invoice().projectStageName());
    EXPECT_EQ(invoice().projectStageColor(), invoice_colors::noStage);
    EXPECT_EQ(invoice(R"(, "project_stage_label": "Install")").projectStageName(), QStringLiteral("Install"));
    const Invoice staged =
        invoice(R"(, "project_kanban_stage": {"id": "s1", "company_id": "c1", "slug": "templating", "name": "Templating", "color_hex": "#4CAF50"})");
    EXPECT_EQ(staged.projectStageName(), QStringLiteral("Templating"));
    EXPECT_EQ(staged.projectStageColor(), 0xFF4CAF50u);
    EXPECT_EQ(invoice(R"(, "project_kanban_stage": {"id": "s1", "company_id": "c1", "slug": "templating", "name": "T", "color_hex": "green"})").projectStageColor(),
              0xFF2196F3u);
    EXPECT_EQ(invoice(R"(, "project_kanban_stage": {"id": "s1", "company_id": "c1", "slug": "templating", "name": "T"})").projectStageColor(), 0xFF2196F3u);
}

TEST(PaymentPlan, ReadsIdsCountsAndInstalments) {
    const char* base =
        R"({"id": 7, "invoice_id": 12, "total_installments": 3.9, "installment_amount": "100.5",
        "frequency": "biweekly", "start_date": "2024-01-01", "status": "active", "created_at": "2024-01-01",
        "updated_at": "2024-01-01")";
    auto plan = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const PaymentPlan p = PaymentPlan::fromJson(plan(""));
    EXPECT_EQ(p.id, QStringLiteral("7"));
    EXPECT_EQ(p.invoiceId, QStringLiteral("12"));
    EXPECT_EQ(p.totalInstallments, 3);
    EXPECT_EQ(p.installmentAmount, 100.5);
    EXPECT_EQ(p.frequency, PaymentPlanFrequency::biweekly);
    EXPECT_TRUE(p.installments.empty());
    EXPECT_EQ(p.toJson()["installments"], Json::array());
    EXPECT_EQ(PaymentPlan::fromJson(plan(R"(, "installment_amount": "abc")")).installmentAmount, 0.0);

    const char* inst = R"({"id": 1, "payment_plan_id": 7, "installment_number": 1, "due_date": "2024-02-01",
        "amount": "50", "status": "pending", "created_at": "2024-01-01", "updated_at": "2024-01-01"})";
    const Installment i = Installment::fromJson(parse(inst));
    EXPECT_FALSE(i.paymentId);
    EXPECT_TRUE(i.toJson()["payment_id"].is_null());
    EXPECT_EQ(i.amount, 50.0);

    Json j = plan("");
    j["total_installments"] = "3";
    EXPECT_EQ(readError<PaymentPlan>(j), "total_installments: expected a number, found text");
    j = plan("");
    j["frequency"] = "daily";
    EXPECT_EQ(readError<PaymentPlan>(j),
              "frequency: `daily` is not one of the supported values: weekly, biweekly, monthly, custom");
    j = plan("");
    j["installments"] = Json::array({parse(inst), parse(R"({"id": 2})")});
    EXPECT_EQ(readError<PaymentPlan>(j), "installments[1].installment_number: a value is required");

    PaymentPlan a = p, b = p;
    a.installments = {Installment::fromJson(parse(inst)), Installment{}};
    b.installments = {Installment{}, Installment::fromJson(parse(inst))};
    EXPECT_NE(a, b);
}

TEST(InvoiceListQuery, EqualQueriesHashAlike) {
    const InvoiceListQuery a{QStringLiteral("c1"), 2, std::nullopt, QStringLiteral("sent")};
    InvoiceListQuery b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.page = 3;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/order_stats.h"
#include "data/models/quotes/pricing_settings.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json orderJson(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "o1", "company_id": "c", "project_id": "p")") + extra + "}");
}

Order order(const char* extra = "") {
    return Order::fromJson(orderJson(extra));
}

TEST(Order, DefaultsAndEveryKeyWritten) {
    const Order o = order();
    EXPECT_EQ(o.currency, QStringLiteral("USD"));
    EXPECT_EQ(o.paymentStatus, OrderPaymentStatus::unpaid);
    EXPECT_EQ(o.quickbooksStatus, QuickBooksStatus::notExported);
    EXPECT_EQ(o.status, OrderStatus::active);
    EXPECT_EQ(o.billToType, QStringLiteral("client"));
    EXPECT_FALSE(o.depositRequired || o.commissionEnabled || o.payments || o.lineItems || o.sqft);
    EXPECT_TRUE(o.invoices.empty());
    const Json out = o.toJson();
    EXPECT_EQ(out.size(), 61u);
    EXPECT_EQ(out["payment_status"], "unpaid");
    EXPECT_EQ(out["quickbooks_status"], "not_exported");
    EXPECT_EQ(out["invoices"], Json::array());
    EXPECT_TRUE(out["quote"].is_null() && out["payments"].is_null());
}

TEST(Order, ReadingRules) {
    EXPECT_EQ(order(R"(, "currency": null)").currency, QStringLiteral("USD"));
    EXPECT_EQ(order(R"(, "total": "1250.50")").total, 1250.5);
    EXPECT_EQ(order(R"(, "total": true)").total, 0.0);
    EXPECT_FALSE(order(R"(, "sqft": "big")").sqft);
    EXPECT_EQ(order(R"(, "sqft": 12)").sqft, 12.0);
    EXPECT_EQ(order(R"(, "created_by": 7.9)").createdBy, 7);
    EXPECT_EQ(order(R"(, "status": "on_hold")").status, OrderStatus::onHold);
    EXPECT_FALSE(order(R"(, "deposit_required": null)").depositRequired);

    const Order withQuote = order(R"(, "quote": {"id": "q"}, "payments": [{"id": "pay", "date": "01/02/2024",
        "recorded_at": "yesterday"}], "line_items": [{"a": 1}, {"b": 2}], "invoices": [{"id": "i", "company_id": "c",
        "invoice_number": "1", "issue_date": "2024-01-01", "due_date": "2024-01-31", "currency": "USD",
        "status": "draft", "created_at": "2024-01-01", "updated_at": "2024-01-01"}])");
    EXPECT_EQ(withQuote.quoteSummary->status, QStringLiteral("draft"));
    EXPECT_EQ(withQuote.quoteSummary->currency, QStringLiteral("USD"));
    EXPECT_EQ(withQuote.toJson()["quote"]["id"], "q");
    EXPECT_EQ(withQuote.payments->at(0).method, QStringLiteral("cash"));
    const Json payment = withQuote.toJson()["payments"][0];
    EXPECT_EQ(payment["date"], "01/02/2024");
    EXPECT_EQ(payment["recorded_at"], "yesterday");
    EXPECT_EQ(test::roundTrip(withQuote), withQuote);
    Order swapped = withQuote;
    std::swap(swapped.lineItems->at(0), swapped.lineItems->at(1));
    EXPECT_NE(swapped, withQuote);

    struct Case {
        const char* extra;
        const char* error;
    };
    const Case cases[] = {
        {R"(, "currency": 5)", "currency: expected text, found an integer"},
        {R"(, "created_by": "7")", "created_by: expected a number, found text"},
        {R"(, "status": "onHold")",
         "status: `onHold` is not one of the supported values: active, completed, "
         "cancelled, on_hold"},
        {R"(, "deposit_required": "yes")", "deposit_required: expected a boolean, found text"},
        {R"(, "payments": [{"id": "pay"}])", "payments[0].date: a value is required"},
        {R"(, "quickbooks_status": "Exported")",
         "quickbooks_status: `Exported` is not one of the supported values: "
         "not_exported, exported, needs_attention, disabled"},
    };
    for (const Case& c : cases) EXPECT_EQ(readError<Order>(orderJson(c.extra)), c.error) << c.extra;
    EXPECT_EQ(readError<Order>(R"({"id": "o", "company_id": "c"})"), "project_id: a value is required");
}

TEST(Order, DisplayNameAndColours) {
    EXPECT_EQ(order(R"(, "number": "SO-1", "name": "Kitchen", "project": {"id": "p", "company_id": "c1", "title": "Job"})").displayName(),
              QStringLiteral("SO-1"));
    EXPECT_EQ(order(R"(, "number": "", "name": "Kitchen")").displayName(), QString());
    EXPECT_EQ(order(R"(, "name": "Kitchen", "project": {"id": "p", "company_id": "c1", "title": "Job"})").displayName(),
              QStringLiteral("Kitchen"));
    EXPECT_EQ(order(R"(, "project": {"id": "p", "company_id": "c1", "title": "Job"})").displayName(), QStringLiteral("Job"));
    EXPECT_EQ(order(R"(, "project": {"id": "p", "company_id": "c1"})").displayName(), QStringLiteral("Order o1"));
    EXPECT_EQ(order().displayName(), QStringLiteral("Order o1"));

    EXPECT_EQ(orderPaymentStatusColorOf(QStringLiteral("partial")),
              orderPaymentStatusColor(OrderPaymentStatus::partial));
    EXPECT_FALSE(orderPaymentStatusColorOf(QStringLiteral("Partial")));
    EXPECT_FALSE(orderPaymentStatusColorOf(QStringLiteral("overdue")));
    EXPECT_EQ(enumLabelKey(OrderStatus::cancelled), "requisitionStatusCancelled");
    EXPECT_EQ(enumLabelKey(OrderStatus::onHold), "orderStatusOnHold");
}

Invoice invoiceOf(InvoiceStatus status, double total, double paid = 0, double balance = 0) {
    Invoice i;
    i.status = status;
    i.total = total;
    i.totalPaid = paid;
    i.balanceDueRaw = balance;
    return i;
}

TEST(OrderBilling, InvoicesCountAndPayments) {
    Order o = order(R"(, "total": 1000)");
    o.invoice = invoiceOf(InvoiceStatus::draft, 1);
    EXPECT_EQ(o.relatedInvoices().size(), 1u);
    o.invoices = {invoiceOf(InvoiceStatus::cancelled, 2), invoiceOf(InvoiceStatus::draft, 3),
                  invoiceOf(InvoiceStatus::paid, 4)};
    EXPECT_EQ(o.relatedInvoices().size(), 3u);
    const auto active = o.activeInvoices();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].total, 3);
    EXPECT_EQ(active[1].total, 4);

    struct Strategy {
        std::optional<QString> effective, plain;
        bool multi;
    };
    for (const Strategy& s : {Strategy{QStringLiteral("proportional"), QStringLiteral("last_invoice"), false},
                              Strategy{std::nullopt, QStringLiteral("last_invoice"), true},
                              Strategy{QString(), QStringLiteral("last_invoice"), false},
                              Strategy{std::nullopt, std::nullopt, false}}) {
        o.effectiveTaxAllocationStrategy = s.effective;
        o.taxAllocationStrategy = s.plain;
        EXPECT_EQ(o.isMultiInvoiceBilling(), s.multi);
    }

    o.effectiveTaxAllocationStrategy = QStringLiteral("last_invoice");
    o.invoices = {invoiceOf(InvoiceStatus::cancelled, 500)};
    EXPECT_TRUE(o.canCreateInvoice());
    o.invoices = {invoiceOf(InvoiceStatus::draft, 0)};
    EXPECT_FALSE(o.canCreateInvoice());

    o.effectiveTaxAllocationStrategy = QStringLiteral("proportional");
    o.invoices = {invoiceOf(InvoiceStatus::draft, 400), invoiceOf(InvoiceStatus::sent, 599.99)};
    EXPECT_FALSE(o.canCreateInvoice());
    o.invoices[1].total = 599.98;
    EXPECT_TRUE(o.canCreateInvoice());
    Order empty = order(R"(, "total": 0)");
    EXPECT_FALSE(empty.canCreateInvoice());

    o.invoices = {invoiceOf(InvoiceStatus::paid, 300), invoiceOf(InvoiceStatus::sent, 500)};
    EXPECT_EQ(o.unpaidInvoiceForPayment()->total, 500);
    o.invoices = {invoiceOf(InvoiceStatus::partiallyPaid, 100, 99.99, 0.01)};
    EXPECT_FALSE(o.unpaidInvoiceForPayment());
    o.invoices = {invoiceOf(InvoiceStatus::sent, 100, 100, 0), invoiceOf(InvoiceStatus::sent, 50, 10, 40)};
    EXPECT_EQ(o.unpaidInvoiceForPayment()->total, 50);
}

TEST(OrderStats, FiguresOfTheOrderList) {
    const auto empty = OrderStats::fromJson(Json::object());
    EXPECT_EQ(empty, OrderStats{});
    EXPECT_TRUE(empty.toJson()["this_month"].is_null());
    const auto s = OrderStats::fromJson(parse(R"({"unpaid_amount": "1250.50", "total_orders": 12.0,
        "this_month": {}})"));
    EXPECT_EQ(s.unpaidAmount, 1250.5);
    EXPECT_EQ(s.totalOrders, 12);
    EXPECT_EQ(s.thisMonth, OrderMonthStats{});
    EXPECT_EQ(OrderStats::fromJson(parse(R"({"unpaid_amount": "lots"})")).unpaidAmount, 0.0);
    EXPECT_EQ(readError<OrderStats>(R"({"total_orders": "12"})"),
              "total_orders: expected a number, found text");
    EXPECT_EQ(test::roundTrip(s), s);
}

TEST(PricingSettings, DefaultsAndLenientMoney) {
    const auto s = PricingSettings::fromJson(parse(R"({"id": "s", "company_id": "c"})"));
    EXPECT_EQ(s.defaultUnit, QStringLiteral("inches"));
    EXPECT_EQ(s.currencyCode, QStringLiteral("USD"));
    EXPECT_EQ(s.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(s.quoteExpirationDays, 30);
    EXPECT_EQ(s.roundPricesTo, 0.01);
    EXPECT_EQ(s.depositWorkflowMode, QStringLiteral("flexible"));
    EXPECT_TRUE(s.paymentTermsOptions.isEmpty());
    EXPECT_EQ(s.toJson()["measurement_unit"], "inches");
    EXPECT_EQ(s.toJson()["currency"], "USD");
    EXPECT_EQ(s.toJson().size(), 26u);

    auto with = [](const char* extra) {
        return PricingSettings::fromJson(
            Json::parse(std::string(R"({"id": "s", "company_id": "c")") + extra + "}"));
    };
    EXPECT_EQ(with(R"(, "quote_expiration_days": 0)").quoteExpirationDays, 0);
    EXPECT_EQ(with(R"(, "quote_expiration_days": 14.7)").quoteExpirationDays, 14);
    EXPECT_EQ(with(R"(, "round_prices_to": "abc")").roundPricesTo, 0.0);
    EXPECT_EQ(with(R"(, "round_prices_to": null)").roundPricesTo, 0.01);
    EXPECT_TRUE(with(R"(, "payment_terms_options": "net30")").paymentTermsOptions.isEmpty());
    EXPECT_EQ(with(R"(, "payment_terms_options": ["net", 30, null])").paymentTermsOptions,
              (QStringList{"net", "30", "null"}));
    EXPECT_EQ(with(R"(, "default_deposit_percentage": 25)").defaultDepositPercentage, 25.0);
    EXPECT_FALSE(with(R"(, "default_deposit_percentage": "some")").defaultDepositPercentage);
    EXPECT_EQ(readError<PricingSettings>(R"({"id": "s", "company_id": "c", "quote_expiration_days": "30"})"),
              "quote_expiration_days: expected a number, found text");
    const auto options = with(R"(, "payment_terms_options": ["a", "b"])");
    PricingSettings swapped = options;
    swapped.paymentTermsOptions = {QStringLiteral("b"), QStringLiteral("a")};
    EXPECT_NE(swapped, options);
    EXPECT_EQ(test::roundTrip(options), options);
}

}  // namespace
}  // namespace hm

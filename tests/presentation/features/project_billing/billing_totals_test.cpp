#include "presentation/features/project_billing/billing_totals.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

Payment keptPayment(double amount, PaymentStatus status, std::optional<double> refunded = {}) {
    Payment payment;
    payment.amount = amount;
    payment.status = status;
    payment.refundedAmount = refunded;
    return payment;
}

Invoice billedInvoice(double total, std::optional<QString> orderId = {},
                      std::optional<double> orderTotal = {}, InvoiceStatus status = InvoiceStatus::sent) {
    Invoice invoice;
    invoice.total = total;
    invoice.orderId = std::move(orderId);
    invoice.parentOrderTotal = orderTotal;
    invoice.status = status;
    return invoice;
}

Order billedOrder(double total, OrderStatus status = OrderStatus::active) {
    Order order;
    order.total = total;
    order.status = status;
    return order;
}

TEST(BillingTotalsTest, PaidAndBilled) {
    const QString o1 = QStringLiteral("o1");
    struct Case {
        const char* name;
        QList<Payment> payments;
        QList<Invoice> invoices;
        QList<Order> orders;
        double paid;
        double billed;
    };
    const Case cases[] = {
        {"an order alone bills its total", {}, {}, {billedOrder(1000)}, 0, 1000},
        {"a completed payment counts",
         {keptPayment(1000, PaymentStatus::completed)},
         {},
         {billedOrder(1000)},
         1000,
         1000},
        {"cancelled orders bill nothing",
         {},
         {},
         {billedOrder(1000), billedOrder(400, OrderStatus::cancelled)},
         0,
         1000},
        {"progress invoices bill the whole order",
         {},
         {billedInvoice(300, o1, 1000), billedInvoice(200, o1, 1000)},
         {billedOrder(5000)},
         0,
         1000},
        {"invoices without the order total bill their sum",
         {},
         {billedInvoice(300, o1), billedInvoice(200, o1)},
         {},
         0,
         500},
        {"an invoice without an order adds its total",
         {},
         {billedInvoice(300, o1, 1000), billedInvoice(120)},
         {},
         0,
         1120},
        {"drafts bill like sent invoices", {}, {billedInvoice(80, {}, {}, InvoiceStatus::draft)}, {}, 0, 80},
        {"all invoices cancelled: the orders bill again",
         {},
         {billedInvoice(300, o1, {}, InvoiceStatus::cancelled)},
         {billedOrder(700)},
         0,
         700},
        {"pending, failed and refunded payments count nothing",
         {keptPayment(10, PaymentStatus::pending), keptPayment(20, PaymentStatus::failed),
          keptPayment(30, PaymentStatus::refunded)},
         {},
         {billedOrder(100)},
         0,
         100},
        {"a partly refunded payment counts what was kept",
         {keptPayment(100, PaymentStatus::partiallyRefunded, 40)},
         {},
         {billedOrder(100)},
         60,
         100},
        {"a partly refunded payment without its refund counts in full",
         {keptPayment(100, PaymentStatus::partiallyRefunded)},
         {},
         {billedOrder(100)},
         100,
         100},
        {"estimates never bill; a payment above it is credit",
         {keptPayment(50, PaymentStatus::completed)},
         {},
         {},
         50,
         0},
    };
    for (const Case& c : cases) {
        const BillingTotals totals = BillingTotals::of(c.payments, c.invoices, c.orders);
        EXPECT_DOUBLE_EQ(totals.paid, c.paid) << c.name;
        EXPECT_DOUBLE_EQ(totals.billed, c.billed) << c.name;
    }
}

}  // namespace
}  // namespace hm

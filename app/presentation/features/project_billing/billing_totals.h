#pragma once

#include <QList>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"

namespace hm {

// The figures of a job's totals strip.
struct BillingTotals {
    double paid = 0;    // completed payments, and partially refunded ones less their refund
    double billed = 0;  // the active invoices, else the orders that are not cancelled; never estimates
    double difference() const { return billed - paid; }

    static BillingTotals of(const QList<Payment>& payments, const QList<Invoice>& invoices,
                            const QList<Order>& orders);
};

// What a list of invoices bills: invoices without an order at their totals; an order's invoices at their
// sum, or at the order's total as soon as one of them carries it (progress invoices bill the whole order).
double billedFromInvoices(const QList<Invoice>& invoices);

}  // namespace hm

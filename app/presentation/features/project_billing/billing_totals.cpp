#include "presentation/features/project_billing/billing_totals.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace hm {

double billedFromInvoices(const QList<Invoice>& invoices) {
    double sum = 0;
    QStringList orderIds;
    QHash<QString, double> invoicedByOrder;
    QHash<QString, double> capByOrder;
    for (const Invoice& invoice : invoices) {
        if (!invoice.orderId) {
            sum += invoice.total;
            continue;
        }
        const QString& orderId = *invoice.orderId;
        if (!invoicedByOrder.contains(orderId)) orderIds << orderId;
        invoicedByOrder[orderId] += invoice.total;
        if (invoice.parentOrderTotal && *invoice.parentOrderTotal > 0)
            capByOrder[orderId] = std::max(capByOrder.value(orderId, 0.0), *invoice.parentOrderTotal);
    }
    for (const QString& orderId : orderIds)
        sum += std::max(invoicedByOrder.value(orderId), capByOrder.value(orderId, 0.0));
    return sum;
}

BillingTotals BillingTotals::of(const QList<Payment>& payments, const QList<Invoice>& invoices,
                                const QList<Order>& orders) {
    BillingTotals totals;
    for (const Payment& payment : payments) {
        // A partial refund leaves the rest of the payment with the company.
        if (payment.status == PaymentStatus::completed || payment.status == PaymentStatus::partiallyRefunded)
            totals.paid += payment.keptAmount();
    }
    QList<Invoice> active;
    for (const Invoice& invoice : invoices) {
        if (invoice.status != InvoiceStatus::cancelled) active << invoice;
    }
    if (!active.isEmpty()) {
        totals.billed = billedFromInvoices(active);
    } else {
        for (const Order& order : orders) {
            if (order.status != OrderStatus::cancelled) totals.billed += order.total;
        }
    }
    return totals;
}

}  // namespace hm

// How an order is invoiced and which invoice a payment goes to.
#include "data/models/quotes/order.h"

namespace hm {

std::vector<Invoice> Order::relatedInvoices() const {
    if (!invoices.empty()) return invoices;
    if (invoice) return {*invoice};
    return {};
}

std::vector<Invoice> Order::activeInvoices() const {
    std::vector<Invoice> active;
    for (const Invoice& i : relatedInvoices())
        if (i.status != InvoiceStatus::cancelled) active.push_back(i);
    return active;
}

bool Order::isMultiInvoiceBilling() const {
    const auto& strategy =
        effectiveTaxAllocationStrategy ? effectiveTaxAllocationStrategy : taxAllocationStrategy;
    return strategy == QLatin1String("last_invoice");
}

bool Order::canCreateInvoice() const {
    const std::vector<Invoice> active = activeInvoices();
    if (isMultiInvoiceBilling()) return active.empty();
    double invoiced = 0;
    for (const Invoice& i : active) invoiced += i.total;
    return invoiced < total - 0.01;
}

std::optional<Invoice> Order::unpaidInvoiceForPayment() const {
    for (const Invoice& i : activeInvoices()) {
        if (i.status == InvoiceStatus::paid) continue;
        if (i.balanceDue() > 0.01) return i;
    }
    return std::nullopt;
}

}  // namespace hm

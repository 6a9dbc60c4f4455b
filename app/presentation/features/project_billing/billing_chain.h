#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

namespace hm {

// What one node of a job's money tree stands for.
enum class BillingNodeKind {
    quote,
    order,
    invoice,
    payment,
    quoteSlot,
    orderSlot,
    invoiceSlot,
    paymentSlot,
    warning
};

// One node of the tree. Document nodes point into the job's lists by position; placeholders say what comes
// next and what their action does; a warning names an open invoice of an earlier, superseded estimate.
struct BillingNode {
    BillingNodeKind kind = BillingNodeKind::quote;
    QString key;     // unique in the tree: the card keeps its folding and "show all" choices by it
    QString id;      // the document's id (its reconciliation row is found by it); a text of its own otherwise
    int index = -1;  // the document's position in its list; for a warning, the open invoice's
    std::vector<BillingNode> children;
    bool capChildren = false;  // invoices: at most five payments until the user asks for all
    bool isSlot = false;       // placeholders and warnings: never folded, listed last, never capped

    // Placeholders: whether their action may run now, and what it is for.
    bool active = false;
    QString orderId;                    // invoice placeholder of an order: the invoice is made for it
    QString invoiceId;                  // payment placeholder of an invoice
    std::optional<double> outstanding;  // the invoice's amount due, proposed as the payment

    // Warnings: positions of the order the open invoice belongs to and of the order that shows it.
    int supersededOrderIndex = -1;
    int currentOrderIndex = -1;

    bool isDocument() const { return !isSlot; }
};

// The job's four document lists, in the order their holders deliver them.
struct BillingDocuments {
    QList<Quote> quotes;
    QList<Order> orders;
    QList<Invoice> invoices;
    QList<Payment> payments;
};

// Every money document of a job at most once, as estimates with their orders, orders with their invoices and
// invoices with their payments; what is linked to nothing known stands at the top after them. Never empty:
// a job without documents gets the "create estimate" placeholder chain.
struct BillingChain {
    std::vector<BillingNode> roots;

    static BillingChain build(const BillingDocuments& documents);
};

// Accepted first, then sent, then drafts, then the rest; within a rank the higher number first, numbers
// compared as plain text.
bool billingQuotePrecedes(const Quote& a, const Quote& b);

}  // namespace hm

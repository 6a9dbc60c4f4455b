#include "presentation/features/project_billing/billing_chain.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>

namespace hm {

namespace {

// Less than this still owed counts as paid.
constexpr double kBillingOpenThreshold = 0.005;

int billingQuoteRank(QuoteStatus status) {
    switch (status) {
        case QuoteStatus::accepted:
            return 0;
        case QuoteStatus::sent:
            return 1;
        case QuoteStatus::draft:
            return 2;
        default:
            return 3;
    }
}

BillingNode billingSlot(BillingNodeKind kind, const QString& key, bool active) {
    BillingNode node;
    node.kind = kind;
    node.key = key;
    node.id = key;
    node.isSlot = true;
    node.active = active;
    return node;
}

struct MissingChainStep {
    int fromStep = 1;
    QString suffix;
    std::optional<int> activeStep;
    QString orderId;
    QString invoiceId;
    std::optional<double> outstanding;
};

// Steps 3 down to `fromStep`, each holding the one made before it: order > invoice > payment.
std::vector<BillingNode> billingMissingChain(const MissingChainStep& step) {
    std::optional<BillingNode> below;
    for (int number = 3; number >= step.fromStep; --number) {
        const bool active = step.activeStep == number;
        BillingNode node;
        if (number == 3) {
            node = billingSlot(BillingNodeKind::paymentSlot, QStringLiteral("slot:payment:") + step.suffix,
                               active);
            node.invoiceId = step.invoiceId;
            node.outstanding = step.outstanding;
        } else if (number == 2) {
            node = billingSlot(BillingNodeKind::invoiceSlot, QStringLiteral("slot:invoice:") + step.suffix,
                               active);
            node.orderId = step.orderId;
        } else {
            node =
                billingSlot(BillingNodeKind::orderSlot, QStringLiteral("slot:order:") + step.suffix, false);
        }
        if (below) node.children.push_back(std::move(*below));
        below = std::move(node);
    }
    std::vector<BillingNode> chain;
    if (below) chain.push_back(std::move(*below));
    return chain;
}

class BillingChainBuilder {
public:
    explicit BillingChainBuilder(const BillingDocuments& documents) : docs_(documents) {
        for (int i = 0; i < docs_.quotes.size(); ++i) quoteById_.insert(docs_.quotes[i].id, i);
    }

    BillingChain build() {
        BillingChain chain;
        QList<int> order;
        for (int i = 0; i < docs_.quotes.size(); ++i) {
            // A later quote with the same id replaces an earlier one.
            if (quoteById_.value(docs_.quotes[i].id) == i) order << i;
        }
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return billingQuotePrecedes(docs_.quotes[a], docs_.quotes[b]);
        });
        for (int index : order) chain.roots.push_back(quoteNode(index));
        for (int i = 0; i < docs_.orders.size(); ++i) {
            if (usedOrders_.contains(docs_.orders[i].id)) continue;
            usedOrders_.insert(docs_.orders[i].id);
            chain.roots.push_back(orderNode(i, invoicesFor(i, std::nullopt)));
        }
        for (int i = 0; i < docs_.invoices.size(); ++i) {
            if (usedInvoices_.contains(docs_.invoices[i].id)) continue;
            usedInvoices_.insert(docs_.invoices[i].id);
            const QString id = docs_.invoices[i].id;
            chain.roots.push_back(
                invoiceNode(i, paymentsFor([&id](const Payment& p) { return billingBelongsTo(p, id); })));
        }
        for (int i = 0; i < docs_.payments.size(); ++i) {
            if (usedPayments_.contains(docs_.payments[i].id)) continue;
            usedPayments_.insert(docs_.payments[i].id);
            chain.roots.push_back(paymentNode(i));
        }
        if (chain.roots.empty()) {
            BillingNode slot = billingSlot(BillingNodeKind::quoteSlot, QStringLiteral("slot:quote"), true);
            slot.children =
                billingMissingChain({1, QStringLiteral("new"), std::nullopt, {}, {}, std::nullopt});
            chain.roots.push_back(std::move(slot));
        }
        return chain;
    }

private:
    static bool billingBelongsTo(const Payment& payment, const QString& invoiceId) {
        return payment.invoiceId == invoiceId || payment.appliedToInvoiceId == invoiceId;
    }
    static bool billingIsDepositOf(const Payment& payment, const QString& quoteId) {
        return payment.quoteId == quoteId && !payment.invoiceId && !payment.appliedToInvoiceId;
    }

    BillingNode quoteNode(int index) {
        const Quote& quote = docs_.quotes[index];
        BillingNode node;
        node.kind = BillingNodeKind::quote;
        node.key = QStringLiteral("quote:") + quote.id;
        node.id = quote.id;
        node.index = index;
        node.children = ordersFor(index);
        for (BillingNode& payment :
             paymentsFor([&quote](const Payment& p) { return billingIsDepositOf(p, quote.id); }))
            node.children.push_back(std::move(payment));
        return node;
    }

    std::vector<BillingNode> ordersFor(int quoteIndex) {
        const Quote& quote = docs_.quotes[quoteIndex];
        QList<int> mine;
        for (int i = 0; i < docs_.orders.size(); ++i) {
            const Order& order = docs_.orders[i];
            if (!usedOrders_.contains(order.id) && order.quoteId == quote.id) {
                usedOrders_.insert(order.id);
                mine << i;
            }
        }
        std::vector<BillingNode> nodes;
        if (mine.isEmpty()) {
            if (quote.status == QuoteStatus::superseded || quote.status == QuoteStatus::rejected ||
                quote.status == QuoteStatus::expired)
                return nodes;
            const bool accepted = quote.status == QuoteStatus::accepted;
            return billingMissingChain(
                {2, quote.id, accepted ? std::optional<int>(2) : std::nullopt, {}, {}, std::nullopt});
        }
        for (int index : mine) nodes.push_back(orderNode(index, invoicesFor(index, quote.id)));
        return nodes;
    }

    std::vector<BillingNode> invoicesFor(int orderIndex, const std::optional<QString>& depositQuoteId) {
        const Order& order = docs_.orders[orderIndex];
        std::vector<BillingNode> nodes = warningsFor(orderIndex);
        QList<int> mine;
        for (int i = 0; i < docs_.invoices.size(); ++i) {
            const Invoice& invoice = docs_.invoices[i];
            if (!usedInvoices_.contains(invoice.id) && invoice.orderId == order.id) {
                usedInvoices_.insert(invoice.id);
                mine << i;
            }
        }
        if (mine.isEmpty()) {
            if (order.status == OrderStatus::cancelled) return {};
            for (BillingNode& slot : billingMissingChain({2, order.id, 2, order.id, {}, std::nullopt}))
                nodes.push_back(std::move(slot));
            return nodes;
        }
        for (int index : mine) {
            const QString id = docs_.invoices[index].id;
            nodes.push_back(invoiceNode(index, paymentsFor([&id, &depositQuoteId](const Payment& p) {
                                            return billingBelongsTo(p, id) ||
                                                   (depositQuoteId && billingIsDepositOf(p, *depositQuoteId));
                                        })));
        }
        return nodes;
    }

    std::vector<BillingNode> paymentsFor(const std::function<bool(const Payment&)>& test) {
        QList<int> mine;
        for (int i = 0; i < docs_.payments.size(); ++i) {
            const Payment& payment = docs_.payments[i];
            if (!usedPayments_.contains(payment.id) && test(payment)) mine << i;
        }
        std::stable_sort(mine.begin(), mine.end(), [this](int a, int b) {
            return docs_.payments[b].paymentDate.microsecondsSinceEpoch() <
                   docs_.payments[a].paymentDate.microsecondsSinceEpoch();
        });
        std::vector<BillingNode> nodes;
        for (int index : mine) {
            usedPayments_.insert(docs_.payments[index].id);
            nodes.push_back(paymentNode(index));
        }
        return nodes;
    }

    BillingNode orderNode(int index, std::vector<BillingNode> children) const {
        BillingNode node;
        node.kind = BillingNodeKind::order;
        node.key = QStringLiteral("order:") + docs_.orders[index].id;
        node.id = docs_.orders[index].id;
        node.index = index;
        node.children = std::move(children);
        return node;
    }

    BillingNode invoiceNode(int index, std::vector<BillingNode> payments) const {
        const Invoice& invoice = docs_.invoices[index];
        BillingNode node;
        node.kind = BillingNodeKind::invoice;
        node.key = QStringLiteral("invoice:") + invoice.id;
        node.id = invoice.id;
        node.index = index;
        node.capChildren = true;
        node.children = std::move(payments);
        // Whatever the invoice's status: money still owed can be recorded against it.
        const double due = invoice.balanceDue();
        if (due > kBillingOpenThreshold) {
            for (BillingNode& slot : billingMissingChain({3, invoice.id, 3, {}, invoice.id, due}))
                node.children.push_back(std::move(slot));
        }
        return node;
    }

    BillingNode paymentNode(int index) const {
        BillingNode node;
        node.kind = BillingNodeKind::payment;
        node.key = QStringLiteral("payment:") + docs_.payments[index].id;
        node.id = docs_.payments[index].id;
        node.index = index;
        return node;
    }

    // Open invoices of orders whose estimate was superseded, directly or through others, by this order's
    // accepted estimate.
    std::vector<BillingNode> warningsFor(int orderIndex) const {
        const Order& current = docs_.orders[orderIndex];
        std::vector<BillingNode> nodes;
        if (!current.quoteId || !quoteById_.contains(*current.quoteId)) return nodes;
        const Quote& accepted = docs_.quotes[quoteById_.value(*current.quoteId)];
        if (accepted.status != QuoteStatus::accepted) return nodes;
        QSet<QString> predecessors;
        QList<QString> stack{accepted.id};
        while (!stack.isEmpty()) {
            const QString id = stack.takeLast();
            for (const Quote& quote : docs_.quotes) {
                if (quote.supersededById == id && !predecessors.contains(quote.id)) {
                    predecessors.insert(quote.id);
                    stack << quote.id;
                }
            }
        }
        if (predecessors.isEmpty()) return nodes;
        QHash<QString, int> earlierOrders;
        for (int i = 0; i < docs_.orders.size(); ++i) {
            const Order& order = docs_.orders[i];
            if (order.quoteId && predecessors.contains(*order.quoteId)) earlierOrders.insert(order.id, i);
        }
        for (int i = 0; i < docs_.invoices.size(); ++i) {
            const Invoice& invoice = docs_.invoices[i];
            if (invoice.status == InvoiceStatus::paid || invoice.status == InvoiceStatus::cancelled) continue;
            if (invoice.balanceDue() <= kBillingOpenThreshold) continue;
            if (!invoice.orderId || !earlierOrders.contains(*invoice.orderId)) continue;
            BillingNode node;
            node.kind = BillingNodeKind::warning;
            node.key = QStringLiteral("superseded-invoice-warning:") + current.id + u':' + invoice.id;
            node.id = QStringLiteral("superseded-invoice-warning:") + invoice.id;
            node.index = i;
            node.isSlot = true;
            node.supersededOrderIndex = earlierOrders.value(*invoice.orderId);
            node.currentOrderIndex = orderIndex;
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    const BillingDocuments& docs_;
    QHash<QString, int> quoteById_;
    QSet<QString> usedOrders_;
    QSet<QString> usedInvoices_;
    QSet<QString> usedPayments_;
};

}  // namespace

bool billingQuotePrecedes(const Quote& a, const Quote& b) {
    const int rankA = billingQuoteRank(a.status);
    const int rankB = billingQuoteRank(b.status);
    if (rankA != rankB) return rankA < rankB;
    return a.number.value_or(QString()) > b.number.value_or(QString());
}

BillingChain BillingChain::build(const BillingDocuments& documents) {
    return BillingChainBuilder(documents).build();
}

}  // namespace hm

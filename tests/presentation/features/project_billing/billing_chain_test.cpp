#include "presentation/features/project_billing/billing_chain.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <functional>

namespace hm {
namespace {

Quote chainQuote(const char* id, QuoteStatus status, std::optional<QString> number = {},
                 std::optional<QString> supersededBy = {}) {
    Quote quote;
    quote.id = QString::fromUtf8(id);
    quote.status = status;
    quote.number = std::move(number);
    quote.supersededById = std::move(supersededBy);
    return quote;
}

Order chainOrder(const char* id, std::optional<QString> quoteId, OrderStatus status = OrderStatus::active) {
    Order order;
    order.id = QString::fromUtf8(id);
    order.quoteId = std::move(quoteId);
    order.status = status;
    return order;
}

Invoice chainInvoice(const char* id, std::optional<QString> orderId, double due,
                     InvoiceStatus status = InvoiceStatus::sent) {
    Invoice invoice;
    invoice.id = QString::fromUtf8(id);
    invoice.orderId = std::move(orderId);
    invoice.total = due;
    invoice.balanceDueRaw = due;
    invoice.status = status;
    return invoice;
}

Payment chainPayment(const char* id, int day, std::optional<QString> invoiceId = {},
                     std::optional<QString> quoteId = {}) {
    Payment payment;
    payment.id = QString::fromUtf8(id);
    payment.invoiceId = std::move(invoiceId);
    payment.quoteId = std::move(quoteId);
    payment.paymentDate =
        DateTime::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(10, 0), QTimeZone::utc()));
    return payment;
}

// The tree as indented keys, one line per node, so a whole shape reads as one expectation.
QStringList chainShape(const BillingChain& chain) {
    QStringList lines;
    std::function<void(const BillingNode&, int)> walk = [&](const BillingNode& node, int depth) {
        QString line = QString(depth * 2, u' ') + node.key;
        if (node.isSlot && node.kind != BillingNodeKind::warning) line += node.active ? " +" : " -";
        lines << line;
        for (const BillingNode& child : node.children) walk(child, depth + 1);
    };
    for (const BillingNode& root : chain.roots) walk(root, 0);
    return lines;
}

const BillingNode* findBillingNode(const std::vector<BillingNode>& nodes, const QString& key) {
    for (const BillingNode& node : nodes) {
        if (node.key == key) return &node;
        if (const BillingNode* found = findBillingNode(node.children, key)) return found;
    }
    return nullptr;
}

TEST(BillingChainTest, ShapesOfTheTree) {
    struct Case {
        const char* name;
        BillingDocuments documents;
        QStringList shape;
    };
    const QString q1 = QStringLiteral("q1");
    const QString o1 = QStringLiteral("o1");
    const Case cases[] = {
        {"a job without documents offers the estimate, then the rest inactive",
         {},
         {"slot:quote +", "  slot:order:new -", "    slot:invoice:new -", "      slot:payment:new -"}},
        {"an accepted estimate without orders may be invoiced at once",
         {{chainQuote("q1", QuoteStatus::accepted)}, {}, {}, {}},
         {"quote:q1", "  slot:invoice:q1 +", "    slot:payment:q1 -"}},
        {"a sent estimate waits for acceptance",
         {{chainQuote("q1", QuoteStatus::sent)}, {}, {}, {}},
         {"quote:q1", "  slot:invoice:q1 -", "    slot:payment:q1 -"}},
        {"a superseded, rejected or expired estimate shows no next step",
         {{chainQuote("q1", QuoteStatus::superseded), chainQuote("q2", QuoteStatus::rejected),
           chainQuote("q3", QuoteStatus::expired)},
          {},
          {},
          {}},
         {"quote:q1", "quote:q2", "quote:q3"}},
        {"an order without invoices offers its invoice",
         {{chainQuote("q1", QuoteStatus::accepted)}, {chainOrder("o1", q1)}, {}, {}},
         {"quote:q1", "  order:o1", "    slot:invoice:o1 +", "      slot:payment:o1 -"}},
        {"a cancelled order without invoices has nothing under it",
         {{chainQuote("q1", QuoteStatus::accepted)}, {chainOrder("o1", q1, OrderStatus::cancelled)}, {}, {}},
         {"quote:q1", "  order:o1"}},
        {"a deposit goes to the first invoice of the estimate's order, payments newest first",
         {{chainQuote("q1", QuoteStatus::accepted)},
          {chainOrder("o1", q1)},
          {chainInvoice("i1", o1, 0), chainInvoice("i2", o1, 0)},
          {chainPayment("p1", 1, {}, q1), chainPayment("p2", 5, QStringLiteral("i1"))}},
         {"quote:q1", "  order:o1", "    invoice:i1", "      payment:p2", "      payment:p1",
          "    invoice:i2"}},
        {"a deposit of an estimate whose order has no invoice stays under the estimate after the order",
         {{chainQuote("q1", QuoteStatus::accepted)},
          {chainOrder("o1", q1)},
          {},
          {chainPayment("p1", 1, {}, q1)}},
         {"quote:q1", "  order:o1", "    slot:invoice:o1 +", "      slot:payment:o1 -", "  payment:p1"}},
        {"documents linked to nothing known stand at the top after the estimates",
         {{chainQuote("q1", QuoteStatus::draft)},
          {chainOrder("o9", QStringLiteral("gone"), OrderStatus::cancelled)},
          {chainInvoice("i9", QStringLiteral("gone"), 0)},
          {chainPayment("p9", 1, QStringLiteral("missing"))}},
         {"quote:q1", "  slot:invoice:q1 -", "    slot:payment:q1 -", "order:o9", "invoice:i9",
          "payment:p9"}},
        {"an open invoice of a superseded estimate is warned about under the new order",
         {{chainQuote("qA", QuoteStatus::superseded, {}, QStringLiteral("qB")),
           chainQuote("qB", QuoteStatus::superseded, {}, QStringLiteral("qC")),
           chainQuote("qC", QuoteStatus::accepted)},
          {chainOrder("oA", QStringLiteral("qA")), chainOrder("oC", QStringLiteral("qC"))},
          {chainInvoice("iA", QStringLiteral("oA"), 0.5, InvoiceStatus::partiallyPaid)},
          {}},
         {"quote:qC", "  order:oC", "    superseded-invoice-warning:oC:iA", "    slot:invoice:oC +",
          "      slot:payment:oC -", "quote:qA", "  order:oA", "    invoice:iA", "      slot:payment:iA +",
          "quote:qB"}},
        {"a cancelled order drops its warnings too",
         {{chainQuote("qA", QuoteStatus::superseded, {}, QStringLiteral("qC")),
           chainQuote("qC", QuoteStatus::accepted)},
          {chainOrder("oC", QStringLiteral("qC"), OrderStatus::cancelled),
           chainOrder("oA", QStringLiteral("qA"))},
          {chainInvoice("iA", QStringLiteral("oA"), 100)},
          {}},
         {"quote:qC", "  order:oC", "quote:qA", "  order:oA", "    invoice:iA", "      slot:payment:iA +"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chainShape(BillingChain::build(c.documents)), c.shape) << c.name;
    }
}

TEST(BillingChainTest, EstimatesOrderByStatusThenNumberAsText) {
    const BillingDocuments documents{
        {chainQuote("a", QuoteStatus::sent, QStringLiteral("Q-0011")),
         chainQuote("b", QuoteStatus::accepted, QStringLiteral("Q-0009")),
         chainQuote("c", QuoteStatus::accepted, QStringLiteral("Q-0010")),
         chainQuote("d", QuoteStatus::draft, QStringLiteral("10")),
         chainQuote("e", QuoteStatus::draft, QStringLiteral("9")), chainQuote("f", QuoteStatus::rejected)},
        {},
        {},
        {}};
    QStringList keys;
    for (const BillingNode& root : BillingChain::build(documents).roots) keys << root.key;
    EXPECT_EQ(keys, (QStringList{"quote:c", "quote:b", "quote:a", "quote:e", "quote:d", "quote:f"}))
        << "numbers compare as text: 9 before 10, Q-0010 before Q-0009";
}

TEST(BillingChainTest, PaymentPlaceholderCarriesTheAmountStillDue) {
    for (const double due : {0.005, 0.006, 250.0}) {
        const BillingDocuments documents{{}, {}, {chainInvoice("i1", {}, due, InvoiceStatus::paid)}, {}};
        const BillingChain chain = BillingChain::build(documents);
        const BillingNode* slot = findBillingNode(chain.roots, QStringLiteral("slot:payment:i1"));
        if (due <= 0.005) {
            EXPECT_EQ(slot, nullptr) << due;
            continue;
        }
        ASSERT_NE(slot, nullptr) << due;
        EXPECT_TRUE(slot->active);
        EXPECT_EQ(slot->invoiceId, QStringLiteral("i1"));
        EXPECT_EQ(slot->outstanding, due);
    }
}

TEST(BillingChainTest, NodesCarryTheirListPositionsAndFlags) {
    const BillingDocuments documents{{chainQuote("q1", QuoteStatus::accepted)},
                                     {chainOrder("o1", QStringLiteral("q1"))},
                                     {chainInvoice("i1", QStringLiteral("o1"), 0)},
                                     {chainPayment("p1", 2, QStringLiteral("i1"))}};
    const BillingChain chain = BillingChain::build(documents);
    const BillingNode* invoice = findBillingNode(chain.roots, QStringLiteral("invoice:i1"));
    ASSERT_NE(invoice, nullptr);
    EXPECT_TRUE(invoice->capChildren);
    EXPECT_FALSE(invoice->isSlot);
    EXPECT_EQ(invoice->id, QStringLiteral("i1"));
    const BillingNode* orderSlot =
        findBillingNode(BillingChain::build({}).roots, QStringLiteral("slot:invoice:new"));
    ASSERT_NE(orderSlot, nullptr);
    EXPECT_TRUE(orderSlot->isSlot);
    EXPECT_EQ(orderSlot->id, orderSlot->key);
    const BillingNode* invoiceSlot = findBillingNode(
        BillingChain::build({{}, {chainOrder("o2", {})}, {}, {}}).roots, QStringLiteral("slot:invoice:o2"));
    ASSERT_NE(invoiceSlot, nullptr);
    EXPECT_EQ(invoiceSlot->orderId, QStringLiteral("o2")) << "the invoice is made for that order";
}

}  // namespace
}  // namespace hm

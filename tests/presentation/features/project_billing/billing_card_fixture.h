#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "data/state/billing/billing_fixture.h"

namespace hm::test {

// A job's money documents as the backend sends them, for the billing card's tests and pictures.
inline QJsonObject billingQuote(const QString& id, const QString& number, const QString& status, double total,
                                const QJsonObject& extra = {}) {
    QJsonObject object{{"id", id},
                       {"company_id", "co1"},
                       {"project_id", "23"},
                       {"number", number},
                       {"status", status},
                       {"total", total},
                       {"name", "Built-in desk"},
                       {"created_at", "2026-03-01T12:00:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

inline QJsonObject billingOrder(const QString& id, const QString& quoteId, double total,
                                const QString& paymentStatus = QStringLiteral("partial")) {
    return QJsonObject{{"id", id},
                       {"company_id", "co1"},
                       {"project_id", "23"},
                       {"quote_id", quoteId},
                       {"number", "O-" + id},
                       {"total", total},
                       {"status", "active"},
                       {"payment_status", paymentStatus}};
}

inline QJsonObject billingPayment(const QString& id, double amount, const QString& date,
                                  const QJsonObject& extra = {}) {
    QJsonObject object = paymentJson(id, amount);
    object.insert("project_id", "23");
    object.insert("payment_date", date);
    object.insert("payment_method", "Check");
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

inline QJsonObject billingJob() {
    return record("23", {{"title", "Home office built-in desk"},
                         {"client_id", "27"},
                         {"client", record("27", {{"name", "Dana Whitfield"}})}});
}

// An accepted estimate with its order, a partly paid invoice and a deposit; an earlier estimate it superseded
// with an order whose invoice is still open; a draft; and a payment linked to nothing known.
struct BillingScenario {
    QJsonArray quotes{
        billingQuote("q2", "Q-2302", "accepted", 4800),
        billingQuote("q1", "Q-2301", "superseded", 4500, {{"superseded_by_id", "q2"}}),
        billingQuote("q3", "Q-2303", "draft", 650, {{"name", "Extra shelving"}}),
    };
    QJsonArray orders{billingOrder("o2", "q2", 4800), billingOrder("o1", "q1", 4500, "unpaid")};
    QJsonArray invoices{
        invoiceJson("i2", {{"project_id", "23"},
                           {"order_id", "o2"},
                           {"invoice_number", "INV-2302"},
                           {"status", "partially_paid"},
                           {"total", 4800},
                           {"total_paid", 1500},
                           {"balance_due", 3300},
                           {"parent_order_total", 4800}}),
        invoiceJson("i1", {{"project_id", "23"},
                           {"order_id", "o1"},
                           {"invoice_number", "INV-2301"},
                           {"status", "sent"},
                           {"total", 900},
                           {"balance_due", 900}}),
    };
    QJsonArray payments{
        billingPayment("p1", 1000, "2026-03-05T12:00:00Z", {{"invoice_id", "i2"}}),
        billingPayment("p2", 500, "2026-03-02T12:00:00Z", {{"quote_id", "q2"}, {"payment_method", "Zelle"}}),
        billingPayment("p9", 120, "2026-03-09T12:00:00Z",
                       {{"invoice_id", "gone"}, {"payment_method", "Cash"}}),
    };
    QJsonObject reconciliation{{"connected", true},
                               {"checked_at", "2026-03-10T15:42:00Z"},
                               {"counts", QJsonObject{{"in_sync", 3}, {"warning", 1}, {"error", 1}}},
                               {"rows", QJsonArray{QJsonObject{{"entity", "invoice"},
                                                               {"local_id", "i2"},
                                                               {"local_number", "INV-2302"},
                                                               {"local_amount", 4800},
                                                               {"local_balance", 3300},
                                                               {"quickbooks_id", "148"},
                                                               {"quickbooks_balance", 3800},
                                                               {"status", "balance_mismatch"},
                                                               {"severity", "error"}},
                                                   QJsonObject{{"entity", "payment"},
                                                               {"local_id", "p2"},
                                                               {"quickbooks_id", "311"},
                                                               {"status", "unapplied_in_quickbooks"},
                                                               {"severity", "warning"}},
                                                   QJsonObject{{"entity", "quote"},
                                                               {"local_id", "q2"},
                                                               {"quickbooks_id", "90"},
                                                               {"status", "in_sync"},
                                                               {"severity", "in_sync"}}}},
                               {"quickbooks_only", QJsonArray{QJsonObject{{"qb_entity", "SalesReceipt"},
                                                                          {"quickbooks_id", "512"},
                                                                          {"doc_number", "SR-1009"},
                                                                          {"txn_date", "2026-03-08"},
                                                                          {"amount", 240}}}}};

    void script(FakeBackend& backend) const {
        backend.on("GET", "/api/v1/projects/:id", Answer::json(QJsonObject{{"data", billingJob()}}));
        backend.on("GET", "/api/v1/quotes", Answer::json(QJsonObject{{"data", quotes}}));
        backend.on("GET", "/api/v1/orders", Answer::json(QJsonObject{{"data", orders}}));
        backend.on("GET", "/api/v1/invoices",
                   Answer::json(QJsonObject{{"data", invoices}, {"meta", QJsonObject{{"last_page", 1}}}}));
        backend.on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", payments}}));
        backend.on("GET", "/api/v1/projects/:id/quickbooks/reconciliation",
                   Answer::json(QJsonObject{{"data", reconciliation}}));
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend.on("GET", "/api/v1/payment-methods",
                   Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "1"},
                                                                            {"company_id", "co1"},
                                                                            {"name", "Check"},
                                                                            {"sequence", 1},
                                                                            {"is_active", true}}}}}));
    }
};

}  // namespace hm::test

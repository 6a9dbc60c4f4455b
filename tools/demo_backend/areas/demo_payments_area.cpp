// Recording payments beyond the plain collection: split payments over several invoices and a fake card
// gateway. Its test numbers approve (4242 4242 4242 4242 and any other valid number), decline
// (4000 0000 0000 0002) or never answer (4000 0000 0000 0119, so the app meets an unknown outcome). Card
// numbers and codes are read to decide and then dropped: nothing of a card is kept or written anywhere.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

const QString kDeclinedTestCard = QStringLiteral("4000000000000002");
const QString kSilentTestCard = QStringLiteral("4000000000000119");

double demoPaymentAmount(const QJsonValue& value) {
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

test::RecordedRequest demoBodyRequest(const test::RecordedRequest& like, const QJsonObject& body) {
    test::RecordedRequest request = like;
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    return request;
}

// What a payment does to its invoice: more paid, less owed, and paid in full once nothing is owed.
void demoApplyToInvoice(DemoCollections& collections, const test::RecordedRequest& like,
                        const QString& invoiceId, double amount) {
    const QJsonObject invoice = collections.find(QStringLiteral("invoices"), invoiceId);
    if (invoice.isEmpty()) return;
    const double paid = demoPaymentAmount(invoice.value("total_paid")) + amount;
    const double owed = std::max(0.0, demoPaymentAmount(invoice.value("total")) - paid);
    QJsonObject changes{{"total_paid", paid}, {"balance_due", owed}};
    if (owed < 0.005)
        changes.insert("status", "paid");
    else if (paid > 0)
        changes.insert("status", "partially_paid");
    collections.update(QStringLiteral("invoices"), invoiceId, demoBodyRequest(like, changes));
}

QJsonObject demoRecordPayment(DemoCollections& collections, const test::RecordedRequest& like,
                              const QString& companyId, QJsonObject payment) {
    const QJsonObject invoice =
        collections.find(QStringLiteral("invoices"), payment.value("invoice_id").toVariant().toString());
    for (const char* key : {"client_id", "client_name", "project_id", "project_name", "project_code"}) {
        if (!payment.contains(QLatin1String(key)) && invoice.contains(QLatin1String(key)))
            payment.insert(QLatin1String(key), invoice.value(QLatin1String(key)));
    }
    if (!payment.contains("payment_date"))
        payment.insert("payment_date", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    payment.insert("source", payment.contains("gateway") ? "gateway" : "manual");
    payment.insert("is_deposit", false);
    const test::Answer created =
        collections.create(QStringLiteral("payments"), demoBodyRequest(like, payment), companyId);
    if (!invoice.isEmpty())
        demoApplyToInvoice(collections, like, invoice.value("id").toVariant().toString(),
                           demoPaymentAmount(payment.value("amount")));
    return QJsonDocument::fromJson(created.body).object().value("data").toObject();
}

QJsonObject demoTransaction(const QString& status, double amount, const QString& lastFour) {
    return QJsonObject{{"id", QStringLiteral("tx-") + QString::number(QDateTime::currentMSecsSinceEpoch())},
                       {"type", "charge"},
                       {"status", status},
                       {"amount", amount},
                       {"last_four", lastFour},
                       {"card_brand", "VISA"}};
}

test::Answer demoCharge(DemoCollections& collections, const test::RecordedRequest& request,
                        const QString& companyId, QString cardNumber) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const double amount = demoPaymentAmount(body.value("amount"));
    if (!(amount > 0))
        return test::Answer::error(422, QStringLiteral("The amount must be greater than zero."));
    const QString lastFour = cardNumber.right(4);
    const bool declined = cardNumber == kDeclinedTestCard;
    const bool silent = cardNumber == kSilentTestCard;
    cardNumber.fill(u'0');
    if (silent) return test::Answer::hang();
    if (declined) {
        QJsonObject transaction = demoTransaction("declined", amount, lastFour);
        transaction.insert("decline_message", "Card declined by the issuer (demo card)");
        return dataAnswer(QJsonObject{{"transaction", transaction}}, 402);
    }
    const QJsonObject transaction = demoTransaction("captured", amount, lastFour);
    QJsonObject payment{
        {"amount", amount},
        {"payment_method", "Card"},
        {"status", "completed"},
        {"gateway", "quickbooks"},
        {"transaction_id", transaction.value("id")},
        {"gateway_response", QJsonObject{{"status", "CAPTURED"}, {"cardType", "VISA"}, {"last4", lastFour}}}};
    for (const char* key : {"invoice_id", "client_id", "project_id", "description"})
        if (body.contains(QLatin1String(key)))
            payment.insert(QLatin1String(key), body.value(QLatin1String(key)));
    demoRecordPayment(collections, request, companyId, payment);
    return dataAnswer(QJsonObject{{"transaction", transaction}});
}

}  // namespace

void addPaymentsArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    // A recorded payment also pays its invoice, so the invoice list and figures add up after it.
    routes.post("/payments", [&collections](const auto& request, const QJsonObject& user) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (!(demoPaymentAmount(body.value("amount")) > 0))
            return test::Answer::error(422, QStringLiteral("The amount must be greater than zero."));
        return dataAnswer(demoRecordPayment(collections, request, user.value("company_id").toString(), body),
                          201);
    });
    routes.post("/payments/split", [&collections](const auto& request, const QJsonObject& user) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonArray allocations = body.value("allocations").toArray();
        if (allocations.isEmpty()) return test::Answer::error(422, QStringLiteral("No allocations given."));
        QJsonArray created;
        for (const QJsonValue& value : allocations) {
            const QJsonObject allocation = value.toObject();
            QJsonObject payment = body;
            payment.remove("allocations");
            payment.insert("invoice_id", allocation.value("invoice_id"));
            payment.insert("amount", allocation.value("amount"));
            payment.insert("status", "completed");
            created.append(
                demoRecordPayment(collections, request, user.value("company_id").toString(), payment));
        }
        return dataAnswer(QJsonObject{{"payments", created}}, 201);
    });
    routes.get("/quickbooks/payments/status", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"payments_enabled", true},
                                      {"payments_scope_granted", true},
                                      {"is_connected", true},
                                      {"needs_reauthorization", false}});
    });
    routes.get("/quickbooks/payments/gateways", [](const auto&, const auto&) {
        return dataAnswer(
            QJsonArray{QJsonObject{{"gateway", "quickbooks"}, {"display_name", "QuickBooks Payments"}}});
    });
    routes.post("/quickbooks/payments/charge-direct",
                [&collections](const auto& request, const QJsonObject& user) {
                    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
                    return demoCharge(collections, request, user.value("company_id").toString(),
                                      body.value("card_number").toString());
                });
    routes.post("/quickbooks/payments/charge-saved",
                [&collections](const auto& request, const QJsonObject& user) {
                    return demoCharge(collections, request, user.value("company_id").toString(),
                                      QStringLiteral("4242424242424242"));
                });
}

}  // namespace hm::demo

// The invoice and payment screens' endpoints beyond the plain collections: the invoice list's status
// selections and the figures of invoices and payments, worked out from the seeded invoices and payments so
// that they add up with the lists.
#include <QJsonArray>
#include <QMap>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

double billingAmount(const QJsonObject& record, const char* key) {
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

bool isUnpaidInvoice(const QJsonObject& invoice) {
    const QString status = invoice.value("status").toString();
    return status == u"sent" || status == u"partially_paid" || status == u"overdue";
}

// The list's status selections: "overdue" and "unpaid" are switches of their own, any other status is
// matched as it stands. The search reads the number, the client and the job.
bool invoiceSelected(const QJsonObject& invoice, const test::RecordedRequest& request) {
    if (request.queryValue(QStringLiteral("overdue")) == u"1" ||
        request.queryValue(QStringLiteral("overdue")) == u"true")
        return invoice.value("status").toString() == u"overdue";
    if (request.queryValue(QStringLiteral("unpaid")) == u"1" ||
        request.queryValue(QStringLiteral("unpaid")) == u"true")
        return isUnpaidInvoice(invoice);
    const QString status = request.queryValue(QStringLiteral("status"));
    if (!status.isNull() && invoice.value("status").toString() != status) return false;
    for (const char* key : {"client_id", "project_id"}) {
        const QString wanted = request.queryValue(QLatin1String(key));
        if (!wanted.isNull() && invoice.value(QLatin1String(key)).toVariant().toString() != wanted)
            return false;
    }
    const QString search = request.queryValue(QStringLiteral("search"));
    if (search.isEmpty()) return true;
    for (const char* key : {"invoice_number", "client_name", "project_name", "account_name", "notes"}) {
        if (invoice.value(QLatin1String(key)).toString().contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QJsonObject invoiceFigures(const DemoCollections& collections, const test::RecordedRequest& request) {
    const QString from = request.queryValue(QStringLiteral("date_from"));
    const QString to = request.queryValue(QStringLiteral("date_to"));
    const QString salesperson = request.queryValue(QStringLiteral("salesperson"));
    QMap<QString, QPair<double, int>> byStatus;
    double total = 0;
    int count = 0;
    for (const QJsonValue& value : collections.records("invoices")) {
        const QJsonObject invoice = value.toObject();
        const QString issued = invoice.value("issue_date").toString().left(10);
        if ((!from.isEmpty() && issued < from) || (!to.isEmpty() && issued > to)) continue;
        if (!salesperson.isEmpty() && invoice.value("salesperson_name").toString() != salesperson) continue;
        const double amount = billingAmount(invoice, "total");
        total += amount;
        ++count;
        auto& status = byStatus[invoice.value("status").toString()];
        status.first += amount;
        ++status.second;
        if (isUnpaidInvoice(invoice)) {
            auto& outstanding = byStatus[QStringLiteral("outstanding")];
            outstanding.first += billingAmount(invoice, "balance_due");
            ++outstanding.second;
        }
    }
    QJsonObject statuses;
    for (auto it = byStatus.cbegin(); it != byStatus.cend(); ++it)
        statuses.insert(it.key(), QJsonObject{{"amount", it->first}, {"count", it->second}});
    return QJsonObject{{"total", total}, {"total_invoices", count}, {"by_status", statuses}};
}

QJsonObject paymentFigures(const DemoCollections& collections) {
    double received = 0;
    int count = 0;
    int pending = 0;
    for (const QJsonValue& value : collections.records("payments")) {
        const QJsonObject payment = value.toObject();
        ++count;
        const QString status = payment.value("status").toString();
        if (status == u"pending") ++pending;
        if (status == u"completed") received += billingAmount(payment, "amount");
    }
    return QJsonObject{{"total_amount", received}, {"total_payments", count}, {"pending_payments", pending}};
}

}  // namespace

void addBillingArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    routes.get("/invoices", [&collections](const auto& request, const auto&) {
        QJsonArray selected;
        for (const QJsonValue& value : collections.records("invoices")) {
            if (invoiceSelected(value.toObject(), request)) selected.append(value);
        }
        // One page holds the whole selection: the demo company has few invoices.
        const QJsonObject meta{
            {"current_page", 1}, {"last_page", 1}, {"per_page", selected.size()}, {"total", selected.size()}};
        return test::Answer::json(QJsonObject{{"data", selected}, {"meta", meta}});
    });
    routes.get("/invoices/stats", [&collections](const auto& request, const auto&) {
        return dataAnswer(invoiceFigures(collections, request));
    });
    routes.get("/payments/stats",
               [&collections](const auto&, const auto&) { return dataAnswer(paymentFigures(collections)); });
}

}  // namespace hm::demo

// The invoice and payment screens' endpoints beyond the plain collections: the invoice list's status
// selections and the figures of invoices and payments, worked out from the seeded invoices and payments so
// that they add up with the lists.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <functional>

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

// The invoice pages beyond the lists: the editor's defaults, the detail page's commands (send, QuickBooks
// export and pull, activate, payment link, e-mail preview, shared PDFs) and the creation of payment plans.
// Writes change the invoice for the run.
test::Answer changeInvoice(DemoCollections& collections, const test::RecordedRequest& request,
                           const QJsonObject& changes) {
    test::RecordedRequest merged = request;
    merged.body = QJsonDocument(changes).toJson(QJsonDocument::Compact);
    return collections.update(QStringLiteral("invoices"), request.params.value("id"), merged);
}

QString invoiceAreaNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The plan as the app reads it: the instalments sent, all pending.
QJsonObject demoPaymentPlan(const QString& invoiceId, const QJsonObject& body) {
    QJsonArray installments;
    int number = 0;
    for (const QJsonValue& value : body.value("installments").toArray()) {
        const QJsonObject row = value.toObject();
        ++number;
        installments.append(QJsonObject{{"id", invoiceId + "-" + QString::number(number)},
                                        {"payment_plan_id", "plan-" + invoiceId},
                                        {"invoice_id", invoiceId},
                                        {"installment_number", row.value("installment_number").toInt(number)},
                                        {"due_date", row.value("due_date").toString() + "T12:00:00.000000Z"},
                                        {"amount", row.value("amount").toDouble()},
                                        {"status", "pending"},
                                        {"created_at", invoiceAreaNow()},
                                        {"updated_at", invoiceAreaNow()}});
    }
    const double first =
        installments.isEmpty() ? 0 : installments.first().toObject().value("amount").toDouble();
    return QJsonObject{{"id", "plan-" + invoiceId},
                       {"invoice_id", invoiceId},
                       {"total_installments", installments.size()},
                       {"installment_amount", first},
                       {"frequency", body.value("frequency").toString("monthly")},
                       {"start_date", body.value("first_payment_date").toString() + "T12:00:00.000000Z"},
                       {"status", "active"},
                       {"installments", installments},
                       {"created_at", invoiceAreaNow()},
                       {"updated_at", invoiceAreaNow()}};
}

void addInvoiceDocumentRoutes(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("invoices"));
    routes.get("/invoices/defaults",
               [seed](const auto&, const auto&) { return dataAnswer(seed.value("defaults").toObject()); });
    for (const char* action : {"send", "resend"}) {
        routes.post(QStringLiteral("/invoices/:id/") + QLatin1String(action),
                    [&collections](const auto& request, const auto&) {
                        const QJsonObject invoice = collections.find("invoices", request.params.value("id"));
                        QJsonObject changes{{"sent_at", invoiceAreaNow()}};
                        if (invoice.value("status").toString() == u"draft") changes.insert("status", "sent");
                        return changeInvoice(collections, request, changes);
                    });
    }
    routes.post("/invoices/:id/activate", [&collections](const auto& request, const auto&) {
        return changeInvoice(collections, request, {{"status", "sent"}});
    });
    routes.post("/invoices/:id/payment-link", [](const auto& request, const auto&) {
        return dataAnswer(
            QJsonObject{{"url", "https://pay.hollowmere.test/i/" + request.params.value("id")}});
    });
    // The demo company's QuickBooks is simulated: an export marks the invoice synced, a pull finds nothing
    // new.
    routes.post("/invoices/:id/export-quickbooks", [&collections](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        const QJsonObject invoice = collections.find("invoices", id);
        const QString linked = invoice.value("quickbooks_invoice_id").toString();
        return changeInvoice(collections, request,
                             {{"quickbooks_sync_status", "synced"},
                              {"quickbooks_invoice_id", linked.isEmpty() ? "qb-" + id : linked},
                              {"quickbooks_last_synced_at", invoiceAreaNow()}});
    });
    routes.post("/invoices/:id/pull-quickbooks-payments", [&collections](const auto& request, const auto&) {
        return changeInvoice(collections, request, {{"quickbooks_last_synced_at", invoiceAreaNow()}});
    });
    routes.post("/quickbooks/associate-project", [&collections](const auto& request, const auto&) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString projectId = body.value("project_id").toString();
        const QJsonObject project = collections.find("projects", projectId);
        if (projectId.isEmpty() || project.isEmpty())
            return test::Answer::json(QJsonObject{{"message", "The job was not found"}}, 422);
        if (body.value("entity_type").toString() == u"invoice") {
            test::RecordedRequest change = request;
            change.params.insert("id", body.value("entity_id").toString());
            changeInvoice(collections, change,
                          {{"project_id", projectId},
                           {"project_name", project.value("name")},
                           {"project_code", project.value("code")}});
        }
        return test::Answer::json(QJsonObject{{"message", "Document associated with the job"}});
    });
    routes.post("/invoices/:id/share-pdf",
                [](const auto&, const auto&) { return dataAnswer(QJsonObject{}); });
    routes.post("/invoices/:id/email-preview", [&collections](const auto& request, const auto&) {
        const QJsonObject invoice = collections.find("invoices", request.params.value("id"));
        const QString number = invoice.value("invoice_number").toString();
        const QString clientId = invoice.value("client_id").toVariant().toString();
        QJsonArray contacts;
        for (const QJsonValue& value : collections.records("contacts")) {
            const QJsonObject contact = value.toObject();
            if (clientId.isEmpty() || contact.value("client_id").toVariant().toString() != clientId) continue;
            if (contact.value("email").toString().isEmpty()) continue;
            contacts.append(QJsonObject{{"email", contact.value("email")},
                                        {"name", contact.value("full_name")},
                                        {"contact_type_label", contact.value("title")}});
        }
        const QString message =
            QJsonDocument::fromJson(request.body).object().value("custom_message").toString();
        QString html = "<p>Hello " + invoice.value("client_name").toString().toHtmlEscaped() + ",</p>";
        if (!message.isEmpty()) html += "<p>" + message.toHtmlEscaped() + "</p>";
        html += "<p>Please find invoice " + number.toHtmlEscaped() +
                " attached. You can pay it online from the link in this e-mail.</p><p>Thank you for your "
                "business.</p>";
        return dataAnswer(
            QJsonObject{{"subject", "Invoice " + number}, {"html", html}, {"contacts", contacts}});
    });
    // The invoice's communication history offers resending a failed mail; the demo accepts and keeps nothing.
    routes.post("/email-logs/:id/resend", [](const auto&, const auto&) { return dataAnswer(QJsonObject{}); });
    routes.post("/invoices/:id/payment-plan", [&collections](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const int count = body.value("installments").toArray().size();
        if (count < 2 || count > 24)
            return test::Answer::json(QJsonObject{{"message", "Between 2 and 24 installments"}}, 422);
        const QJsonObject plan = demoPaymentPlan(id, body);
        changeInvoice(collections, request, {{"payment_plan", plan}});
        return dataAnswer(plan, 201);
    });
}

// The invoice holding the instalment, or an empty object.
QJsonObject invoiceOfInstallment(const DemoCollections& collections, const QString& installmentId) {
    for (const QJsonValue& value : collections.records("invoices")) {
        const QJsonObject invoice = value.toObject();
        for (const QJsonValue& row :
             invoice.value("payment_plan").toObject().value("installments").toArray()) {
            if (row.toObject().value("id").toString() == installmentId) return invoice;
        }
    }
    return {};
}

// Changes one instalment of its invoice's plan (an empty change removes it) and keeps the plan's count and
// state in step; answers with the instalment as it now stands.
test::Answer changeInstallment(DemoCollections& collections, const test::RecordedRequest& request,
                               const std::function<QJsonObject(QJsonObject)>& change) {
    const QString installmentId = request.params.value("id");
    const QJsonObject invoice = invoiceOfInstallment(collections, installmentId);
    if (invoice.isEmpty()) return test::Answer::json(QJsonObject{{"message", "Installment not found"}}, 404);
    QJsonObject plan = invoice.value("payment_plan").toObject();
    QJsonArray rows;
    QJsonObject changed;
    bool allPaid = true;
    for (const QJsonValue& value : plan.value("installments").toArray()) {
        QJsonObject row = value.toObject();
        if (row.value("id").toString() == installmentId) {
            row = change(row);
            if (row.isEmpty()) continue;
            row.insert("updated_at", invoiceAreaNow());
            changed = row;
        }
        allPaid = allPaid && row.value("status").toString() == u"paid";
        rows.append(row);
    }
    plan.insert("installments", rows);
    plan.insert("total_installments", rows.size());
    if (plan.value("status").toString() != u"cancelled")
        plan.insert("status", allPaid && !rows.isEmpty() ? "completed" : "active");
    test::RecordedRequest target = request;
    target.params.insert("id", invoice.value("id").toVariant().toString());
    changeInvoice(collections, target, {{"payment_plan", plan}});
    return dataAnswer(changed);
}

// The instalment commands of the invoice page's plan card, and texting an invoice's payment link. Reminders
// and texts are accepted and sent nowhere.
void addInstallmentRoutes(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    routes.put("/installments/:id", [&collections](const auto& request, const auto&) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return changeInstallment(collections, request, [&body](QJsonObject row) {
            if (body.contains("amount")) row.insert("amount", body.value("amount").toDouble());
            if (body.contains("due_date"))
                row.insert("due_date", body.value("due_date").toString() + "T12:00:00.000000Z");
            return row;
        });
    });
    routes.on("DELETE", "/installments/:id", [&collections](const auto& request, const auto&) {
        return changeInstallment(collections, request, [](QJsonObject) { return QJsonObject(); });
    });
    routes.post("/installments/:id/link-payment", [&collections](const auto& request, const auto&) {
        const QString paymentId =
            QJsonDocument::fromJson(request.body).object().value("payment_id").toString();
        return changeInstallment(collections, request, [&paymentId](QJsonObject row) {
            row.insert("payment_id", paymentId);
            row.insert("status", "paid");
            return row;
        });
    });
    routes.on("DELETE", "/installments/:id/link-payment", [&collections](const auto& request, const auto&) {
        return changeInstallment(collections, request, [](QJsonObject row) {
            row.insert("payment_id", QJsonValue::Null);
            const bool late =
                row.value("due_date").toString() < QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
            row.insert("status", late ? "overdue" : "pending");
            return row;
        });
    });
    routes.post("/installments/:id/send", [&collections](const auto& request, const auto&) {
        if (invoiceOfInstallment(collections, request.params.value("id")).isEmpty())
            return test::Answer::json(QJsonObject{{"message", "Installment not found"}}, 404);
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return dataAnswer(QJsonObject{{"email_sent", true}, {"sms_sent", body.value("send_sms").toBool()}});
    });
    routes.put("/payment-plans/:id/installments", [&collections](const auto& request, const auto&) {
        const QString planId = request.params.value("id");
        for (const QJsonValue& value : collections.records("invoices")) {
            const QJsonObject invoice = value.toObject();
            QJsonObject plan = invoice.value("payment_plan").toObject();
            if (plan.value("id").toString() != planId) continue;
            const QString invoiceId = invoice.value("id").toVariant().toString();
            QJsonArray rows;
            int number = 0;
            for (const QJsonValue& kept : plan.value("installments").toArray()) {
                if (kept.toObject().value("status").toString() != u"paid") continue;
                rows.append(kept);
                number = std::max(number, kept.toObject().value("installment_number").toInt());
            }
            for (const QJsonValue& sent :
                 QJsonDocument::fromJson(request.body).object().value("installments").toArray()) {
                const QJsonObject entry = sent.toObject();
                ++number;
                const QString id = entry.value("id").toString();
                rows.append(
                    QJsonObject{{"id", id.isEmpty() ? invoiceId + "-" + QString::number(number) + "n" : id},
                                {"payment_plan_id", planId},
                                {"invoice_id", invoiceId},
                                {"installment_number", number},
                                {"due_date", entry.value("due_date").toString() + "T12:00:00.000000Z"},
                                {"amount", entry.value("amount").toDouble()},
                                {"status", "pending"},
                                {"created_at", invoiceAreaNow()},
                                {"updated_at", invoiceAreaNow()}});
            }
            plan.insert("installments", rows);
            plan.insert("total_installments", rows.size());
            test::RecordedRequest target = request;
            target.params.insert("id", invoiceId);
            changeInvoice(collections, target, {{"payment_plan", plan}});
            return dataAnswer(plan);
        }
        return test::Answer::json(QJsonObject{{"message", "Payment plan not found"}}, 404);
    });
    // The simulated QuickBooks holds no payment that is not linked yet.
    routes.get("/installments/:id/quickbooks/candidate-payments",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    routes.get("/payments/:id/quickbooks/candidate-payments",
               [](const auto&, const auto&) { return dataAnswer(QJsonArray()); });
    routes.post("/invoices/:id/text-payment-link", [&collections](const auto& request, const auto&) {
        const QJsonObject invoice = collections.find("invoices", request.params.value("id"));
        if (invoice.isEmpty()) return test::Answer::json(QJsonObject{{"message", "Invoice not found"}}, 404);
        return dataAnswer(QJsonObject{{"sms", "sent"}});
    });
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
    addInvoiceDocumentRoutes(routes);
    addInstallmentRoutes(routes);
}

}  // namespace hm::demo

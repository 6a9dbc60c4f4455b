#include "data/state/billing/payment_bodies.h"

#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {

namespace {

std::optional<QString> typedOrNull(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

void addEntryTexts(BodyBuilder& body, const PaymentEntry& entry) {
    body.set("payment_method", entry.method)
        .set("payment_date", entry.paymentDate.toString(QStringLiteral("yyyy-MM-dd")))
        .always("reference_number", typedOrNull(entry.reference))
        .always("notes", typedOrNull(entry.notes));
}

}  // namespace

Json invoicePaymentBody(const QString& invoiceId, const PaymentEntry& entry) {
    BodyBuilder body;
    body.set("invoice_id", invoiceId).set("amount", entry.amount);
    addEntryTexts(body, entry);
    body.set("status", "completed").opt("check_photo_path", entry.checkPhotoPath);
    return body.build();
}

Json splitPaymentBody(const QList<PaymentAllocation>& allocations, const PaymentEntry& entry) {
    Json rows = Json::array();
    for (const PaymentAllocation& allocation : allocations)
        rows.push_back(
            BodyBuilder().set("invoice_id", allocation.invoiceId).set("amount", allocation.amount));
    BodyBuilder body;
    body.set("allocations", rows);
    addEntryTexts(body, entry);
    body.opt("check_photo_path", entry.checkPhotoPath);
    return body.build();
}

Json receiptPaymentBody(const PaymentEntry& entry, const ReceiptLinks& links) {
    BodyBuilder body;
    body.set("amount", entry.amount);
    addEntryTexts(body, entry);
    body.always("description", typedOrNull(links.description));
    if (links.quoteId) {
        body.set("quote_id", *links.quoteId);
    } else {
        body.opt("client_id", links.clientId).opt("project_id", links.projectId);
    }
    body.opt("check_photo_path", entry.checkPhotoPath).set("status", "completed");
    return body.build();
}

Json projectPaymentBody(const PaymentEntry& entry, const ProjectPaymentLinks& links) {
    BodyBuilder body;
    body.set("amount", entry.amount)
        .set("payment_method", entry.method)
        .set("payment_date", entry.paymentDate.toString(QStringLiteral("yyyy-MM-dd")))
        .set("project_id", links.projectId);
    if (links.invoiceId) {
        body.set("invoice_id", *links.invoiceId);
    } else {
        body.opt("quote_id", links.quoteId);
    }
    body.set("status", "completed")
        .nonEmpty("reference_number", typedOrNull(entry.reference.trimmed()))
        .nonEmpty("description", typedOrNull(links.description.trimmed()))
        .nonEmpty("notes", typedOrNull(entry.notes.trimmed()));
    return body.build();
}

Json projectPaymentEditBody(double amount, const QDate& paymentDate, const QString& reference,
                            const QString& notes) {
    return BodyBuilder()
        .set("amount", amount)
        .set("payment_date", paymentDate.toString(QStringLiteral("yyyy-MM-dd")))
        .always("reference_number", typedOrNull(reference.trimmed()))
        .always("notes", typedOrNull(notes.trimmed()))
        .build();
}

}  // namespace hm

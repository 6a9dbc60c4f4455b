#include "data/models/billing/payment.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// "processed_by" arrives as the user's id or as the user object; only the id is kept.
std::optional<QString> processedByFrom(const JsonReader& r) {
    const Json* v = r.find("processed_by");
    if (!v || v->is_null()) return std::nullopt;
    if (v->is_string()) return JsonReader::toQString(v->get_ref<const std::string&>());
    if (v->is_object()) return JsonReader(*v).optId("id");
    return std::nullopt;
}

}  // namespace

Payment Payment::fromJson(const Json& json) {
    const JsonReader r(json);
    Payment p;
    p.id = r.text("id");
    p.companyId = r.text("company_id");
    p.invoiceId = r.optText("invoice_id");
    p.projectId = r.optText("project_id");
    p.quoteId = r.optText("quote_id");
    p.appliedToInvoiceId = r.optText("applied_to_invoice_id");
    p.clientId = r.optText("client_id");
    p.amount = r.realOrZero("amount");
    p.surchargeAmount = r.realOrZero("surcharge_amount");
    p.refundedAmount = r.realOrNull("refunded_amount");
    p.paymentMethod = r.text("payment_method");
    p.paymentMethodDetails = r.optObject("payment_method_details");
    p.checkPhotoUrl = r.optText("check_photo_url");
    p.transactionId = r.optText("transaction_id");
    p.referenceNumber = r.optText("reference_number");
    p.paymentDate = r.date("payment_date");
    p.status = r.enumValue<PaymentStatus>("status");
    p.gateway = r.optText("gateway");
    p.gatewayResponse = r.optObject("gateway_response");
    p.notes = r.optText("notes");
    p.description = r.optText("description");
    p.processedBy = processedByFrom(r);
    p.projectCode = r.optText("project_code");
    p.projectName = r.optText("project_name");
    p.clientName = r.optText("client_name");
    p.clientAvatarUrl = r.optText("client_avatar_url");
    p.quickbooksPaymentId = r.optText("quickbooks_payment_id");
    p.quickbooksSyncedAt = r.optDate("quickbooks_synced_at");
    p.isAppliedDeposit = r.flag("is_applied_deposit", false);
    p.isDeposit = r.flag("is_deposit", false);
    p.depositPaymentUrl = r.optText("deposit_payment_url");
    p.createdAt = r.date("created_at");
    p.updatedAt = r.date("updated_at");
    p.source = r.textOr("source", QStringLiteral("manual"));
    p.related = r.optObject("related");
    return p;
}

Json Payment::toJson() const {
    JsonWriter writer;
    writer.put("id", id)
        .put("company_id", companyId)
        .put("invoice_id", invoiceId)
        .put("project_id", projectId)
        .put("quote_id", quoteId)
        .put("applied_to_invoice_id", appliedToInvoiceId)
        .put("client_id", clientId)
        .put("amount", amount)
        .put("surcharge_amount", surchargeAmount)
        .put("payment_method", paymentMethod)
        .put("payment_method_details", paymentMethodDetails)
        .put("check_photo_url", checkPhotoUrl)
        .put("transaction_id", transactionId)
        .put("reference_number", referenceNumber)
        .put("payment_date", paymentDate)
        .put("status", status)
        .put("gateway", gateway)
        .put("gateway_response", gatewayResponse)
        .put("notes", notes)
        .put("description", description)
        .put("processed_by", processedBy)
        .put("project_code", projectCode)
        .put("project_name", projectName)
        .put("client_name", clientName)
        .put("client_avatar_url", clientAvatarUrl)
        .put("quickbooks_payment_id", quickbooksPaymentId)
        .put("quickbooks_synced_at", quickbooksSyncedAt)
        .put("is_applied_deposit", isAppliedDeposit)
        .put("is_deposit", isDeposit)
        .put("deposit_payment_url", depositPaymentUrl)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("source", source)
        .put("related", related);
    // Written only when read: most answers do not carry it.
    if (refundedAmount) writer.put("refunded_amount", *refundedAmount);
    return writer.take();
}

double Payment::keptAmount() const {
    return refundedAmount ? amount - *refundedAmount : amount;
}

QString Payment::statusLabel() const {
    switch (status) {
        case PaymentStatus::pending:
            return QStringLiteral("Pending");
        case PaymentStatus::completed:
            return QStringLiteral("Completed");
        case PaymentStatus::failed:
            return QStringLiteral("Failed");
        case PaymentStatus::refunded:
            return QStringLiteral("Refunded");
        case PaymentStatus::partiallyRefunded:
            return QStringLiteral("Partially Refunded");
    }
    return QString();
}

bool Payment::isQuickBooksOnly() const {
    return source == QLatin1String("quickbooks") && !projectId;
}

}  // namespace hm

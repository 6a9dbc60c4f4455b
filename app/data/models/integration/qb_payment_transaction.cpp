#include "data/models/integration/qb_payment_transaction.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QbPaymentTransaction QbPaymentTransaction::fromJson(const Json& json) {
    const JsonReader r(json);
    QbPaymentTransaction t;
    t.id = r.idOr("id", QString());
    t.companyId = r.idOr("company_id", QString());
    t.paymentId = r.idOr("payment_id", QString());
    t.invoiceId = r.idOr("invoice_id", QString());
    t.quickbooksChargeId = r.optText("quickbooks_charge_id");
    t.quickbooksCaptureId = r.optText("quickbooks_capture_id");
    t.transactionType = r.enumValue<QbTransactionType>("type");
    t.status = r.enumValue<QbTransactionStatus>("status");
    t.amount = r.realOrZero("amount");
    t.currency = r.textOr("currency", t.currency);
    t.paymentMethodType = r.optEnum<QbPaymentMethodType>("payment_method_type");
    t.lastFour = r.optText("last_four");
    t.cardBrand = r.optText("card_brand");
    t.authCode = r.optText("auth_code");
    t.avsResult = r.optText("avs_result");
    t.cvvResult = r.optText("cvv_result");
    t.declineCode = r.optText("decline_code");
    t.declineMessage = r.optText("decline_message");
    t.rawResponse = r.optObject("raw_response");
    t.idempotencyKey = r.optText("idempotency_key");
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    return t;
}

Json QbPaymentTransaction::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("payment_id", paymentId)
        .put("invoice_id", invoiceId)
        .put("quickbooks_charge_id", quickbooksChargeId)
        .put("quickbooks_capture_id", quickbooksCaptureId)
        .put("type", transactionType)
        .put("status", status)
        .put("amount", amount)
        .put("currency", currency)
        .put("payment_method_type", paymentMethodType)
        .put("last_four", lastFour)
        .put("card_brand", cardBrand)
        .put("auth_code", authCode)
        .put("avs_result", avsResult)
        .put("cvv_result", cvvResult)
        .put("decline_code", declineCode)
        .put("decline_message", declineMessage)
        .put("raw_response", rawResponse)
        .put("idempotency_key", idempotencyKey)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QbPaymentResult QbPaymentResult::success(QbPaymentTransaction transaction) {
    return {true, false, std::move(transaction), std::nullopt};
}

QbPaymentResult QbPaymentResult::declined(QbPaymentTransaction transaction) {
    QString message = transaction.declineMessage.value_or(QStringLiteral("Payment declined"));
    return {false, false, std::move(transaction), std::move(message)};
}

QbPaymentResult QbPaymentResult::failure(const QString& errorText) {
    return {false, false, std::nullopt, errorText};
}

QbPaymentResult QbPaymentResult::unknownOutcome() {
    return {false, true, std::nullopt,
            QStringLiteral("Outcome unknown: check the payments before charging again")};
}

}  // namespace hm

#include "data/models/quotes/quote_summaries.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ContractSummary ContractSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    ContractSummary c;
    c.id = r.text("id");
    c.number = r.optText("number");
    c.title = r.text("title");
    c.status = r.textOr("status", QStringLiteral("draft"));
    c.sentAt = r.optDate("sent_at");
    c.signedAt = r.optDate("signed_at");
    c.signedByName = r.optText("signed_by_name");
    c.hasSignedPdf = r.flag("has_signed_pdf", false);
    c.createdAt = r.optDate("created_at");
    return c;
}

Json ContractSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("number", number)
        .put("title", title)
        .put("status", status)
        .put("sent_at", sentAt)
        .put("signed_at", signedAt)
        .put("signed_by_name", signedByName)
        .put("has_signed_pdf", hasSignedPdf)
        .put("created_at", createdAt)
        .take();
}

PaymentSummary PaymentSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    PaymentSummary p;
    p.id = r.optText("id");
    p.amount = r.realOrZero("amount");
    p.refundedAmount = r.realOrZero("refunded_amount");
    p.method = r.textOr("method", QStringLiteral("cash"));
    p.reference = r.optText("reference");
    p.paymentDate = r.optDate("payment_date");
    p.recordedAt = r.optText("recorded_at");
    p.orderId = r.optText("order_id");
    p.orderNumber = r.optText("order_number");
    return p;
}

Json PaymentSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("amount", amount)
        .put("refunded_amount", refundedAmount)
        .put("method", method)
        .put("reference", reference)
        .put("payment_date", paymentDate)
        .put("recorded_at", recordedAt)
        .put("order_id", orderId)
        .put("order_number", orderNumber)
        .take();
}

OrderSummary OrderSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    OrderSummary o;
    o.id = r.text("id");
    o.number = r.optText("number");
    o.name = r.optText("name");
    o.currency = r.textOr("currency", QStringLiteral("USD"));
    o.total = r.realOrZero("total");
    o.paymentStatus = r.textOr("payment_status", QStringLiteral("unpaid"));
    o.amountPaid = r.realOrZero("amount_paid");
    o.balanceDue = r.realOrZero("balance_due");
    o.status = r.textOr("status", QStringLiteral("active"));
    o.saleDate = r.optDate("sale_date");
    o.createdAt = r.optDate("created_at");
    return o;
}

Json OrderSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("number", number)
        .put("name", name)
        .put("currency", currency)
        .put("total", total)
        .put("payment_status", paymentStatus)
        .put("amount_paid", amountPaid)
        .put("balance_due", balanceDue)
        .put("status", status)
        .put("sale_date", saleDate)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm

#include "data/models/billing/commission_payable.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CommissionPayable CommissionPayable::fromJson(const Json& json) {
    const JsonReader r(json);
    CommissionPayable c;
    c.id = r.id("id");
    c.companyId = r.id("company_id");
    c.orderId = r.optText("order_id");
    c.quoteId = r.optText("quote_id");
    c.invoiceId = r.optText("invoice_id");
    c.recipientType = r.text("recipient_type");
    c.recipientId = r.id("recipient_id");
    c.recipientName = r.text("recipient_name");
    c.commissionType = r.enumValue<CommissionType>("commission_type");
    c.commissionRateType = r.enumValue<CommissionRateType>("commission_rate_type");
    c.commissionPercentage = r.realOrNull("commission_percentage");
    c.commissionFixedAmount = r.realOrNull("commission_fixed_amount");
    c.baseAmount = r.realOrZero("base_amount");
    c.commissionAmount = r.realOrZero("commission_amount");
    c.status = r.enumOr("status", CommissionPayableStatus::pending);
    c.statusLabel = r.optText("status_label");
    c.amountPaid = r.realOrZero("amount_paid");
    c.balanceDue = r.realOrZero("balance_due");
    c.paymentDate = r.optDate("payment_date");
    c.paymentMethod = r.optText("payment_method");
    c.paymentReference = r.optText("payment_reference");
    c.notes = r.optText("notes");
    c.approvedAt = r.optDate("approved_at");
    c.approvedBy = r.optId("approved_by");
    c.paidAt = r.optDate("paid_at");
    c.paidBy = r.optId("paid_by");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    c.order = r.optObject("order");
    c.quote = r.optObject("quote");
    c.invoice = r.optObject("invoice");
    return c;
}

Json CommissionPayable::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("order_id", orderId)
        .put("quote_id", quoteId)
        .put("invoice_id", invoiceId)
        .put("recipient_type", recipientType)
        .put("recipient_id", recipientId)
        .put("recipient_name", recipientName)
        .put("commission_type", commissionType)
        .put("commission_rate_type", commissionRateType)
        .put("commission_percentage", commissionPercentage)
        .put("commission_fixed_amount", commissionFixedAmount)
        .put("base_amount", baseAmount)
        .put("commission_amount", commissionAmount)
        .put("status", status)
        .put("status_label", statusLabel)
        .put("amount_paid", amountPaid)
        .put("balance_due", balanceDue)
        .put("payment_date", paymentDate)
        .put("payment_method", paymentMethod)
        .put("payment_reference", paymentReference)
        .put("notes", notes)
        .put("approved_at", approvedAt)
        .put("approved_by", approvedBy)
        .put("paid_at", paidAt)
        .put("paid_by", paidBy)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("order", order)
        .put("quote", quote)
        .put("invoice", invoice)
        .take();
}

RecipientCommissionSummary RecipientCommissionSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("recipient_id"),        r.optText("recipient_name"), r.optText("recipient_type"),
            r.realOrZero("total_commission"), r.realOrZero("total_paid"),  r.realOrZero("total_pending"),
            r.truncIntOr("count", 0)};
}

Json RecipientCommissionSummary::toJson() const {
    return JsonWriter()
        .put("recipient_id", recipientId)
        .put("recipient_name", recipientName)
        .put("recipient_type", recipientType)
        .put("total_commission", totalCommission)
        .put("total_paid", totalPaid)
        .put("total_pending", totalPending)
        .put("count", count)
        .take();
}

CommissionSummary CommissionSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    CommissionSummary s;
    s.totalCommission = r.realOrZero("total_commission");
    s.totalPaid = r.realOrZero("total_paid");
    s.totalPending = r.realOrZero("total_pending");
    s.totalApproved = r.realOrZero("total_approved");
    s.totalPartial = r.realOrZero("total_partial");
    s.totalCancelled = r.realOrZero("total_cancelled");
    s.count = r.truncIntOr("total_count", 0);
    s.countPending = r.truncIntOr("count_pending", 0);
    s.countApproved = r.truncIntOr("count_approved", 0);
    s.countPaid = r.truncIntOr("count_paid", 0);
    s.countPartial = r.truncIntOr("count_partial", 0);
    s.countCancelled = r.truncIntOr("count_cancelled", 0);
    s.byRecipient = r.listOf<RecipientCommissionSummary>("by_recipient");
    return s;
}

Json CommissionSummary::toJson() const {
    return JsonWriter()
        .put("total_commission", totalCommission)
        .put("total_paid", totalPaid)
        .put("total_pending", totalPending)
        .put("total_approved", totalApproved)
        .put("total_partial", totalPartial)
        .put("total_cancelled", totalCancelled)
        .put("total_count", count)
        .put("count_pending", countPending)
        .put("count_approved", countApproved)
        .put("count_paid", countPaid)
        .put("count_partial", countPartial)
        .put("count_cancelled", countCancelled)
        .put("by_recipient", byRecipient)
        .take();
}

}  // namespace hm

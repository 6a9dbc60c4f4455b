#include "data/models/billing/payment_plan.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Installment Installment::fromJson(const Json& json) {
    const JsonReader r(json);
    Installment i;
    i.id = r.id("id");
    i.paymentPlanId = r.id("payment_plan_id");
    i.invoiceId = r.optId("invoice_id");
    i.installmentNumber = r.truncInt("installment_number");
    i.dueDate = r.date("due_date");
    i.amount = r.realOrZero("amount");
    i.status = r.enumValue<InstallmentStatus>("status");
    i.paymentId = r.optId("payment_id");
    i.createdAt = r.date("created_at");
    i.updatedAt = r.date("updated_at");
    return i;
}

Json Installment::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("payment_plan_id", paymentPlanId)
        .put("invoice_id", invoiceId)
        .put("installment_number", installmentNumber)
        .put("due_date", dueDate)
        .put("amount", amount)
        .put("status", status)
        .put("payment_id", paymentId)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

PaymentPlan PaymentPlan::fromJson(const Json& json) {
    const JsonReader r(json);
    PaymentPlan p;
    p.id = r.id("id");
    p.invoiceId = r.id("invoice_id");
    p.totalInstallments = r.truncInt("total_installments");
    p.installmentAmount = r.realOrZero("installment_amount");
    p.frequency = r.enumValue<PaymentPlanFrequency>("frequency");
    p.startDate = r.date("start_date");
    p.status = r.enumValue<PaymentPlanStatus>("status");
    p.installments = r.listOf<Installment>("installments");
    p.createdAt = r.date("created_at");
    p.updatedAt = r.date("updated_at");
    return p;
}

Json PaymentPlan::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("invoice_id", invoiceId)
        .put("total_installments", totalInstallments)
        .put("installment_amount", installmentAmount)
        .put("frequency", frequency)
        .put("start_date", startDate)
        .put("status", status)
        .put("installments", installments)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

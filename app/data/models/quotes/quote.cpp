#include "data/models/quotes/quote.h"

#include "data/models/quotes/commission_terms.h"

namespace hm {

quint32 quoteStatusColorOf(const QString& statusName) {
    switch (enumFromName<QuoteStatus>(statusName.toStdString()).value_or(QuoteStatus::draft)) {
        case QuoteStatus::sent:
            return 0xFF2196F3;
        case QuoteStatus::accepted:
            return 0xFF4CAF50;
        case QuoteStatus::rejected:
            return 0xFFE53935;
        case QuoteStatus::expired:
            return 0xFFFF9800;
        case QuoteStatus::draft:
        case QuoteStatus::superseded:
            break;
    }
    return 0xFF9E9E9E;
}

Quote Quote::fromJson(const Json& json) {
    const JsonReader r(json);
    Quote q;
    q.id = r.text("id");
    q.companyId = r.text("company_id");
    q.projectId = r.idOr("project_id", QString());
    q.clientId = r.optText("client_id");
    q.source = r.textOr("source", QStringLiteral("manual"));
    q.facilityId = r.optText("facility_id");
    q.billToType = r.textOr("bill_to_type", QStringLiteral("client"));
    q.billToAccountId = r.optText("bill_to_account_id");
    q.billToAccount = r.optObject("bill_to_account");
    q.priceListId = r.optTruncInt("price_list_id");
    q.priceListRevision = r.optTruncInt("price_list_revision");
    q.number = r.optText("number");
    q.name = r.optText("name");
    q.status = r.enumOr("status", QuoteStatus::draft);
    q.supersededById = r.optText("superseded_by_id");
    q.currency = r.textOr("currency", QStringLiteral("USD"));
    q.subtotal = r.realOrZero("subtotal");
    q.tax = r.realOrZero("tax");
    q.total = r.realOrZero("total");
    q.validUntil = r.optDate("valid_until");
    q.lineItems = r.listOf<QuoteLineItem>("line_items");
    q.notes = r.optText("notes");
    q.discountType = r.textOr("discount_type", QStringLiteral("none"));
    q.discountValue = r.realOrZero("discount_value");
    q.discountAmount = r.realOrZero("discount_amount");
    q.discountAppliesToTax = r.optFlag("discount_applies_to_tax");
    q.paymentTerms = r.optText("payment_terms");
    q.paymentTermsDescription = r.optText("payment_terms_description");
    q.depositRequired = r.flag("deposit_required", false);
    q.depositPercentage = r.realOrNull("deposit_percentage");
    q.depositAmount = r.realOrNull("deposit_amount");
    q.depositPaid = r.flag("deposit_paid", false);
    q.depositPaidAt = r.optDate("deposit_paid_at");
    q.depositPaymentMethod = r.optText("deposit_payment_method");
    q.depositPaymentReference = r.optText("deposit_payment_reference");
    q.depositPaymentUrl = r.optText("deposit_payment_url");
    q.pendingDepositPayment = r.optRecord<QuoteDepositPayment>("pending_deposit_payment");
    q.installmentsCount = r.optTruncInt("installments_count");
    if (r.has("installments_schedule")) q.installmentsSchedule = r.objectList("installments_schedule");
    q.paymentDueDate = r.optDate("payment_due_date");
    q.taxAllocationStrategy = r.optText("tax_allocation_strategy");
    q.invoiceDisplayMode = r.optText("invoice_display_mode");
    q.responseDeadline = r.optDate("response_deadline");
    q.sentAt = r.optDate("sent_at");
    q.viewedAt = r.optDate("viewed_at");
    q.viewCount = r.truncIntOr("view_count", 0);
    q.views = r.listOf<QuoteView>("views");
    q.daysUntilExpiration = r.optTruncInt("days_until_expiration");
    q.isExpired = r.flag("is_expired", false);
    q.isExpiringSoon = r.flag("is_expiring_soon", false);
    q.expirationStatus = r.optText("expiration_status");
    q.expirationStatusLabel = r.optText("expiration_status_label");
    q.daysWithoutResponse = r.optTruncInt("days_without_response");
    q.needsFollowUp = r.flag("needs_follow_up", false);
    q.followUpSettings = r.optObject("follow_up_settings");
    q.lastFollowUpSentAt = r.optDate("last_follow_up_sent_at");
    q.createdAt = r.optDate("created_at");
    q.updatedAt = r.optDate("updated_at");
    q.approvalStatus = r.optEnum<QuoteApprovalStatus>("approval_status");
    q.approvedBy = r.optId("approved_by");
    q.approvedAt = r.optDate("approved_at");
    q.rejectedBy = r.optId("rejected_by");
    q.rejectedAt = r.optDate("rejected_at");
    q.approvalNotes = r.optText("approval_notes");
    q.canBeSent = r.flag("can_be_sent", true);
    q.canSubmitForApproval = r.flag("can_submit_for_approval", true);
    q.isPendingApproval = r.flag("is_pending_approval", false);
    q.isApproved = r.flag("is_approved", false);
    q.isRejected = r.flag("is_rejected", false);
    q.taxRateId = r.optText("tax_rate_id");
    q.customTaxRate = r.realOrNull("custom_tax_rate");
    q.useCustomTaxRate = r.flag("use_custom_tax_rate", false);
    q.taxInclusive = r.flag("tax_inclusive", false);
    q.priceOverrides = r.realMap("price_overrides");
    q.unitPriceOverrides = r.realMap("unit_price_overrides");
    q.customItems = r.listOf<QuoteCustomItem>("custom_items");
    q.showPriceDetails = r.flag("show_price_details", true);
    q.groupCutoutLineItems = r.flag("group_cutout_line_items", false);
    q.materialOptions = r.listOf<QuoteMaterialOption>("material_options");
    q.selectedMaterialOption = r.optTruncInt("selected_material_option");
    q.drawingId = r.optText("drawing_id");
    q.drawingRevisionId = r.optText("drawing_revision_id");
    q.areaIds = r.textList("area_ids");
    q.clientAccessToken = r.optText("client_access_token");
    readCommissionTerms(r, q);
    q.project = r.optRecord<Project>("project");
    q.client = r.optRecord<Client>("client");
    q.salespersonId = r.optId("salesperson_id");
    q.salesperson = r.optRecord<User>("salesperson");
    q.salespersonName = r.optText("salesperson_name");
    q.assignedTo = r.optId("assigned_to");
    q.assignedUser = r.optRecord<User>("assigned_user");
    q.orders = r.listOf<OrderSummary>("orders");
    q.payments = r.listOf<PaymentSummary>("payments");
    q.contracts = r.listOf<ContractSummary>("contracts");
    return q;
}

Json Quote::toJson() const {
    JsonWriter w;
    w.put("id", id)
        .put("company_id", companyId)
        .put("project_id", projectId)
        .put("client_id", clientId)
        .put("source", source)
        .put("facility_id", facilityId)
        .put("bill_to_type", billToType)
        .put("bill_to_account_id", billToAccountId)
        .put("bill_to_account", billToAccount)
        .put("price_list_id", priceListId)
        .put("price_list_revision", priceListRevision)
        .put("number", number)
        .put("name", name)
        .put("status", status)
        .put("superseded_by_id", supersededById)
        .put("currency", currency)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("total", total)
        .put("valid_until", validUntil)
        .put("line_items", lineItems)
        .put("notes", notes)
        .put("discount_type", discountType)
        .put("discount_value", discountValue)
        .put("discount_amount", discountAmount)
        .put("discount_applies_to_tax", discountAppliesToTax)
        .put("payment_terms", paymentTerms)
        .put("payment_terms_description", paymentTermsDescription)
        .put("deposit_required", depositRequired)
        .put("deposit_percentage", depositPercentage)
        .put("deposit_amount", depositAmount)
        .put("deposit_paid", depositPaid)
        .put("deposit_paid_at", depositPaidAt)
        .put("deposit_payment_method", depositPaymentMethod)
        .put("deposit_payment_reference", depositPaymentReference)
        .put("deposit_payment_url", depositPaymentUrl)
        .put("pending_deposit_payment", pendingDepositPayment)
        .put("installments_count", installmentsCount)
        .put("installments_schedule", installmentsSchedule)
        .put("payment_due_date", paymentDueDate)
        .put("tax_allocation_strategy", taxAllocationStrategy)
        .put("invoice_display_mode", invoiceDisplayMode)
        .put("response_deadline", responseDeadline)
        .put("sent_at", sentAt)
        .put("viewed_at", viewedAt)
        .put("view_count", viewCount)
        .put("views", views)
        .put("days_until_expiration", daysUntilExpiration)
        .put("is_expired", isExpired)
        .put("is_expiring_soon", isExpiringSoon)
        .put("expiration_status", expirationStatus)
        .put("expiration_status_label", expirationStatusLabel)
        .put("days_without_response", daysWithoutResponse)
        .put("needs_follow_up", needsFollowUp)
        .put("follow_up_settings", followUpSettings)
        .put("last_follow_up_sent_at", lastFollowUpSentAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("approval_status", approvalStatus)
        .put("approved_by", approvedBy)
        .put("approved_at", approvedAt)
        .put("rejected_by", rejectedBy)
        .put("rejected_at", rejectedAt)
        .put("approval_notes", approvalNotes)
        .put("can_be_sent", canBeSent)
        .put("can_submit_for_approval", canSubmitForApproval)
        .put("is_pending_approval", isPendingApproval)
        .put("is_approved", isApproved)
        .put("is_rejected", isRejected)
        .put("tax_rate_id", taxRateId)
        .put("custom_tax_rate", customTaxRate)
        .put("use_custom_tax_rate", useCustomTaxRate)
        .put("tax_inclusive", taxInclusive)
        .put("price_overrides", priceOverrides)
        .put("unit_price_overrides", unitPriceOverrides)
        .put("custom_items", customItems)
        .put("show_price_details", showPriceDetails)
        .put("group_cutout_line_items", groupCutoutLineItems)
        .put("material_options", materialOptions)
        .put("selected_material_option", selectedMaterialOption)
        .put("drawing_id", drawingId)
        .put("drawing_revision_id", drawingRevisionId)
        .put("area_ids", areaIds)
        .put("client_access_token", clientAccessToken);
    return writeCommissionTerms(w, *this)
        .put("project", project)
        .put("client", client)
        .put("salesperson_id", salespersonId)
        .put("salesperson", salesperson)
        .put("salesperson_name", salespersonName)
        .put("assigned_to", assignedTo)
        .put("assigned_user", assignedUser)
        .put("orders", orders)
        .put("payments", payments)
        .put("contracts", contracts)
        .take();
}

}  // namespace hm

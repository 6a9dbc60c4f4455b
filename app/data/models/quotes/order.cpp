#include "data/models/quotes/order.h"

#include "data/models/quotes/commission_terms.h"

namespace hm {

quint32 orderStatusColor(OrderStatus status) {
    switch (status) {
        case OrderStatus::active:
            return 0xFF2196F3;
        case OrderStatus::completed:
            return 0xFF4CAF50;
        case OrderStatus::cancelled:
            return 0xFFF44336;
        case OrderStatus::onHold:
            return 0xFFFF9800;
    }
    return 0xFF9E9E9E;
}

quint32 orderPaymentStatusColor(OrderPaymentStatus status) {
    switch (status) {
        case OrderPaymentStatus::unpaid:
            return 0xFFF44336;
        case OrderPaymentStatus::partial:
            return 0xFFFFC107;
        case OrderPaymentStatus::paid:
            return 0xFF4CAF50;
        case OrderPaymentStatus::refunded:
            return 0xFF9C27B0;
    }
    return 0xFF9E9E9E;
}

QString orderPaymentStatusIcon(OrderPaymentStatus status) {
    switch (status) {
        case OrderPaymentStatus::unpaid:
            return QStringLiteral("money_off");
        case OrderPaymentStatus::partial:
            return QStringLiteral("timelapse");
        case OrderPaymentStatus::paid:
            return QStringLiteral("check_circle");
        case OrderPaymentStatus::refunded:
            return QStringLiteral("undo");
    }
    return QString();
}

quint32 quickBooksStatusColor(QuickBooksStatus status) {
    switch (status) {
        case QuickBooksStatus::notExported:
            return 0xFF9E9E9E;
        case QuickBooksStatus::exported:
            return 0xFF4CAF50;
        case QuickBooksStatus::needsAttention:
            return 0xFFFF9800;
        case QuickBooksStatus::disabled:
            return 0xFF607D8B;
    }
    return 0xFF9E9E9E;
}

std::optional<quint32> orderPaymentStatusColorOf(const QString& name) {
    const auto status = enumFromName<OrderPaymentStatus>(name.toStdString());
    if (!status) return std::nullopt;
    return orderPaymentStatusColor(*status);
}

QuoteSummary QuoteSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteSummary q;
    q.id = r.text("id");
    q.number = r.optText("number");
    q.status = r.textOr("status", QStringLiteral("draft"));
    q.currency = r.textOr("currency", QStringLiteral("USD"));
    q.subtotal = r.realOrZero("subtotal");
    q.tax = r.realOrZero("tax");
    q.total = r.realOrZero("total");
    q.validUntil = r.optDate("valid_until");
    q.sentAt = r.optDate("sent_at");
    q.acceptedAt = r.optDate("accepted_at");
    q.createdAt = r.optDate("created_at");
    q.depositRequired = r.flag("deposit_required", false);
    q.depositPaid = r.flag("deposit_paid", false);
    q.depositPercentage = r.realOrNull("deposit_percentage");
    q.depositAmount = r.realOrNull("deposit_amount");
    return q;
}

Json QuoteSummary::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("number", number)
        .put("status", status)
        .put("currency", currency)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("total", total)
        .put("valid_until", validUntil)
        .put("sent_at", sentAt)
        .put("accepted_at", acceptedAt)
        .put("created_at", createdAt)
        .put("deposit_required", depositRequired)
        .put("deposit_paid", depositPaid)
        .put("deposit_percentage", depositPercentage)
        .put("deposit_amount", depositAmount)
        .take();
}

PaymentRecord PaymentRecord::fromJson(const Json& json) {
    const JsonReader r(json);
    PaymentRecord p;
    p.id = r.text("id");
    p.amount = r.realOrZero("amount");
    p.method = r.textOr("method", QStringLiteral("cash"));
    p.reference = r.optText("reference");
    p.date = r.text("date");
    p.recordedAt = r.optText("recorded_at");
    p.isDeposit = r.flag("is_deposit", false);
    p.installmentNumber = r.optTruncInt("installment_number");
    p.viaQuickBooks = r.flag("via_quickbooks", false);
    return p;
}

Json PaymentRecord::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("amount", amount)
        .put("method", method)
        .put("reference", reference)
        .put("date", date)
        .put("recorded_at", recordedAt)
        .put("is_deposit", isDeposit)
        .put("installment_number", installmentNumber)
        .put("via_quickbooks", viaQuickBooks)
        .take();
}

Order Order::fromJson(const Json& json) {
    const JsonReader r(json);
    Order o;
    o.id = r.text("id");
    o.companyId = r.text("company_id");
    o.createdBy = r.optTruncInt("created_by");
    o.projectId = r.text("project_id");
    o.quoteId = r.optText("quote_id");
    o.number = r.optText("number");
    o.name = r.optText("name");
    o.currency = r.textOr("currency", QStringLiteral("USD"));
    o.subtotal = r.realOrZero("subtotal");
    o.tax = r.realOrZero("tax");
    o.discountAmount = r.realOrZero("discount_amount");
    o.total = r.realOrZero("total");
    o.paymentStatus = r.enumOr("payment_status", OrderPaymentStatus::unpaid);
    o.amountPaid = r.realOrZero("amount_paid");
    o.balanceDue = r.realOrZero("balance_due");
    o.paymentDueDate = r.optDate("payment_due_date");
    o.payments = r.optListOf<PaymentRecord>("payments");
    o.quoteDepositPayment = r.optRecord<QuoteDepositPayment>("quote_deposit_payment");
    o.quickbooksStatus = r.enumOr("quickbooks_status", QuickBooksStatus::notExported);
    o.quickbooksId = r.optText("quickbooks_id");
    o.quickbooksExportedAt = r.optDate("quickbooks_exported_at");
    o.quickbooksError = r.optText("quickbooks_error");
    o.saleDate = r.optDate("sale_date");
    o.priceList = r.optText("price_list");
    o.salesperson = r.optText("salesperson");
    if (r.has("line_items")) o.lineItems = r.objectList("line_items");
    o.sqft = r.realOrNull("sqft");
    o.notes = r.optText("notes");
    o.poNumber = r.optText("po_number");
    o.drawingSnapshot = r.optObject("drawing_snapshot");
    o.leadName = r.optText("lead_name");
    o.accountName = r.optText("account_name");
    o.billToType = r.textOr("bill_to_type", QStringLiteral("client"));
    o.billToAccountId = r.optText("bill_to_account_id");
    o.billToAccount = r.optObject("bill_to_account");
    o.paymentTerms = r.optText("payment_terms");
    o.depositRequired = r.flag("deposit_required", false);
    o.depositPercentage = r.realOrNull("deposit_percentage");
    o.depositAmount = r.realOrNull("deposit_amount");
    o.installmentsCount = r.optTruncInt("installments_count");
    o.taxAllocationStrategy = r.optText("tax_allocation_strategy");
    o.effectiveTaxAllocationStrategy = r.optText("effective_tax_allocation_strategy");
    o.invoiceDisplayMode = r.optText("invoice_display_mode");
    o.status = r.enumOr("status", OrderStatus::active);
    o.createdAt = r.optDate("created_at");
    o.updatedAt = r.optDate("updated_at");
    readCommissionTerms(r, o);
    o.project = r.optRecord<Project>("project");
    o.quoteSummary = r.optRecord<QuoteSummary>("quote");
    o.invoice = r.optRecord<Invoice>("invoice");
    o.invoices = r.listOf<Invoice>("invoices");
    o.creator = r.optRecord<User>("creator");
    return o;
}

Json Order::toJson() const {
    JsonWriter w;
    w.put("id", id)
        .put("company_id", companyId)
        .put("created_by", createdBy)
        .put("project_id", projectId)
        .put("quote_id", quoteId)
        .put("number", number)
        .put("name", name)
        .put("currency", currency)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("discount_amount", discountAmount)
        .put("total", total)
        .put("payment_status", paymentStatus)
        .put("amount_paid", amountPaid)
        .put("balance_due", balanceDue)
        .put("payment_due_date", paymentDueDate)
        .put("payments", payments)
        .put("quote_deposit_payment", quoteDepositPayment)
        .put("quickbooks_status", quickbooksStatus)
        .put("quickbooks_id", quickbooksId)
        .put("quickbooks_exported_at", quickbooksExportedAt)
        .put("quickbooks_error", quickbooksError)
        .put("sale_date", saleDate)
        .put("price_list", priceList)
        .put("salesperson", salesperson)
        .put("line_items", lineItems)
        .put("sqft", sqft)
        .put("notes", notes)
        .put("po_number", poNumber)
        .put("drawing_snapshot", drawingSnapshot)
        .put("lead_name", leadName)
        .put("account_name", accountName)
        .put("bill_to_type", billToType)
        .put("bill_to_account_id", billToAccountId)
        .put("bill_to_account", billToAccount)
        .put("payment_terms", paymentTerms)
        .put("deposit_required", depositRequired)
        .put("deposit_percentage", depositPercentage)
        .put("deposit_amount", depositAmount)
        .put("installments_count", installmentsCount)
        .put("tax_allocation_strategy", taxAllocationStrategy)
        .put("effective_tax_allocation_strategy", effectiveTaxAllocationStrategy)
        .put("invoice_display_mode", invoiceDisplayMode)
        .put("status", status)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt);
    return writeCommissionTerms(w, *this)
        .put("project", project)
        .put("quote", quoteSummary)
        .put("invoice", invoice)
        .put("invoices", invoices)
        .put("creator", creator)
        .take();
}

QString Order::displayName() const {
    if (number) return *number;
    if (name) return *name;
    if (project && project->title) return *project->title;
    return QStringLiteral("Order ") + id;
}

}  // namespace hm

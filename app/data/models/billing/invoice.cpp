#include "data/models/billing/invoice.h"

#include <QDebug>
#include <QHash>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Invoice Invoice::fromJson(const Json& json) {
    const JsonReader r(json);
    Invoice i;
    i.id = r.text("id");
    i.companyId = r.text("company_id");
    i.clientId = r.optText("client_id");
    i.clientName = r.optText("client_name");
    i.clientEmail = r.optText("client_email");
    i.clientAvatarUrl = r.optText("client_avatar_url");
    i.billToType = r.textOr("bill_to_type", QStringLiteral("client"));
    i.billToAccountId = r.optText("bill_to_account_id");
    i.billToAccount = r.optObject("bill_to_account");
    i.accountName = r.optText("account_name");
    i.projectId = r.optText("project_id");
    i.projectName = r.optText("project_name");
    i.projectCode = r.optText("project_code");
    i.projectKanbanStage = r.optRecord<KanbanStage>("project_kanban_stage");
    i.projectStageLabel = r.optText("project_stage_label");
    i.orderId = r.optText("order_id");
    i.orderNumber = r.optText("order_number");
    i.salespersonName = r.optText("salesperson_name");
    i.sequenceNumber = r.optTruncInt("sequence_number");
    i.invoiceType = r.optText("invoice_type");
    i.parentOrderTotal = r.realOrNull("parent_order_total");
    i.invoiceNumber = r.text("invoice_number");
    i.poNumber = r.optText("po_number");
    i.issueDate = r.date("issue_date");
    i.dueDate = r.date("due_date");
    i.subtotal = r.realOrZero("subtotal");
    i.tax = r.realOrZero("tax");
    i.discountAmount = r.realOrZero("discount_amount");
    i.total = r.realOrZero("total");
    i.currency = r.text("currency");
    i.status = r.enumValue<InvoiceStatus>("status");
    i.lineItems = r.listOf<InvoiceLineItem>("line_items");
    i.notes = r.optText("notes");
    i.terms = r.optText("terms");
    i.attachments = r.objectsSkippingOthers("attachments");
    i.sentAt = r.optDate("sent_at");
    i.paidAt = r.optDate("paid_at");
    i.firstViewedAt = r.optDate("first_viewed_at");
    i.lastViewedAt = r.optDate("last_viewed_at");
    i.viewCount = r.truncIntOr("view_count", 0);
    i.createdAt = r.date("created_at");
    i.updatedAt = r.date("updated_at");
    i.deletedAt = r.optDate("deleted_at");
    i.totalPaid = r.realOrZero("total_paid");
    i.balanceDueRaw = r.realOrZero("balance_due");
    i.isOverdueRaw = r.optFlag("is_overdue");
    i.paymentPlan = r.optRecord<PaymentPlan>("payment_plan");
    i.paymentUrl = r.optText("payment_url");
    i.quickbooksInvoiceId = r.optText("quickbooks_invoice_id");
    i.quickbooksSyncStatus = r.optText("quickbooks_sync_status");
    i.quickbooksLastSyncedAt = r.optDate("quickbooks_last_synced_at");
    i.hasGatewayPayments = r.flag("has_gateway_payments", false);
    i.createdBy = r.optTruncInt("created_by");
    i.creator = r.optRecord<User>("creator");
    i.source = r.textOr("source", QStringLiteral("manual"));
    return i;
}

Json Invoice::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("client_id", clientId)
        .put("client_name", clientName)
        .put("client_email", clientEmail)
        .put("client_avatar_url", clientAvatarUrl)
        .put("bill_to_type", billToType)
        .put("bill_to_account_id", billToAccountId)
        .put("bill_to_account", billToAccount)
        .put("account_name", accountName)
        .put("project_id", projectId)
        .put("project_name", projectName)
        .put("project_code", projectCode)
        .put("project_kanban_stage", projectKanbanStage)
        .put("project_stage_label", projectStageLabel)
        .put("order_id", orderId)
        .put("order_number", orderNumber)
        .put("salesperson_name", salespersonName)
        .put("sequence_number", sequenceNumber)
        .put("invoice_type", invoiceType)
        .put("parent_order_total", parentOrderTotal)
        .put("invoice_number", invoiceNumber)
        .put("po_number", poNumber)
        .put("issue_date", issueDate)
        .put("due_date", dueDate)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("discount_amount", discountAmount)
        .put("total", total)
        .put("currency", currency)
        .put("status", status)
        .put("line_items", lineItems)
        .put("notes", notes)
        .put("terms", terms)
        .put("attachments", attachments)
        .put("sent_at", sentAt)
        .put("paid_at", paidAt)
        .put("first_viewed_at", firstViewedAt)
        .put("last_viewed_at", lastViewedAt)
        .put("view_count", viewCount)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("deleted_at", deletedAt)
        .put("total_paid", totalPaid)
        .put("balance_due", balanceDueRaw)
        .put("is_overdue", isOverdueRaw)
        .put("payment_plan", paymentPlan)
        .put("payment_url", paymentUrl)
        .put("quickbooks_invoice_id", quickbooksInvoiceId)
        .put("quickbooks_sync_status", quickbooksSyncStatus)
        .put("quickbooks_last_synced_at", quickbooksLastSyncedAt)
        .put("has_gateway_payments", hasGatewayPayments)
        .put("created_by", createdBy)
        .put("creator", creator)
        .put("source", source)
        .take();
}

double Invoice::balanceDue() const {
    if (balanceDueRaw > 0 || totalPaid > 0) return balanceDueRaw;
    return total;
}

size_t qHash(const InvoiceListQuery& query, size_t seed) {
    return qHashMulti(seed, query.clientId.value_or(QString()), query.clientId.has_value(), query.page,
                      query.projectId.value_or(QString()), query.status.value_or(QString()));
}

QDebug operator<<(QDebug debug, const InvoiceListQuery& query) {
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "client: " << query.clientId.value_or(QStringLiteral("-"))
                              << ", page: " << query.page
                              << ", project: " << query.projectId.value_or(QStringLiteral("-"))
                              << ", status: " << query.status.value_or(QStringLiteral("-"));
    return debug;
}

}  // namespace hm

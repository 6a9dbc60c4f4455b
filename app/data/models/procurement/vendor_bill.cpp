#include "data/models/procurement/vendor_bill.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

StatusLook vendorBillStatusLook(VendorBillStatus status) {
    switch (status) {
        case VendorBillStatus::draft:
            return {0xFF9E9E9E, 0xe21a};  // edit
        case VendorBillStatus::pending:
            return {0xFFFF9800, 0xe325};  // hourglass_empty
        case VendorBillStatus::approved:
            return {0xFF2196F3, 0xe159};  // check_circle
        case VendorBillStatus::paid:
            return {0xFF4CAF50, 0xe46a};  // paid
        case VendorBillStatus::partial:
            return {0xFF009688, 0xe4c3};  // pie_chart
        case VendorBillStatus::overdue:
            return {0xFFF44336, 0xe6cb};  // warning
        case VendorBillStatus::cancelled:
            return {0xFF9E9E9E, 0xe0e1};  // block
        case VendorBillStatus::disputed:
            return {0xFFFF9800, 0xe2d3};  // gavel
    }
    return {0xFF9E9E9E, 0xe21a};
}

VendorBillItem VendorBillItem::fromJson(const Json& json) {
    const JsonReader r(json);
    VendorBillItem item;
    item.id = r.id("id");
    item.vendorBillId = r.id("vendor_bill_id");
    item.purchaseOrderItemId = r.optText("purchase_order_item_id");
    item.description = r.text("description");
    // Missing means one; sent but unreadable means 0, like every other lenient amount.
    item.quantity = r.has("quantity") ? r.realOrZero("quantity") : 1.0;
    item.unit = r.optText("unit");
    item.unitPrice = r.realOrZero("unit_price");
    item.total = r.realOrZero("total");
    item.categoryId = r.optText("category_id");
    item.notes = r.optText("notes");
    item.createdAt = r.optText("created_at");
    return item;
}

Json VendorBillItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("vendor_bill_id", vendorBillId)
        .put("purchase_order_item_id", purchaseOrderItemId)
        .put("description", description)
        .put("quantity", quantity)
        .put("unit", unit)
        .put("unit_price", unitPrice)
        .put("total", total)
        .put("category_id", categoryId)
        .put("notes", notes)
        .put("created_at", createdAt)
        .take();
}

VendorBillSupplierSummary VendorBillSupplierSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.text("name"), r.optText("email"), r.optText("phone")};
}

Json VendorBillSupplierSummary::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).put("phone", phone).take();
}

VendorBill VendorBill::fromJson(const Json& json) {
    const JsonReader r(json);
    VendorBill b;
    b.id = r.id("id");
    b.companyId = r.id("company_id");
    b.supplierId = r.id("supplier_id");
    b.purchaseOrderId = r.optText("purchase_order_id");
    b.billNumber = r.text("bill_number");
    b.supplierInvoiceNumber = r.optText("vendor_reference");
    b.status = r.enumOr("status", VendorBillStatus::draft);
    b.statusLabel = r.optText("status_label");
    b.statusColor = r.optText("status_color");
    b.billDate = r.text("bill_date");
    b.dueDate = r.optText("due_date");
    b.paidDate = r.optText("paid_date");
    b.subtotal = r.realOrZero("subtotal");
    b.taxAmount = r.realOrZero("tax_amount");
    b.discountAmount = r.realOrZero("discount_amount");
    b.total = r.realOrZero("total_amount");
    b.amountPaid = r.realOrZero("amount_paid");
    b.balanceDue = r.realOrZero("balance_due");
    b.isOverdue = r.flag("is_overdue", false);
    b.currency = r.textOr("currency", b.currency);
    b.notes = r.optText("notes");
    b.paymentTerms = r.optText("payment_terms");
    b.attachments = r.textList("attachments");
    b.approvedBy = r.optId("approved_by");
    b.approvedAt = r.optText("approved_at");
    b.financialTransactionId = r.optText("financial_transaction_id");
    b.supplier = r.optRecord<VendorBillSupplierSummary>("supplier");
    b.items = r.listOf<VendorBillItem>("items");
    b.itemsCount = r.optTruncInt("items_count");
    b.quickbooksBillId = r.optText("quickbooks_bill_id");
    b.qbSyncStatus = r.optText("qb_sync_status");
    b.quickbooksSyncedAt = r.optText("quickbooks_synced_at");
    b.createdAt = r.optText("created_at");
    b.updatedAt = r.optText("updated_at");
    return b;
}

Json VendorBill::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("supplier_id", supplierId)
        .put("purchase_order_id", purchaseOrderId)
        .put("bill_number", billNumber)
        .put("vendor_reference", supplierInvoiceNumber)
        .put("status", status)
        .put("status_label", statusLabel)
        .put("status_color", statusColor)
        .put("bill_date", billDate)
        .put("due_date", dueDate)
        .put("paid_date", paidDate)
        .put("subtotal", subtotal)
        .put("tax_amount", taxAmount)
        .put("discount_amount", discountAmount)
        .put("total_amount", total)
        .put("amount_paid", amountPaid)
        .put("balance_due", balanceDue)
        .put("is_overdue", isOverdue)
        .put("currency", currency)
        .put("notes", notes)
        .put("payment_terms", paymentTerms)
        .put("attachments", attachments)
        .put("approved_by", approvedBy)
        .put("approved_at", approvedAt)
        .put("financial_transaction_id", financialTransactionId)
        .put("supplier", supplier)
        .put("items", items)
        .put("items_count", itemsCount)
        .put("quickbooks_bill_id", quickbooksBillId)
        .put("qb_sync_status", qbSyncStatus)
        .put("quickbooks_synced_at", quickbooksSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

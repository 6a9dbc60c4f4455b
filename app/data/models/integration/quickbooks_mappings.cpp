#include "data/models/integration/quickbooks_mappings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

namespace {
constexpr auto kSynced = QuickBooksMappingSyncStatus::synced;
}

QuickBooksInvoiceMapping QuickBooksInvoiceMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("order_id"),
            r.text("quickbooks_invoice_id"),
            r.optText("quickbooks_doc_number"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kSynced),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("created_at"),
            r.optDate("updated_at")};
}

Json QuickBooksInvoiceMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("order_id", orderId)
        .put("quickbooks_invoice_id", quickbooksInvoiceId)
        .put("quickbooks_doc_number", quickbooksDocNumber)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

PaymentNested PaymentNested::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),           r.text("invoice_id"), r.realOrZero("amount"), r.text("payment_method"),
            r.date("payment_date"), r.text("status")};
}

Json PaymentNested::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("invoice_id", invoiceId)
        .put("amount", amount)
        .put("payment_method", paymentMethod)
        .put("payment_date", paymentDate)
        .put("status", status)
        .take();
}

QuickBooksPaymentMapping QuickBooksPaymentMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("payment_id"),
            r.text("quickbooks_payment_id"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kSynced),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("created_at"),
            r.optDate("updated_at"),
            r.optRecord<PaymentNested>("payment")};
}

Json QuickBooksPaymentMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("payment_id", paymentId)
        .put("quickbooks_payment_id", quickbooksPaymentId)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .put("payment", payment)
        .take();
}

QuickBooksEstimateMapping QuickBooksEstimateMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("quote_id"),
            r.text("quickbooks_estimate_id"),
            r.optText("quickbooks_doc_number"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kSynced),
            r.optText("quickbooks_invoice_id"),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("converted_at"),
            r.optDate("created_at"),
            r.optDate("updated_at")};
}

Json QuickBooksEstimateMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("quote_id", quoteId)
        .put("quickbooks_estimate_id", quickbooksEstimateId)
        .put("quickbooks_doc_number", quickbooksDocNumber)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_invoice_id", quickbooksInvoiceId)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("converted_at", convertedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QuickBooksVendorMapping QuickBooksVendorMapping::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("company_id"),
            r.text("supplier_id"),
            r.text("quickbooks_vendor_id"),
            r.optText("sync_token"),
            r.enumOr("sync_status", kSynced),
            r.optObject("quickbooks_data"),
            r.optDate("last_synced_at"),
            r.optDate("created_at"),
            r.optDate("updated_at")};
}

Json QuickBooksVendorMapping::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("supplier_id", supplierId)
        .put("quickbooks_vendor_id", quickbooksVendorId)
        .put("sync_token", syncToken)
        .put("sync_status", syncStatus)
        .put("quickbooks_data", quickbooksData)
        .put("last_synced_at", lastSyncedAt)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

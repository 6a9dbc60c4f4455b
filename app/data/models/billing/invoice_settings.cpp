#include "data/models/billing/invoice_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

InvoiceSettings InvoiceSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    const InvoiceSettings defaults;
    InvoiceSettings s;
    s.defaultNotes = r.optText("default_notes");
    s.defaultTerms = r.optText("default_terms");
    s.defaultPaymentInfo = r.optText("default_payment_info");
    s.defaultDueDays = r.truncIntOr("default_due_days", defaults.defaultDueDays);
    s.autoAttachProjectFiles = r.flag("auto_attach_project_files", false);
    s.taxAllocationStrategy = r.textOr("tax_allocation_strategy", defaults.taxAllocationStrategy);
    s.invoiceDisplayMode = r.textOr("invoice_display_mode", defaults.invoiceDisplayMode);
    s.deferInvoiceUntilCompletion = r.flag("defer_invoice_until_completion", false);
    s.taxAllLineItems = r.flag("tax_all_line_items", false);
    s.taxMaterialLineItems = r.flag("tax_material_line_items", true);
    s.editPaidInvoices = r.flag("edit_paid_invoices", false);
    s.portalBankOnlyAbove = r.optReal("portal_bank_only_above");
    return s;
}

Json InvoiceSettings::toJson() const {
    return JsonWriter()
        .put("default_notes", defaultNotes)
        .put("default_terms", defaultTerms)
        .put("default_payment_info", defaultPaymentInfo)
        .put("default_due_days", defaultDueDays)
        .put("auto_attach_project_files", autoAttachProjectFiles)
        .put("tax_allocation_strategy", taxAllocationStrategy)
        .put("invoice_display_mode", invoiceDisplayMode)
        .put("defer_invoice_until_completion", deferInvoiceUntilCompletion)
        .put("tax_all_line_items", taxAllLineItems)
        .put("tax_material_line_items", taxMaterialLineItems)
        .put("edit_paid_invoices", editPaidInvoices)
        .put("portal_bank_only_above", portalBankOnlyAbove)
        .take();
}

}  // namespace hm

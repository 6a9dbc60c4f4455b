#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// A company's invoice defaults and billing choices. A value made without arguments holds the defaults
// that stand in when the company has stored none.
struct InvoiceSettings {
    std::optional<QString> defaultNotes;
    std::optional<QString> defaultTerms;
    std::optional<QString> defaultPaymentInfo;  // appended to a new invoice's notes
    qint64 defaultDueDays = 30;
    bool autoAttachProjectFiles = false;
    QString taxAllocationStrategy = QStringLiteral("proportional");  // or "last_invoice"
    QString invoiceDisplayMode = QStringLiteral("simple");           // or "gross_with_credit"
    bool deferInvoiceUntilCompletion = false;
    bool taxAllLineItems = false;
    bool taxMaterialLineItems = true;
    bool editPaidInvoices = false;
    // Invoices with a larger balance are payable by bank transfer only in the client portal.
    std::optional<double> portalBankOnlyAbove;

    static InvoiceSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InvoiceSettings&) const = default;
};

}  // namespace hm

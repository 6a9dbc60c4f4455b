#include "presentation/features/billing/invoice_status_text.h"

#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"

namespace hm {

QString invoiceStatusText(const Invoice& invoice, const AppLocalizations& texts) {
    if (invoice.isOverpaid()) return texts.invoiceStatusOverpaid();
    if (invoice.isIssuedNotSent()) return texts.invoiceStatusIssued();
    switch (invoice.status) {
        case InvoiceStatus::draft:
            return texts.requisitionStatusDraft();
        case InvoiceStatus::sent:
            return texts.invoiceStatusSent();
        case InvoiceStatus::partiallyPaid:
            return texts.invoiceStatusPartiallyPaid();
        case InvoiceStatus::paid:
            return texts.commissionPaid();
        case InvoiceStatus::overdue:
            return texts.invoiceStatusOverdue();
        case InvoiceStatus::cancelled:
            return texts.commissionStatusCancelled();
    }
    return QString();
}

}  // namespace hm

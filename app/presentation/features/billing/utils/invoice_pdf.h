#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/quotes/quote_pdf_build_result.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
class AppLocalizations;
struct Invoice;
struct Payment;
struct Project;
struct Quote;

// An invoice as the quote-shaped record the PDF generator prints, in the invoice's own currency, with the
// payments that count (completed or partly refunded).
Quote invoiceAsQuoteDocument(const Invoice& invoice, const QList<Payment>& payments,
                             const std::optional<Project>& project);

struct InvoicePdfOptions {
    std::optional<QString> documentTitle;
    bool refreshSettings = true;
    bool showQuantities = true;
    bool showSignature = false;
};

// Gathers the invoice, its job, its bill-to client, its payments and (when asked) its image attachments
// and renders the PDF without showing it. None when `context` closed meanwhile or the generator failed
// (it reports that itself); a failure to read the invoice reaches the caller.
QCoro::Task<std::optional<QuotePdfBuildResult>> buildInvoicePdf(
    QWidget* context, state::ProviderContainer& container, const AppLocalizations& texts,
    bool includeAttachments, QString invoiceId, QString pricingMode, InvoicePdfOptions options = {});

// Renders one PDF per layout of the send body ("pdf_layouts", or one default layout) and uploads them for the
// invoice e-mail; the body comes back with "use_shared_pdfs" true when all went up, else unchanged so that
// the backend renders the PDFs itself. Never fails.
QCoro::Task<Json> shareInvoicePdfsForSend(QWidget* context, state::ProviderContainer& container,
                                          const AppLocalizations& texts, QString invoiceId, Json sendBody);

}  // namespace hm

#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/models/crm/client.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_build_result.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "presentation/features/crm/utils/pdf_document_kind.h"

class QWidget;

namespace hm {

class AppLocalizations;

namespace state {
class ProviderContainer;
}

// An image added as its own page after the document: its title and where it is fetched from (an absolute
// http(s) address, or a path on the backend).
struct QuotePdfAttachment {
    QString name;
    QString url;

    bool operator==(const QuotePdfAttachment&) const = default;
};

// What a caller may change about one document; the defaults make the quote's own document and open the
// preview.
struct QuotePdfOptions {
    std::vector<QuotePdfAttachment> attachmentUrls;
    // Printed under "Bill To:" instead of the quote's client.
    std::optional<Client> billToClient;
    PdfDocumentKind documentKind = PdfDocumentKind::quote;
    std::optional<DateTime> dueDate;
    // The file name without ".pdf".
    std::optional<QString> fileNameOverride;
    std::optional<QString> headerTitleOverride;
    // The material versions to print, by index; none (or only unknown indexes) prints them all.
    std::optional<std::vector<int>> materialVersions;
    // true: the preview dialog opens; false: the result only goes to the callback.
    bool outputPdf = true;
    // Load the PDF settings afresh before use.
    bool refreshSettings = true;
    // Use these settings and load none.
    std::optional<QuotePdfSettings> settingsOverride;
    bool showQuantities = true;
    bool showSignature = false;
    // The terms of an invoice.
    std::optional<QString> termsTextOverride;
};

using QuotePdfResultCallback = std::function<void(const QuotePdfBuildResult&)>;

// Builds the company-branded PDF of a quote (or, with the invoice kind, of an invoice shaped as a quote):
// one run of pages per material version, then one page per attachment image. `onResult` is called at most
// once: right after saving when `outputPdf` is false, else just before the preview opens. The awaited call
// also answers the result (none after a failure, which is shown over `context` while it is still open, or
// when the preview could not be shown), so no caller has to wait for a callback that will not come.
// `context` may be null: nothing is then shown.
QCoro::Task<std::optional<QuotePdfBuildResult>> generateQuotePdf(
    QWidget* context, const AppLocalizations& texts, QuotePdfResultCallback onResult, QString pricingMode,
    Quote quote, state::ProviderContainer& container, QuotePdfOptions options = {});

// "invoice_" or "quote_" followed by the quote's number (its id without one), or the override; with ".pdf".
QString quotePdfFileName(const Quote& quote, PdfDocumentKind kind,
                         const std::optional<QString>& fileNameOverride);

}  // namespace hm

#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "core/utils/currency_format_context.h"
#include "core/utils/locale_id.h"
#include "data/models/company.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/scheduling/calendar_settings.h"
#include "presentation/common/pdf/pdf_image.h"
#include "presentation/features/crm/utils/pdf_document_kind.h"
#include "presentation/features/crm/utils/quote_pdf_layout.h"

namespace hm {

class AppLocalizations;

// The six colours of the PDF settings, converted once per document.
struct QuotePdfColors {
    QColor primary;
    QColor accent;
    QColor text;
    QColor headerBackground;
    QColor tableHeader;
    QColor border;

    static QuotePdfColors from(const QuotePdfSettings& settings);
};

// Everything one document call prepared before laying pages out; the page frame and the body read it.
struct QuotePdfContext {
    const AppLocalizations* texts = nullptr;
    LocaleId locale;
    QuotePdfSettings settings;
    QuotePdfColors colors;
    std::vector<Holiday> holidays;  // those whose message shows now
    bool metric = false;
    std::optional<Company> company;
    std::optional<QString> signedInCompanyName;
    std::optional<PdfImage> logo;
    Quote quote;  // as the caller gave it
    PdfDocumentKind kind = PdfDocumentKind::quote;
    std::optional<QString> headerTitleOverride;
    std::optional<DateTime> dueDate;
    CurrencyFormatContext money{QStringLiteral("USD"), LocaleId{}};
    quote_pdf::QuoteLayout layout;
    OrderedTextMap<std::vector<QuoteMaterialOption>> optionsByArea;
    bool optionsAsVersions = false;
    std::optional<QString> portalUrl;
    QString pricingMode = QStringLiteral("detailed");
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<Client> billToClient;
    std::optional<QString> termsTextOverride;
};

// One run of pages: the quote it prints (the quote itself, or the quote as one material version sees it)
// and where the run stands in the document.
struct QuotePdfRun {
    std::optional<int> versionIndex;
    const quote_pdf::MaterialVersion* version = nullptr;
    Quote quote;
    std::optional<QString> versionTag;
    int pagesBefore = 0;
    std::optional<int> runPages;  // set once a versioned run is laid out
};

}  // namespace hm

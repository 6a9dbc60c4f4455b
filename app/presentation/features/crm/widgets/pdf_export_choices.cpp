#include "presentation/features/crm/widgets/pdf_export_choices.h"

#include <QHash>
#include <QStringList>

#include "data/models/quotes/document_template.h"
#include "l10n/app_localizations.h"

namespace hm {

PdfExportChoices PdfExportChoices::fromTemplate(const DocumentTemplate& documentTemplate, bool hasDrawing) {
    const QuotePdfSettings& settings = documentTemplate.settings;
    PdfExportChoices choices;
    choices.showDrawing = hasDrawing && settings.defaultShowDrawing;
    choices.showDimensions = settings.showDimensions;
    choices.includeAttachments = settings.includeAttachments;
    choices.showQuantities = settings.showQuantities;
    choices.showSignature = settings.showSignature;
    choices.documentTitle = settings.documentTitle;
    choices.pricingMode = settings.defaultPricingMode;
    choices.billToType = QStringLiteral("client");
    choices.showStoneTexture = true;
    return choices;
}

size_t qHash(const PdfExportChoices& c, size_t seed) {
    return qHashMulti(seed, c.showDrawing, c.showDimensions, c.showStoneTexture, c.includeAttachments,
                      c.billToType, c.pricingMode, c.showQuantities, c.showSignature,
                      c.documentTitle.has_value(), c.documentTitle.value_or(QString()));
}

QString describeDocumentTemplate(const AppLocalizations& texts, const DocumentTemplate& documentTemplate) {
    const QuotePdfSettings& settings = documentTemplate.settings;
    QStringList parts;
    if (settings.defaultPricingMode == QStringLiteral("detailed"))
        parts << texts.pdfPricingDetailed();
    else if (settings.defaultPricingMode == QStringLiteral("total_only"))
        parts << texts.pdfPricingTotalOnly();
    else
        parts << texts.pdfPricingPerArea();
    if (settings.defaultShowDrawing) parts << texts.pdfShowDrawing();
    if (settings.showDimensions) parts << texts.pdfShowDimensions();
    if (settings.showQuantities) parts << texts.pdfShowQuantities();
    if (settings.showSignature) parts << texts.pdfSignatureLine();
    return parts.join(QStringLiteral(" \u00B7 "));
}

}  // namespace hm

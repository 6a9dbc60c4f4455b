#include "presentation/features/quotes/document_starter_templates.h"

#include "l10n/app_localizations.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"

namespace hm {
namespace {

struct StarterLayout {
    QString pricingMode;
    bool showDrawing;
    bool showQuantities;
    bool showSignature;
    bool showDimensions;
    std::optional<QString> documentTitle;
    QString presetGroup;
};

DocumentTemplate starterTemplate(const QString& name, const StarterLayout& layout,
                                 DocumentTemplateType type) {
    DocumentTemplate starter;
    starter.docType = documentTemplateDocType(type);
    starter.name = name;
    starter.settings.defaultPricingMode = layout.pricingMode;
    starter.settings.defaultShowDrawing = layout.showDrawing;
    starter.settings.showQuantities = layout.showQuantities;
    starter.settings.showSignature = layout.showSignature;
    starter.settings.showDimensions = layout.showDimensions;
    starter.settings.includeAttachments = false;
    starter.settings.documentTitle = layout.documentTitle;
    starter.settings.presetGroup = layout.presetGroup;
    return starter;
}

}  // namespace

PdfPresetGroup pdfPresetGroupOf(const QString& presetGroup) {
    if (presetGroup == u"agreement") return PdfPresetGroup::agreement;
    if (presetGroup == u"internal") return PdfPresetGroup::internal;
    return PdfPresetGroup::quote;
}

char16_t pdfPresetGroupGlyph(PdfPresetGroup group) {
    switch (group) {
        case PdfPresetGroup::agreement:
            return Glyph::handshake;
        case PdfPresetGroup::internal:
            return Glyph::workOutline;
        case PdfPresetGroup::quote:
            break;
    }
    return Glyph::description;
}

QString pdfPresetGroupLabel(PdfPresetGroup group, const AppLocalizations& texts) {
    switch (group) {
        case PdfPresetGroup::agreement:
            return texts.pdfPresetGroupAgreement();
        case PdfPresetGroup::internal:
            return texts.pdfPresetGroupInternal();
        case PdfPresetGroup::quote:
            break;
    }
    return texts.pdfPresetGroupQuote();
}

QList<DocumentTemplate> documentStarterTemplates(const AppLocalizations& texts, DocumentTemplateType type) {
    const QString perArea = QStringLiteral("per_area");
    const QString totalOnly = QStringLiteral("total_only");
    const QString detailed = QStringLiteral("detailed");
    const QString quoteGroup = QStringLiteral("quote");
    const QString agreementGroup = QStringLiteral("agreement");
    if (type == DocumentTemplateType::invoice) {
        return {
            starterTemplate(texts.standard(), {detailed, true, true, false, true, std::nullopt, quoteGroup},
                            type),
            // An invoice receipt keeps the dimensions that the quote receipt drops.
            starterTemplate(texts.pdfPresetReceipt(),
                            {totalOnly, false, false, false, true, texts.pdfReceiptTitle(), agreementGroup},
                            type),
            starterTemplate(texts.pdfPresetNoUnitPrices(),
                            {totalOnly, true, true, false, true, std::nullopt, quoteGroup}, type),
        };
    }
    return {
        starterTemplate(texts.pdfPresetStandard(),
                        {perArea, true, true, true, false, std::nullopt, quoteGroup}, type),
        starterTemplate(texts.pdfPresetNoNumbers(),
                        {perArea, true, false, true, false, std::nullopt, quoteGroup}, type),
        starterTemplate(texts.pdfPresetAgreement(),
                        {perArea, true, false, true, false, texts.pdfAgreementTitle(), agreementGroup}, type),
        starterTemplate(texts.pdfPresetReceipt(),
                        {totalOnly, false, false, false, false, texts.pdfReceiptTitle(), agreementGroup},
                        type),
        starterTemplate(texts.pdfPresetInternal(),
                        {detailed, true, true, false, true, std::nullopt, QStringLiteral("internal")}, type),
    };
}

}  // namespace hm

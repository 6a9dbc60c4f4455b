#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;
struct DocumentTemplate;

// The options of one PDF export. Drawing, dimensions and item image are offered and kept but no document
// builder prints a drawing yet.
struct PdfExportChoices {
    bool showDrawing = false;
    bool showDimensions = true;
    bool showStoneTexture = true;
    bool includeAttachments = false;
    QString billToType = QStringLiteral("client");     // "client" or "account"
    QString pricingMode = QStringLiteral("detailed");  // "detailed", "per_area" or "total_only"
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<QString> documentTitle;

    // The choices a saved template stands for; billed to the client, item images on.
    static PdfExportChoices fromTemplate(const DocumentTemplate& documentTemplate, bool hasDrawing);

    bool operator==(const PdfExportChoices&) const = default;
};

size_t qHash(const PdfExportChoices& choices, size_t seed = 0);

// One line that sums a template up: its pricing and the options it switches on, joined with " · ".
QString describeDocumentTemplate(const AppLocalizations& texts, const DocumentTemplate& documentTemplate);

}  // namespace hm

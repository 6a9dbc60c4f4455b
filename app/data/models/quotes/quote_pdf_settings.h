#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"
#include "data/models/quotes/pdf_element_style.h"

namespace hm {

// The layout and branding of the quote (and, through templates, invoice and agreement) PDFs. A value made
// without arguments is the default settings, used wherever none are stored. Colours are "#RRGGBB" texts;
// the customiser changes settings on a copy.
struct QuotePdfSettings {
    QString primaryColor = QStringLiteral("#15181B");
    QString accentColor = QStringLiteral("#4A7C59");
    QString textColor = QStringLiteral("#212121");
    QString headerBgColor = QStringLiteral("#F5F5F5");
    QString tableHeaderColor = QStringLiteral("#E0E0E0");
    QString borderColor = QStringLiteral("#BDBDBD");
    QString fontFamily = QStringLiteral("helvetica");
    qint64 headerFontSize = 20;
    qint64 bodyFontSize = 10;
    qint64 footerFontSize = 8;
    double logoWidth = 80;
    double logoHeight = 80;
    QString logoPosition = QStringLiteral("left");
    double marginSize = 40;
    QString pageFormat = QStringLiteral("a4");
    bool showLogo = true;
    bool showCompanyAddress = true;
    bool showCompanyContacts = true;
    bool showCompanyPhone = true;
    bool showCompanyEmail = true;
    bool showClientInfo = true;
    bool showProjectInfo = true;
    bool showProjectAddress = true;
    bool showProjectDescription = true;
    bool projectDescriptionInNotesBox = false;
    bool showNotes = true;
    bool showValidUntil = true;
    bool showFooter = true;
    bool showPageNumbers = true;
    bool showPortalQrCode = true;
    bool showSalesperson = true;
    bool showAssignedUser = true;
    bool showPurchaseOrder = true;
    QString defaultPricingMode = QStringLiteral("total_only");
    bool defaultShowDrawing = true;
    bool defaultShowPriceDetails = false;
    bool defaultGroupCutoutLineItems = false;
    QString cutoutLineDetail = QStringLiteral("size");
    bool showZeroPriceCutouts = false;
    bool cutoutLineNamesCutType = false;
    double drawingDimensionFontScale = 1;
    QString defaultEdgeFinishId;
    bool hideExportsInFiles = false;
    QString pieceLabelPrefix;
    bool materialOptionsUnderArea = false;
    bool materialOptionsAsVersions = false;
    bool itemsAsTable = false;
    std::optional<QString> headerTitle;
    std::optional<QString> headerAddressText;
    std::optional<QString> headerCustomText;
    std::optional<qint64> headerCustomTextFontSize;
    bool headerCustomTextJustify = false;
    std::optional<QString> assignedUserLabel;
    std::optional<QString> pdfLogoUrl;
    std::optional<QString> footerText;
    std::optional<QString> termsText;
    std::optional<QString> thankYouMessage;
    OrderedTextMap<PdfElementStyle> elementStyles;  // by element id ("logo", "totals", "footer"...)
    bool showQuantities = true;
    bool showSignature = false;
    bool showDimensions = true;
    bool includeAttachments = false;
    std::optional<QString> documentTitle;
    QString presetGroup = QStringLiteral("quote");
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    static QuotePdfSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuotePdfSettings&) const = default;
};

// A colour text of the settings as an ARGB number ("#15181B" gives 0xFF15181B); throws JsonReadError (a
// format error) when the digits are not hexadecimal.
qint64 pdfColorToInt(const QString& hex);

}  // namespace hm

#include "presentation/features/crm/utils/quote_pdf_context.h"

#include "presentation/common/pdf/pdf_color.h"

namespace hm {

QuotePdfColors QuotePdfColors::from(const QuotePdfSettings& settings) {
    // A colour that cannot be read falls back to that setting's built-in value.
    const QuotePdfSettings defaults;
    auto convert = [](const QString& value, const QString& fallback) {
        return hexToPdfColor(value, hexToPdfColor(fallback, Qt::black));
    };
    QuotePdfColors colors;
    colors.primary = convert(settings.primaryColor, defaults.primaryColor);
    colors.accent = convert(settings.accentColor, defaults.accentColor);
    colors.text = convert(settings.textColor, defaults.textColor);
    colors.headerBackground = convert(settings.headerBgColor, defaults.headerBgColor);
    colors.tableHeader = convert(settings.tableHeaderColor, defaults.tableHeaderColor);
    colors.border = convert(settings.borderColor, defaults.borderColor);
    return colors;
}

}  // namespace hm

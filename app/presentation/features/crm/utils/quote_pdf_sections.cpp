#include "presentation/features/crm/utils/quote_pdf_sections.h"

#include "data/models/quotes/quote_line_item.h"
#include "l10n/app_localizations.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/features/crm/utils/quote_pdf_layout.h"
#include "presentation/features/quotes/quote_line_units.h"

namespace hm::quote_pdf {
namespace {

pdf::TextStyle sectionTextStyle(double size, bool bold = false) {
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

struct VersionLineParts {
    QString label;
    bool hidden = false;  // the quantity is not printed
    QString quantity;
    QString unitPrice;
    QString suffix;
};

VersionLineParts versionLineParts(const QuoteMaterialOptionLine& line, const std::optional<QString>& stone,
                                  const CurrencyFormatContext& money, bool metric, bool detailed,
                                  bool showQuantities) {
    VersionLineParts parts;
    parts.label = line.label == QStringLiteral("Material") && stone ? *stone : line.label;
    const std::optional<QString> noType;
    parts.suffix = quoteLineUnitSuffix(noType, metric, line.unit);
    const double factor = quoteLineDisplayFactor(noType, metric, line.unit);
    parts.hidden =
        !line.qty || *line.qty <= 0 || (!showQuantities && isMeasuredUnit(noType, metric, line.unit));
    if (parts.hidden) return parts;
    parts.quantity = formatQty(*line.qty / factor);
    if (!parts.suffix.isEmpty()) parts.quantity += QLatin1Char(' ') + parts.suffix;
    const double price = line.unitPrice.value_or(0);
    if (detailed && price > 0) parts.unitPrice = money.format(price * factor);
    return parts;
}

QString versionLineText(const VersionLineParts& parts, bool showQuantities) {
    if (parts.hidden) return parts.label;
    QString result = parts.quantity + QLatin1Char(' ') + parts.label;
    if (showQuantities && !parts.suffix.isEmpty() && !parts.unitPrice.isEmpty())
        result += QStringLiteral(" @ ") + parts.unitPrice + QLatin1Char('/') + parts.suffix;
    return result;
}

}  // namespace

bool isMeasuredUnit(const std::optional<QString>& type, bool metric, const std::optional<QString>& unit) {
    const QString suffix = quoteLineUnitSuffix(type, metric, unit);
    return !suffix.isEmpty() && suffix != QStringLiteral("ea") && suffix != QStringLiteral("hr");
}

pdf::BlockPtr areaHeading(const QString& name, bool first) {
    pdf::TextStyle style = sectionTextStyle(9, true);
    style.underline = true;
    pdf::BoxStyle frame;
    frame.fullWidth = true;
    frame.margin = pdf::Edges{0, first ? 0.0 : 6.0, 0, 2};
    return pdf::box(
        pdf::column({pdf::text(name, style), pdf::rule(0.5, 0.5, Qt::black)}, pdf::CrossAlign::stretch),
        frame);
}

pdf::BlockPtr subtotalRow(const QString& label, const QString& amount) {
    pdf::BoxStyle frame;
    frame.fullWidth = true;
    frame.margin = pdf::Edges{0, 2, 0, 4};
    return pdf::box(pdf::row({pdf::flex(pdf::text(label, sectionTextStyle(8, true))),
                              pdf::natural(pdf::text(amount, sectionTextStyle(8, true)))}),
                    frame);
}

std::vector<AreaSectionBlocks> versionAreaSections(const MaterialVersion& version,
                                                   const CurrencyFormatContext& money, bool metric,
                                                   const AppLocalizations& texts, const QString& pricingMode,
                                                   bool showQuantities, const TableRowMaker& tableRow) {
    const bool detailed = pricingMode == QStringLiteral("detailed");
    std::vector<AreaSectionBlocks> result;
    bool first = true;
    for (const VersionSection& section : version.sections) {
        if (section.lines.empty()) continue;
        AreaSectionBlocks printed;
        printed.name = section.area;
        if (!section.area.isEmpty()) {
            printed.blocks.push_back({areaHeading(section.area, first), true});
            first = false;
        }
        double sum = 0;
        for (const QuoteMaterialOptionLine& line : section.lines) {
            sum += line.total;
            const VersionLineParts parts =
                versionLineParts(line, section.stone, money, metric, detailed, showQuantities);
            if (tableRow) {
                printed.blocks.push_back(
                    {tableRow(parts.label, parts.quantity, parts.unitPrice, money.format(line.total)), true});
                continue;
            }
            pdf::BoxStyle spacing;
            spacing.fullWidth = detailed;
            spacing.margin = pdf::Edges{0, 0, 0, 1};
            const pdf::BlockPtr label =
                pdf::text(versionLineText(parts, showQuantities), sectionTextStyle(8));
            pdf::BlockPtr content = label;
            if (detailed)
                content = pdf::row({pdf::flex(label), pdf::fixed(pdf::gap(0, 10), 10),
                                    pdf::natural(pdf::text(money.format(line.total), sectionTextStyle(8)))});
            printed.blocks.push_back({pdf::box(content, spacing), false});
        }
        if (detailed || pricingMode == QStringLiteral("per_area"))
            printed.blocks.push_back({subtotalRow(texts.pdfSubtotal(), money.format(sum)), true});
        result.push_back(std::move(printed));
    }
    return result;
}

}  // namespace hm::quote_pdf

#include "presentation/features/crm/utils/quote_pdf_body.h"

#include <cmath>

#include "l10n/app_localizations.h"
#include "presentation/common/pdf/pdf_blocks.h"
#include "presentation/features/crm/utils/quote_pdf_context.h"
#include "presentation/features/quotes/quote_line_units.h"

namespace hm {
namespace {

pdf::TextStyle bodyLineStyle(double size, bool bold = false, QColor color = Qt::black) {
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    style.color = color;
    return style;
}

pdf::BlockPtr spacedBelow(pdf::BlockPtr content, double below, double left = 0, double above = 0) {
    pdf::BoxStyle style;
    style.fullWidth = content->fillsWidth();
    style.margin = pdf::Edges{left, above, 0, below};
    return pdf::box(std::move(content), style);
}

QString optionLineQuantity(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace

pdf::BlockPtr QuotePdfBody::tableRow(const QString& label, const QString& quantity, const QString& unitPrice,
                                     const QString& total, bool header) const {
    const bool detailed = context_.pricingMode == QStringLiteral("detailed");
    auto cell = [header](const QString& content, bool right) {
        pdf::TextStyle style = bodyLineStyle(8, header);
        if (right) style.align = pdf::TextAlign::right;
        return pdf::text(content, style);
    };
    std::vector<pdf::RowItem> items{pdf::flex(cell(label, false)), pdf::fixed(cell(quantity, true), 50)};
    if (detailed) {
        items.push_back(pdf::fixed(cell(unitPrice, true), 58));
        items.push_back(pdf::fixed(cell(total, true), 58));
    }
    pdf::BoxStyle style;
    style.fullWidth = true;
    if (header) {
        style.fill = context_.colors.tableHeader;
        style.padding = pdf::Edges::all(2);
    } else {
        style.margin = pdf::Edges{0, 0, 0, 1};
    }
    return pdf::box(pdf::row(std::move(items)), style);
}

std::vector<pdf::BlockPtr> QuotePdfBody::materialOptionRows(const std::vector<QuoteMaterialOption>& options,
                                                            const Quote& quote, bool spaceFirst) const {
    const CurrencyFormatContext& money = context_.money;
    const QColor hint = context_.colors.border;
    std::vector<pdf::BlockPtr> rows;
    bool first = true;
    for (const QuoteMaterialOption& option : options) {
        if (!first || spaceFirst) rows.push_back(pdf::gap(3));
        first = false;
        const double difference = option.total - quote.total;
        QString shown;
        if (std::abs(difference) >= 0.005)
            shown = (difference > 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                    money.format(std::abs(difference));
        rows.push_back(pdf::row(
            {pdf::flex(pdf::text(option.name, bodyLineStyle(9))),
             pdf::natural(pdf::text(shown, bodyLineStyle(8, false, hint))), pdf::fixed(pdf::gap(0, 6), 6),
             pdf::natural(pdf::text(money.format(option.total), bodyLineStyle(9, true)))},
            pdf::CrossAlign::center));
        const std::optional<QString> noType;
        for (const QuoteMaterialOptionLine& line : option.lines) {
            const QString suffix = quoteLineUnitSuffix(noType, context_.metric, line.unit);
            const double factor = quoteLineDisplayFactor(noType, context_.metric, line.unit);
            QString lineText = line.label;
            if (line.qty && *line.qty > 0) {
                QStringList parts{optionLineQuantity(*line.qty / factor)};
                if (!suffix.isEmpty()) parts << suffix;
                parts << line.label;
                lineText = parts.join(QLatin1Char(' '));
                if (line.unitPrice)
                    lineText += QStringLiteral(" @ ") + money.format(*line.unitPrice * factor) +
                                QLatin1Char('/') + suffix;
            }
            rows.push_back(spacedBelow(
                pdf::row(
                    {pdf::flex(pdf::text(lineText, bodyLineStyle(7.5, false, hint))),
                     pdf::natural(pdf::text(money.format(line.total), bodyLineStyle(7.5, false, hint)))}),
                0, 12, 1));
        }
    }
    return rows;
}

std::vector<quote_pdf::AreaSectionBlocks> QuotePdfBody::quoteAreaSections(const Quote& quote) {
    const AppLocalizations& texts = *context_.texts;
    const CurrencyFormatContext& money = context_.money;
    const QuotePdfSettings& settings = context_.settings;
    const bool detailed = context_.pricingMode == QStringLiteral("detailed");
    const bool table = settings.itemsAsTable;
    std::vector<quote_pdf::AreaSectionBlocks> result;
    bool first = true;
    for (const auto& [key, lines] : context_.layout.areas) {
        quote_pdf::AreaSectionBlocks area;
        area.name = key;
        if (!key.isEmpty()) {
            QString heading = key;
            for (const QuoteLineItem& line : lines) {
                if (line.areaUnits > 1) {
                    heading += QStringLiteral("  \u00D7 ") + QString::number(line.areaUnits) +
                               QStringLiteral(" units");
                    break;
                }
            }
            area.blocks.push_back({quote_pdf::areaHeading(heading, first), true});
        }
        first = false;
        double net = 0;
        for (const QuoteLineItem& line : lines) {
            net += quote_pdf::lineNet(line);
            if (line.type == QStringLiteral("area_empty")) {
                pdf::TextStyle style = bodyLineStyle(8, false, QColor(0x75, 0x75, 0x75));
                style.italic = true;
                area.blocks.push_back({spacedBelow(pdf::text(texts.noItemsToShow(), style), 1), false});
                continue;
            }
            if (line.hiddenOnQuote) continue;
            const QString label = context_.layout.labelOf(line);
            const qint64 units = line.areaUnits;
            const double each = units < 2 ? line.qty : line.qty / static_cast<double>(units);
            const QString suffix = quoteLineUnitSuffix(line.type, context_.metric, line.unit);
            const double factor = quoteLineDisplayFactor(line.type, context_.metric, line.unit);
            const QString qty = quote_pdf::formatQty(each / factor);
            const QString times = units < 2 ? QString() : QStringLiteral(" \u00D7 ") + QString::number(units);
            const bool hidden =
                !context_.showQuantities && quote_pdf::isMeasuredUnit(line.type, context_.metric, line.unit);
            const double amount = quote_pdf::lineGross(line);

            if (table) {
                const QString quantity = hidden             ? QString()
                                         : suffix.isEmpty() ? qty + times
                                                            : qty + QLatin1Char(' ') + suffix + times;
                const QString unitPrice =
                    !hidden && line.unitPrice > 0 ? money.format(line.unitPrice * factor) : QString();
                area.blocks.push_back({tableRow(label, quantity, unitPrice, money.format(amount)), true});
            } else {
                QString lineText = label;
                if (!hidden && !suffix.isEmpty()) {
                    lineText = qty + QLatin1Char(' ') + suffix + times + QLatin1Char(' ') + label;
                    if (context_.showQuantities && detailed && line.unitPrice > 0)
                        lineText += QStringLiteral(" @ ") + money.format(line.unitPrice * factor) +
                                    QLatin1Char('/') + suffix;
                } else if (!hidden) {
                    lineText = qty + times + QLatin1Char(' ') + label;
                }
                const pdf::BlockPtr textBlock = pdf::text(lineText, bodyLineStyle(8));
                if (detailed)
                    area.blocks.push_back(
                        {spacedBelow(
                             pdf::row({pdf::flex(textBlock), pdf::fixed(pdf::gap(0, 10), 10),
                                       pdf::natural(pdf::text(money.format(amount), bodyLineStyle(8)))},
                                      pdf::CrossAlign::start),
                             1),
                         false});
                else
                    area.blocks.push_back({spacedBelow(textBlock, 1), false});
            }
            const double discount = quote_pdf::lineDiscount(line, amount);
            if (detailed && discount > 0) {
                const QColor grey(0x61, 0x61, 0x61);
                const QString caption = texts.discount() + QStringLiteral(" (") +
                                        quote_pdf::formatPercent(line.discountValue) + QLatin1Char(')');
                area.blocks.push_back(
                    {spacedBelow(pdf::row({pdf::flex(pdf::text(caption, bodyLineStyle(8, false, grey))),
                                           pdf::fixed(pdf::gap(0, 10), 10),
                                           pdf::natural(pdf::text(QLatin1Char('-') + money.format(discount),
                                                                  bodyLineStyle(8, false, grey)))}),
                                 1, 10),
                     false});
            }
        }
        if ((detailed || context_.pricingMode == QStringLiteral("per_area")) &&
            context_.layout.areas.size() > 1)
            area.blocks.push_back({quote_pdf::subtotalRow(texts.pdfSubtotal(), money.format(net)), true});

        const QString trimmed = key.trimmed();
        const auto group = context_.optionsByArea.find(trimmed);
        if (settings.materialOptionsUnderArea && group != context_.optionsByArea.end() &&
            !group->second.empty() && !optionsPrintedUnderArea_.contains(trimmed)) {
            optionsPrintedUnderArea_.insert(trimmed);
            std::vector<pdf::BlockPtr> content{
                pdf::text(QStringLiteral("Alternative Material Options"),
                          bodyLineStyle(8.5, true, context_.colors.primary)),
                pdf::text(texts.materialOptionsScopeHint(), bodyLineStyle(7, false, context_.colors.border))};
            for (pdf::BlockPtr& option : materialOptionRows(group->second, quote, true))
                content.push_back(std::move(option));
            pdf::BoxStyle style;
            style.fullWidth = true;
            style.margin = pdf::Edges{4, 4, 4, 8};
            area.blocks.push_back(
                {pdf::box(pdf::column(std::move(content), pdf::CrossAlign::stretch), style), false});
        }
        result.push_back(std::move(area));
    }
    return result;
}

void QuotePdfBody::placeLines(std::vector<pdf::BlockPtr>& blocks,
                              const std::vector<quote_pdf::AreaSectionBlocks>& areas) const {
    const AppLocalizations& texts = *context_.texts;
    pdf::BlockPtr header;
    if (context_.settings.itemsAsTable)
        header = tableRow(texts.description(), texts.pdfQty(), texts.pdfUnitPrice(), texts.pdfTotal(), true);
    double estimate = 0;
    for (const quote_pdf::AreaSectionBlocks& area : areas)
        for (const quote_pdf::SectionBlock& block : area.blocks) estimate += block.framed ? 22 : 13;
    if (estimate <= kBoxedLinesLimit) {
        std::vector<pdf::BlockPtr> content;
        if (header) content.push_back(header);
        for (const quote_pdf::AreaSectionBlocks& area : areas)
            for (const quote_pdf::SectionBlock& block : area.blocks) content.push_back(block.block);
        pdf::BoxStyle style;
        style.fullWidth = true;
        style.border = context_.colors.border;
        style.padding = pdf::Edges::all(8);
        blocks.push_back(pdf::box(pdf::column(std::move(content), pdf::CrossAlign::stretch), style));
        return;
    }
    // A long list flows block by block, so that pages break between its rows.
    if (header) blocks.push_back(header);
    for (const quote_pdf::AreaSectionBlocks& area : areas)
        for (const quote_pdf::SectionBlock& block : area.blocks) blocks.push_back(block.block);
}

std::vector<pdf::BlockPtr> QuotePdfBody::build(const QuotePdfRun& run) {
    const AppLocalizations& texts = *context_.texts;
    const Quote& quote = run.quote;
    optionsPrintedUnderArea_.clear();
    std::vector<pdf::BlockPtr> blocks;
    blocks.push_back(customHeaderText());
    blocks.push_back(billToAndJob(quote));
    addHolidayBanners(blocks);
    blocks.push_back(titleBar());
    if (run.version && run.versionIndex) {
        pdf::TextStyle style = bodyLineStyle(11, true, context_.colors.primary);
        style.align = pdf::TextAlign::center;
        blocks.push_back(spacedBelow(
            pdf::text(texts.pdfVersion() + QLatin1Char(' ') + QString::number(*run.versionIndex + 1) +
                          QStringLiteral(" \u00B7 ") + run.version->label,
                      style),
            0, 0, 2));
    }
    blocks.push_back(pdf::gap(4));
    if (run.version) {
        quote_pdf::TableRowMaker maker;
        if (context_.settings.itemsAsTable)
            maker = [this](const QString& label, const QString& quantity, const QString& unitPrice,
                           const QString& total) { return tableRow(label, quantity, unitPrice, total); };
        placeLines(blocks,
                   quote_pdf::versionAreaSections(*run.version, context_.money, context_.metric, texts,
                                                  context_.pricingMode, context_.showQuantities, maker));
    } else {
        placeLines(blocks, quoteAreaSections(quote));
    }
    blocks.push_back(pdf::gap(8));
    blocks.push_back(totals(quote));
    if (!quote.payments.empty()) blocks.push_back(paymentHistory(quote));
    if (context_.layout.versions.empty()) blocks.push_back(alternativeOptions(quote));
    if (quote.paymentTerms && !quote.paymentTerms->isEmpty()) blocks.push_back(paymentTerms(quote));
    blocks.push_back(notes(quote));
    if (context_.kind == PdfDocumentKind::quote) blocks.push_back(validUntil(quote));
    blocks.push_back(terms());
    if (context_.showSignature) blocks.push_back(signatureLines());
    if (context_.settings.thankYouMessage && !context_.settings.thankYouMessage->isEmpty()) {
        pdf::TextStyle style = bodyLineStyle(10, false, context_.colors.accent);
        style.italic = true;
        style.align = pdf::TextAlign::center;
        blocks.push_back(spacedBelow(pdf::text(*context_.settings.thankYouMessage, style), 0, 0, 8));
    }
    blocks.push_back(portalCode());
    blocks.push_back(closingText());
    std::erase(blocks, nullptr);
    return blocks;
}

}  // namespace hm

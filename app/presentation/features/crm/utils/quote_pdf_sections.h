#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/utils/currency_format_context.h"
#include "presentation/common/pdf/pdf_block.h"

namespace hm {

class AppLocalizations;
struct QuoteLineItem;
struct QuoteMaterialOptionLine;

namespace quote_pdf {

struct MaterialVersion;

// One printed element of an area's line list. Framed elements (headings, table rows, subtotal rows) count
// more in the list's height estimate.
struct SectionBlock {
    pdf::BlockPtr block;
    bool framed = false;
};

// The printed form of one area: its name and its elements in order.
struct AreaSectionBlocks {
    QString name;
    std::vector<SectionBlock> blocks;
};

// Makes one table row of a label, a quantity, a unit price and a total.
using TableRowMaker = std::function<pdf::BlockPtr(const QString& label, const QString& quantity,
                                                  const QString& unitPrice, const QString& total)>;

// Whether a unit counts as a measure (area or length) rather than a count or hours.
bool isMeasuredUnit(const std::optional<QString>& type, bool metric, const std::optional<QString>& unit);

// The area heading: the name bold, underlined, above a thin black rule.
pdf::BlockPtr areaHeading(const QString& name, bool first);
// "Subtotal:" and an amount, bold, as one row.
pdf::BlockPtr subtotalRow(const QString& label, const QString& amount);

// The printed blocks of one material version, area by area. Without a table-row maker lines print as text.
std::vector<AreaSectionBlocks> versionAreaSections(const MaterialVersion& version,
                                                   const CurrencyFormatContext& money, bool metric,
                                                   const AppLocalizations& texts, const QString& pricingMode,
                                                   bool showQuantities, const TableRowMaker& tableRow);

}  // namespace quote_pdf
}  // namespace hm

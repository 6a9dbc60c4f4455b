#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/utils/locale_id.h"
#include "data/json/ordered_text_map.h"
#include "data/models/quotes/quote.h"

namespace hm {

class AppLocalizations;
struct Client;

namespace quote_pdf {

// One area's part of a material version: the lines it prints and the material name printed in place of
// the line label "Material".
struct VersionSection {
    QString area;  // trimmed; empty for the lines without an area
    std::vector<QuoteMaterialOptionLine> lines;
    std::optional<QString> stone;

    bool operator==(const VersionSection&) const = default;
};

// One priced variant of the whole quote: the base (the quote as entered) or one alternative material.
struct MaterialVersion {
    QString label;
    std::optional<QuoteMaterialOption> option;  // absent for the base version
    std::vector<VersionSection> sections;
    double subtotal = 0;
    double tax = 0;
    double total = 0;

    bool operator==(const MaterialVersion&) const = default;
};

// How a quote prints: its lines by area (in the order the areas first appear), the label of each line, and
// the material versions when those are printed.
struct QuoteLayout {
    OrderedTextMap<std::vector<QuoteLineItem>> areas;  // "" holds the lines without an area
    std::vector<std::pair<QuoteLineItem, QString>> lineLabels;
    std::vector<MaterialVersion> versions;

    // The printed label of a line: its entry, else its name.
    QString labelOf(const QuoteLineItem& line) const;
};

QuoteLayout layoutQuote(const Quote& quote, bool materialOptionsAsVersions);

// The one visible "material" line of an area (area names compared trimmed and lower-cased), or none when
// the area has none or several.
std::optional<QuoteLineItem> soleMaterialItem(const OrderedTextMap<std::vector<QuoteLineItem>>& areas,
                                              const QString& area);

// The few printed lines of an area's quote lines: lines folded into their groups ("Material", "Edge
// finish", ...) and ordered by the group's rank.
std::vector<QuoteMaterialOptionLine> versionLinesFromItems(
    const std::vector<QuoteLineItem>& items, const std::function<QString(const QuoteLineItem&)>& labelOf);

// The quote as one version prints it: that version's totals, discount and deposit.
Quote quoteAsVersion(const Quote& quote, const MaterialVersion& version, bool isBase);
std::optional<double> versionDeposit(const Quote& quote, double versionSubtotal, double versionTotal);

// A line's amount before its discount: its total when positive, else quantity × unit price; for a line
// with a percentage discount quantity × unit price, because its stored total is already discounted.
double lineGross(const QuoteLineItem& line);
// Only percentage discounts below 100 % count; fixed-amount line discounts are already in the stored total.
double lineDiscount(const QuoteLineItem& line, double gross);
double lineNet(const QuoteLineItem& line);
double lineDiscountsTotal(const Quote& quote);

// 12 → "12", 2.5 → "2.5", 0.33333 → "0.333", 1.9996 → "2".
QString formatQty(double value);
// 15 → "15%", 12.5 → "12.5%".
QString formatPercent(double value);
QString withoutTrailingColon(const QString& text);

// Up to three lines (street, second line, place and zip), or none.
std::optional<QString> clientBillToAddress(const Client& client);
// Date, method, order, reference and a refund mark, joined with "  ·  ".
QString paymentReceiptLine(const PaymentSummary& payment, const LocaleId& locale,
                           const AppLocalizations& texts);

}  // namespace quote_pdf
}  // namespace hm

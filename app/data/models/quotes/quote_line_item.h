#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// One priced line of a quote. A line made in code takes the same defaults as one read from {}.
struct QuoteLineItem {
    std::optional<QString> type;  // the editor's line type, e.g. "material"
    QString name;
    double qty = 1;
    double unitPrice = 0;
    double total = 0;
    bool hiddenOnQuote = false;
    std::optional<QString> unit;
    QString discountType = QStringLiteral("none");  // "none", "percentage" or "fixed"
    double discountValue = 0;
    bool allowDiscount = true;
    bool editablePriceOnQuote = true;
    std::optional<QString> taxCategory;
    double taxRate = 0;
    double taxAmount = 0;
    bool isTaxable = true;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    qint64 areaUnits = 1;  // identical units of the line's area

    static QuoteLineItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteLineItem&) const = default;
};

// One price line of a material option; a line without an area belongs to every area of its option.
struct QuoteMaterialOptionLine {
    QString label;
    std::optional<double> qty;
    std::optional<QString> unit;
    std::optional<double> unitPrice;
    double total = 0;
    std::optional<QString> areaName;

    static QuoteMaterialOptionLine fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteMaterialOptionLine&) const = default;
};

// An alternative material for one or more areas of a quote, priced as a whole. Screens store recomputed
// totals on a copy.
struct QuoteMaterialOption {
    QString name;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    QStringList areaNames;
    QStringList areaIds;
    OrderedTextMap<QString> materialLayoutKeys;  // carried for the backend, values as text
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<double> pricePerSqft;
    std::vector<QuoteMaterialOptionLine> lines;

    static QuoteMaterialOption fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteMaterialOption&) const = default;
};

// An extra item of a quote entered by hand.
struct QuoteCustomItem {
    QString id;
    QString name;
    QString description;
    qint64 quantity = 1;
    double unitPrice = 0;
    QString type = QStringLiteral("charge");
    std::optional<QString> areaId;

    static QuoteCustomItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteCustomItem&) const = default;
};

// One opening of the quote by its recipient.
struct QuoteView {
    std::optional<QString> id;
    std::optional<QString> source;
    std::optional<QString> ipAddress;
    std::optional<DateTime> viewedAt;

    static QuoteView fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteView&) const = default;
};

// Options by trimmed area name (absent or blank: ""), in first-seen order; names compare exactly.
OrderedTextMap<std::vector<QuoteMaterialOption>> groupQuoteMaterialOptionsByArea(
    const std::vector<QuoteMaterialOption>& options);
// The trimmed, non-blank area names of an option, else its trimmed area name (or ""); never empty.
QStringList quoteMaterialOptionAreas(const QuoteMaterialOption& option);
// Area names compare trimmed and without regard to case.
bool sameQuoteArea(const QString& a, const QString& b);
// The option's lines for one area: lines of that area and lines without an area.
std::vector<QuoteMaterialOptionLine> quoteMaterialOptionLinesForArea(const QuoteMaterialOption& option,
                                                                     const QString& area);

}  // namespace hm

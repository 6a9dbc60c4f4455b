#include "presentation/features/crm/utils/quote_pdf_layout.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/utils/date_format_context.h"
#include "core/utils/decimal_rounding.h"
#include "data/models/crm/client.h"
#include "l10n/app_localizations.h"

namespace hm::quote_pdf {
namespace {

struct LineTypeRow {
    const char* type;
    const char* group;  // nullptr: the line's own label
    int rank;
    const char* unit;  // nullptr: none
};

// How quote lines fold into the few lines a version prints. The group labels are printed as they stand.
constexpr LineTypeRow kLineTypes[] = {
    {"material", "Material", 0, "sqft"},
    {"backsplash", "Backsplash", 1, "sqft"},
    {"fabrication", nullptr, 2, "sqft"},
    {"installation", nullptr, 2, "sqft"},
    {"edge_finish", "Edge finish", 3, "linearFt"},
    {"edge_flat_rate", "Edge finish", 3, nullptr},
    {"appliance_edge", "Appliance edge", 4, "linearFt"},
    {"cutout", "Cutouts & sinks", 5, nullptr},
    {"product", "Cutouts & sinks", 5, nullptr},
    {"waterfall", "Waterfall", 6, "sqft"},
    {"waterfall_install", "Waterfall", 6, nullptr},
    {"waterfall_labor", "Waterfall", 6, "linearFt"},
    {"mitered", "Mitered edge", 7, "linearFt"},
    {"mitered_material", "Mitered edge", 7, "sqft"},
    {"corner", "Corners", 8, nullptr},
    {"bumpout", "Bumpouts", 9, nullptr},
    {"waste", "Waste", 10, nullptr},
};
constexpr int kOtherTypeRank = 11;

const LineTypeRow* lineTypeRow(const std::optional<QString>& type) {
    if (!type) return nullptr;
    for (const LineTypeRow& row : kLineTypes)
        if (*type == QLatin1String(row.type)) return &row;
    return nullptr;
}

QString foldedAreaName(const QString& area) {
    return area.trimmed().toLower();
}

// The first existing key that names the same area, so differently spelled areas print as one.
QString layoutAreaKey(const OrderedTextMap<std::vector<QuoteLineItem>>& areas, const QString& area) {
    const QString folded = foldedAreaName(area);
    for (const auto& [key, lines] : areas)
        if (foldedAreaName(key) == folded) return key;
    return area;
}

QString stripAreaPrefix(const QString& name, const QString& area) {
    static const QRegularExpression leadingSeparators(QStringLiteral("^[\\s\\-\u2013\u2014]+"));
    const QString prefix = area.trimmed();
    if (prefix.isEmpty() || prefix.size() >= name.size()) return name;
    if (!name.startsWith(prefix, Qt::CaseInsensitive)) return name;
    QString rest = name.mid(prefix.size());
    rest.remove(leadingSeparators);
    return rest.isEmpty() ? name : rest;
}

QString materialOptionShortName(const QuoteMaterialOption& option) {
    static const QRegularExpression numbered(QStringLiteral("^\\d+(?:st|nd|rd|th) Option \\((.+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(option.name);
    return match.hasMatch() ? match.captured(1) : option.name;
}

bool optionCoversArea(const QuoteMaterialOption& option, const QString& area) {
    const QStringList covered = quoteMaterialOptionAreas(option);
    return std::any_of(covered.begin(), covered.end(),
                       [&](const QString& name) { return sameQuoteArea(name, area); });
}

struct LineGroup {
    QString label;
    int count = 0;
    QuoteLineItem first;
    double qty = 0;
    int rank = 0;
    double total = 0;
};

void setLineLabel(std::vector<std::pair<QuoteLineItem, QString>>& labels, const QuoteLineItem& line,
                  const QString& label) {
    for (auto& entry : labels) {
        if (entry.first == line) {
            entry.second = label;
            return;
        }
    }
    labels.emplace_back(line, label);
}

std::vector<VersionSection> versionSectionsFor(const QuoteLayout& layout, const QuoteMaterialOption* option) {
    std::vector<VersionSection> sections;
    for (const auto& [key, items] : layout.areas) {
        VersionSection section;
        section.area = key.trimmed();
        const bool covered = option && !section.area.isEmpty() && optionCoversArea(*option, section.area);
        if (covered) {
            section.lines = quoteMaterialOptionLinesForArea(*option, section.area);
            section.stone = materialOptionShortName(*option);
        } else {
            section.lines =
                versionLinesFromItems(items, [&](const QuoteLineItem& line) { return layout.labelOf(line); });
            if (auto sole = soleMaterialItem(layout.areas, key)) section.stone = layout.labelOf(*sole);
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

void addMaterialVersions(const Quote& quote, QuoteLayout& layout) {
    std::vector<const QuoteMaterialOption*> qualifying;
    for (const QuoteMaterialOption& option : quote.materialOptions) {
        if (option.lines.empty()) continue;
        const QStringList covered = quoteMaterialOptionAreas(option);
        const bool allSole = std::all_of(covered.begin(), covered.end(), [&](const QString& area) {
            return !area.trimmed().isEmpty() && soleMaterialItem(layout.areas, area).has_value();
        });
        if (allSole) qualifying.push_back(&option);
    }
    if (qualifying.empty()) return;

    QStringList coveredAreas;
    for (const auto& [key, items] : layout.areas) {
        const bool covered =
            std::any_of(qualifying.begin(), qualifying.end(),
                        [&](const QuoteMaterialOption* option) { return optionCoversArea(*option, key); });
        if (covered) coveredAreas << key;
    }

    MaterialVersion base;
    QStringList baseLabels;
    for (const QString& area : coveredAreas) {
        if (auto sole = soleMaterialItem(layout.areas, area)) {
            const QString label = layout.labelOf(*sole);
            if (!baseLabels.contains(label)) baseLabels << label;
        }
    }
    base.label = baseLabels.join(QStringLiteral(" / "));
    base.sections = versionSectionsFor(layout, nullptr);
    base.subtotal = quote.subtotal;
    base.tax = quote.tax;
    base.total = quote.total;
    layout.versions.push_back(std::move(base));

    for (const QuoteMaterialOption* option : qualifying) {
        QStringList optionAreas;
        for (const QString& area : coveredAreas)
            if (optionCoversArea(*option, area)) optionAreas << area;
        MaterialVersion version;
        const QString shortName = materialOptionShortName(*option);
        version.label = optionAreas.size() < coveredAreas.size()
                            ? optionAreas.join(QStringLiteral(" / ")) + QStringLiteral(": ") + shortName
                            : shortName;
        version.option = *option;
        version.sections = versionSectionsFor(layout, option);
        version.subtotal = option->subtotal;
        version.tax = option->tax;
        version.total = option->total;
        layout.versions.push_back(std::move(version));
    }
}

}  // namespace

QString QuoteLayout::labelOf(const QuoteLineItem& line) const {
    for (const auto& [item, label] : lineLabels)
        if (item == line) return label;
    return line.name;
}

QuoteLayout layoutQuote(const Quote& quote, bool materialOptionsAsVersions) {
    static const QRegularExpression areaAndItem(QStringLiteral("^(.+?)\\s*-\\s*(.+)$"));
    QuoteLayout layout;
    for (const QuoteLineItem& line : quote.lineItems) {
        const QString area = line.areaName.value_or(QString()).trimmed();
        QString label = line.name;
        QString key;
        if (!area.isEmpty()) {
            key = layoutAreaKey(layout.areas, area);
            label = stripAreaPrefix(line.name, area);
        } else if (const QRegularExpressionMatch match = areaAndItem.match(line.name);
                   !quote.projectId.isEmpty() && match.hasMatch()) {
            key = layoutAreaKey(layout.areas, match.captured(1).trimmed());
            label = match.captured(2).trimmed();
        }
        layout.areas[key].push_back(line);
        setLineLabel(layout.lineLabels, line, label);
    }
    if (materialOptionsAsVersions && !quote.materialOptions.empty()) addMaterialVersions(quote, layout);
    return layout;
}

std::optional<QuoteLineItem> soleMaterialItem(const OrderedTextMap<std::vector<QuoteLineItem>>& areas,
                                              const QString& area) {
    const QString folded = foldedAreaName(area);
    for (const auto& [key, lines] : areas) {
        if (foldedAreaName(key) != folded) continue;
        std::optional<QuoteLineItem> found;
        int count = 0;
        for (const QuoteLineItem& line : lines) {
            if (line.type != QStringLiteral("material") || line.hiddenOnQuote) continue;
            ++count;
            found = line;
        }
        return count == 1 ? found : std::nullopt;
    }
    return std::nullopt;
}

std::vector<QuoteMaterialOptionLine> versionLinesFromItems(
    const std::vector<QuoteLineItem>& items, const std::function<QString(const QuoteLineItem&)>& labelOf) {
    std::vector<LineGroup> groups;
    for (const QuoteLineItem& line : items) {
        if (line.hiddenOnQuote || line.type == QStringLiteral("area_empty")) continue;
        const LineTypeRow* row = lineTypeRow(line.type);
        const QString label = row && row->group ? QString::fromLatin1(row->group) : labelOf(line);
        const double net = lineNet(line);
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const LineGroup& g) { return g.label == label; });
        if (group == groups.end()) {
            groups.push_back(LineGroup{label, 1, line, line.qty, row ? row->rank : kOtherTypeRank, net});
        } else {
            ++group->count;
            group->qty += line.qty;
            group->total += net;
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const LineGroup& a, const LineGroup& b) { return a.rank < b.rank; });
    std::vector<QuoteMaterialOptionLine> lines;
    for (const LineGroup& group : groups) {
        if (std::abs(group.total) <= 0.009) continue;
        QuoteMaterialOptionLine line;
        line.label = group.label;
        line.total = group.total;
        if (group.count == 1) {
            line.qty = group.qty;
            const LineTypeRow* row = lineTypeRow(group.first.type);
            line.unit = group.first.unit   ? group.first.unit
                        : row && row->unit ? std::optional<QString>(QString::fromLatin1(row->unit))
                                           : std::nullopt;
            line.unitPrice = group.first.unitPrice;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Quote quoteAsVersion(const Quote& quote, const MaterialVersion& version, bool isBase) {
    Quote result = quote;
    result.materialOptions.clear();
    if (isBase) return result;
    double lineSum = 0;
    for (const VersionSection& section : version.sections)
        for (const QuoteMaterialOptionLine& line : section.lines) lineSum += line.total;
    const double over = lineSum - version.subtotal;
    const double extra = over > 0.01 ? over : 0;
    result.subtotal = version.subtotal;
    result.tax = version.tax;
    result.total = version.total;
    result.discountAmount = extra + lineDiscountsTotal(quote);
    result.depositAmount = versionDeposit(quote, version.subtotal, version.total);
    return result;
}

std::optional<double> versionDeposit(const Quote& quote, double versionSubtotal, double versionTotal) {
    const double pct = quote.depositPercentage.value_or(0);
    const double amount = quote.depositAmount.value_or(0);
    if (pct <= 0 || amount <= 0) return quote.depositAmount;
    auto share = [pct](double base) { return roundHalfAwayFromZero(base * pct, 0) / 100; };
    if (quote.total > 0 && std::abs(share(quote.total) - amount) <= 0.011) return share(versionTotal);
    if (quote.subtotal > 0 && std::abs(share(quote.subtotal) - amount) <= 0.011)
        return share(versionSubtotal);
    return quote.depositAmount;
}

namespace {
bool hasCountedLineDiscount(const QuoteLineItem& line) {
    return line.discountType == QStringLiteral("percentage") && line.discountValue > 0 &&
           line.discountValue < 100;
}
}  // namespace

double lineGross(const QuoteLineItem& line) {
    // The editor stores a discounted line's total after its discount, so the amount before it is quantity
    // × unit price; taking the stored total there would take the discount off twice.
    const double base = line.qty * line.unitPrice;
    if (hasCountedLineDiscount(line) && base > 0) return base;
    return line.total > 0 ? line.total : base;
}

double lineDiscount(const QuoteLineItem& line, double gross) {
    return hasCountedLineDiscount(line) ? gross * line.discountValue / 100 : 0;
}

double lineNet(const QuoteLineItem& line) {
    const double gross = lineGross(line);
    return gross - lineDiscount(line, gross);
}

double lineDiscountsTotal(const Quote& quote) {
    double sum = 0;
    for (const QuoteLineItem& line : quote.lineItems) sum += lineDiscount(line, lineGross(line));
    return sum;
}

QString formatQty(double value) {
    const double rounded = QString::number(value, 'f', 3).toDouble();
    if (rounded == std::floor(rounded)) return QString::number(static_cast<qint64>(rounded));
    QString text = QString::number(rounded, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    return text;
}

QString formatPercent(double value) {
    if (value == std::floor(value)) return QString::number(static_cast<qint64>(value)) + QLatin1Char('%');
    return QString::number(value, 'f', QLocale::FloatingPointShortest) + QLatin1Char('%');
}

QString withoutTrailingColon(const QString& text) {
    static const QRegularExpression trailingColon(QStringLiteral(":\\s*$"));
    QString result = text;
    const QRegularExpressionMatch match = trailingColon.match(result);
    if (match.hasMatch()) result.remove(match.capturedStart(), match.capturedLength());
    return result;
}

std::optional<QString> clientBillToAddress(const Client& client) {
    auto present = [](const std::optional<QString>& value) -> std::optional<QString> {
        if (!value) return std::nullopt;
        const QString trimmed = value->trimmed();
        return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    };
    std::optional<QString> line1 = present(client.address);
    std::optional<QString> line2 = present(client.addressLine2);
    std::optional<QString> city = present(client.city);
    std::optional<QString> state = present(client.state);
    std::optional<QString> zip = present(client.zipCode);
    if (!line1 && !client.addresses.empty()) {
        auto chosen = std::find_if(client.addresses.begin(), client.addresses.end(),
                                   [](const Address& a) { return a.isBilling; });
        if (chosen == client.addresses.end())
            chosen = std::find_if(client.addresses.begin(), client.addresses.end(),
                                  [](const Address& a) { return a.isPrimary; });
        if (chosen == client.addresses.end()) chosen = client.addresses.begin();
        line1 = present(chosen->addressLine1);
        line2 = present(chosen->addressLine2);
        city = present(chosen->city);
        state = present(chosen->state);
        zip = present(chosen->zipCode);
    }
    QStringList place;
    if (city) place << *city;
    if (state) place << *state;
    QStringList last;
    if (!place.isEmpty()) last << place.join(QStringLiteral(", "));
    if (zip) last << *zip;
    QStringList lines;
    if (line1) lines << *line1;
    if (line2) lines << *line2;
    if (!last.isEmpty()) lines << last.join(QLatin1Char(' '));
    if (lines.isEmpty()) return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

QString paymentReceiptLine(const PaymentSummary& payment, const LocaleId& locale,
                           const AppLocalizations& texts) {
    QStringList parts;
    std::optional<DateTime> when = payment.paymentDate;
    if (!when && payment.recordedAt) when = DateTime::parseIso8601(*payment.recordedAt);
    if (when)
        parts << date_text::withPattern(when->toQDateTime(), locale.tag(), QStringLiteral("MMM d, yyyy"));
    QString method = QString(payment.method).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
    if (!method.isEmpty()) {
        method[0] = method[0].toUpper();
        parts << method;
    }
    if (payment.orderNumber && !payment.orderNumber->isEmpty()) parts << *payment.orderNumber;
    if (payment.reference && !payment.reference->isEmpty()) parts << QLatin1Char('#') + *payment.reference;
    if (payment.refundedAmount > 0.005) parts << texts.paymentStatusRefunded();
    return parts.join(QStringLiteral("  \u00B7  "));
}

}  // namespace hm::quote_pdf

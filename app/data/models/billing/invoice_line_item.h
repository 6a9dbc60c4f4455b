#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

// One line of an invoice: what was sold, how much, at what unit price, its area and its tax treatment.
struct InvoiceLineItem {
    QString description;
    double quantity = 0;
    double price = 0;  // the unit price, "unit_price" in JSON
    double total = 0;
    std::optional<QString> unit;
    std::optional<QString> areaName;
    bool hiddenOnQuote = false;
    QString taxCategory = QStringLiteral("other");
    bool isTaxable = false;

    static InvoiceLineItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const InvoiceLineItem&) const = default;

    // "12 sq ft", "12.50 lin ft", "3 ea", "Flat rate", "4 box".
    QString formattedQuantity() const;
};

// The line rules shared by invoice, order and quote lines; they take the line's JSON object as sent so
// that one rule serves all three kinds.

// A lenient truth value: booleans, non-zero numbers, and the texts "true" / "1" in any case.
bool parseIsTaxable(const Json& value);
// Maps the editor's fine-grained categories onto the ones the tax rules know ("cutout" -> "fabrication").
QString normalizeLineItemCategory(const QString& lowerCaseCategory);
// The tax category: an explicit category, type or category key, else a guess from the line's name.
QString resolveInvoiceLineItemCategory(const Json& line);
// Fabrication, installation, delivery, labour and discounts are never taxed; other lines are unless they
// say otherwise.
bool resolveInvoiceLineItemIsTaxable(const Json& line);

}  // namespace hm

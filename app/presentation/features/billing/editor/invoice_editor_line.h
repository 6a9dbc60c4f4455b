#pragma once

#include <QString>
#include <optional>

#include "data/json/json_fwd.h"

namespace hm {

struct InvoiceLineItem;

// One editable line of the invoice editor, holding the texts as typed. What the editor does not show of a
// stored line ("unit", "hidden_on_quote") is kept and sent back, so saving an invoice never drops it.
struct InvoiceEditorLine {
    QString description;
    QString quantityText = QStringLiteral("1");
    QString priceText;
    QString category = QStringLiteral("other");
    bool taxable = false;
    std::optional<QString> areaName;
    std::optional<QString> unit;
    std::optional<bool> hiddenOnQuote;

    // A blank line with a zero price in the currency's marks.
    static InvoiceEditorLine blank(const QString& currencyCode);
    static InvoiceEditorLine fromModel(const InvoiceLineItem& item, const QString& currencyCode);

    // 3 as "3", 2.5 as "2.50".
    static QString quantityFieldText(double quantity);
    std::optional<double> quantity() const;
    double unitPrice() const;
    // Quantity times unit price, unrounded; 0 while the quantity is not a number.
    double total() const;
    // Untouched: no description and nothing to pay.
    bool isBlank() const;
    Json toJson() const;
};

// The eight line types the editor offers, in their order.
inline constexpr const char* kInvoiceLineTypes[] = {"material", "labor",   "fabrication", "installation",
                                                    "delivery", "product", "discount",    "other"};

}  // namespace hm

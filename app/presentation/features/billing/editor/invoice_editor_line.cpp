#include "presentation/features/billing/editor/invoice_editor_line.h"

#include <cmath>

#include "core/utils/decimal_rounding.h"
#include "data/json/json.h"
#include "data/models/billing/invoice_line_item.h"
#include "presentation/common/forms/currency_input_formatter.h"

namespace hm {

InvoiceEditorLine InvoiceEditorLine::blank(const QString& currencyCode) {
    InvoiceEditorLine line;
    line.priceText = CurrencyInputFormatter::fieldText(currencyCode, 0);
    return line;
}

InvoiceEditorLine InvoiceEditorLine::fromModel(const InvoiceLineItem& item, const QString& currencyCode) {
    InvoiceEditorLine line;
    line.description = item.description;
    line.quantityText = quantityFieldText(item.quantity);
    line.priceText = CurrencyInputFormatter::fieldText(currencyCode, item.price);
    line.category = item.taxCategory;
    line.taxable = item.isTaxable;
    line.areaName = item.areaName;
    line.unit = item.unit;
    line.hiddenOnQuote = item.hiddenOnQuote;
    return line;
}

QString InvoiceEditorLine::quantityFieldText(double quantity) {
    if (quantity == std::floor(quantity)) return QString::number(static_cast<qint64>(quantity));
    return fixedDecimalText(quantity, 2);
}

std::optional<double> InvoiceEditorLine::quantity() const {
    bool ok = false;
    const double value = quantityText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

double InvoiceEditorLine::unitPrice() const {
    return CurrencyInputFormatter::parse(priceText);
}

double InvoiceEditorLine::total() const {
    return quantity().value_or(0) * unitPrice();
}

bool InvoiceEditorLine::isBlank() const {
    return description.trimmed().isEmpty() && total() == 0;
}

Json InvoiceEditorLine::toJson() const {
    Json json = Json::object();
    json["description"] = description.toStdString();
    json["quantity"] = quantity().value_or(0);
    json["price"] = unitPrice();
    json["total"] = total();
    json["tax_category"] = category.toStdString();
    json["is_taxable"] = taxable;
    if (areaName && !areaName->isEmpty()) json["area_name"] = areaName->toStdString();
    if (unit) json["unit"] = unit->toStdString();
    if (hiddenOnQuote) json["hidden_on_quote"] = *hiddenOnQuote;
    return json;
}

}  // namespace hm

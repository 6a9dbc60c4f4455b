#include "presentation/features/quotes/quote_line_draft.h"

#include "core/utils/decimal_rounding.h"
#include "core/utils/number_text.h"
#include "data/json/json.h"
#include "data/models/quotes/quote_line_item.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/features/quotes/quote_line_units.h"
#include "presentation/features/quotes/quote_money.h"

namespace hm {
namespace {

// The shortest decimal text of a number with at least one decimal ("0.0", "7.5").
QString quoteDiscountText(double value) {
    return numberText(value);
}

double roundedToFour(double value) {
    return roundHalfAwayFromZero(value, 4);
}

}  // namespace

QString quoteQtyText(double value, int decimals) {
    const double rounded = roundHalfAwayFromZero(value, decimals);
    if (rounded == static_cast<double>(static_cast<qint64>(rounded))) {
        return QString::number(static_cast<qint64>(rounded));
    }
    return numberText(rounded);
}

std::pair<QString, QString> quoteLineFieldTexts(const std::optional<QString>& unit, const QString& currency,
                                                bool metric, double qty, double unitPrice) {
    const double factor = quoteLineUnitFactor(unit, metric);
    if (factor == 1) return {quoteQtyText(qty), CurrencyInputFormatter::fieldText(currency, unitPrice)};
    return {quoteQtyText(qty / factor, 3), CurrencyInputFormatter::fieldText(currency, unitPrice * factor)};
}

std::pair<std::optional<double>, double> quoteLineStoredValues(const QString& qtyText,
                                                               const QString& unitPriceText,
                                                               const std::optional<QString>& unit,
                                                               bool metric) {
    std::optional<double> qty = parseRealText(qtyText);
    double price = CurrencyInputFormatter::parse(unitPriceText);
    const double factor = quoteLineUnitFactor(unit, metric);
    if (factor != 1) {
        if (qty) qty = roundedToFour(*qty * factor);
        price = roundedToFour(price / factor);
    }
    return {qty, price};
}

QuoteLineDraft QuoteLineDraft::fromItem(const QuoteLineItem& item, const QString& currency, bool metric) {
    QuoteLineDraft line;
    line.metric = metric;
    line.type = item.type.value_or(QString());
    line.description = item.name;
    line.discountValueText = quoteDiscountText(item.discountValue);
    line.discountType = item.discountType;
    line.taxable = item.isTaxable;
    line.taxRate = item.taxRate;
    line.areaName = item.areaName;
    line.areaId = item.areaId;
    line.areaUnits = item.areaUnits;
    line.allowDiscount = item.allowDiscount;
    line.editablePriceOnQuote = item.editablePriceOnQuote;
    line.hiddenOnQuote = item.hiddenOnQuote;
    line.taxCategory = parseTaxCategory(item.taxCategory);
    line.unit = item.unit;
    const auto [qtyText, priceText] =
        quoteLineFieldTexts(line.savedUnit(), currency, metric, item.qty, item.unitPrice);
    line.qtyText = qtyText;
    line.unitPriceText = priceText;
    line.loaded_ = Loaded{qtyText, priceText, line.unit, item.qty, item.unitPrice};
    return line;
}

QString QuoteLineDraft::savedUnit() const {
    if (unit) return *unit;
    const QString trimmed = type.trimmed();
    return quoteLineDefaultUnit(trimmed.isEmpty() ? QStringLiteral("item") : trimmed);
}

QString QuoteLineDraft::effectiveUnit() const {
    return quoteLineEffectiveUnit(savedUnit());
}

const QuoteLineDraft::Read& QuoteLineDraft::read(bool metricFigures) const {
    if (read_ && read_->metric == metricFigures && read_->qtyText == qtyText &&
        read_->unitPriceText == unitPriceText && read_->discountValueText == discountValueText &&
        read_->unit == unit && read_->type == type) {
        return *read_;
    }
    Read fresh{qtyText, unitPriceText, discountValueText, type, unit, metricFigures, {}, 0, 0, {}};
    fresh.qty = parseRealText(qtyText);
    fresh.unitPrice = CurrencyInputFormatter::parse(unitPriceText);
    fresh.discountValue = parseRealText(discountValueText).value_or(0);
    const auto [qty, price] = quoteLineStoredValues(qtyText, unitPriceText, savedUnit(), metricFigures);
    double storedQty = qty.value_or(0);
    double storedPrice = price;
    if (loaded_ && loaded_->unit == unit) {
        if (qtyText == loaded_->qtyText) storedQty = loaded_->qty;
        if (unitPriceText == loaded_->unitPriceText) storedPrice = loaded_->unitPrice;
    }
    fresh.stored = {storedQty, storedPrice};
    read_ = std::move(fresh);
    return *read_;
}

std::optional<double> QuoteLineDraft::quantity() const {
    return read(metric).qty;
}

double QuoteLineDraft::unitPrice() const {
    return read(metric).unitPrice;
}

double QuoteLineDraft::discountValue() const {
    return read(metric).discountValue;
}

double QuoteLineDraft::gross() const {
    if (!quantity()) return 0;
    const auto [qty, price] = stored(metric);
    return qty * price;
}

double QuoteLineDraft::lineTotal() const {
    if (!quantity()) return 0;
    const auto [qty, price] = stored(metric);
    return quoteLineNet(qty, price, discountType, discountValue());
}

double QuoteLineDraft::taxAmount() const {
    return taxable ? lineTotal() * (taxRate / 100) : 0;
}

bool QuoteLineDraft::isBlank() const {
    return description.trimmed().isEmpty() && unitPrice() == 0;
}

std::pair<double, double> QuoteLineDraft::stored(bool metricFigures) const {
    return read(metricFigures).stored;
}

Json QuoteLineDraft::toJson(bool metric) const {
    const auto [qty, price] = stored(metric);
    const QString trimmedType = type.trimmed();
    Json line = Json::object();
    line["type"] = (trimmedType.isEmpty() ? QStringLiteral("item") : trimmedType).toStdString();
    line["name"] = description.trimmed().toStdString();
    line["qty"] = qty;
    line["unit_price"] = price;
    line["unit"] = savedUnit().toStdString();
    line["discount_type"] = discountType.toStdString();
    line["discount_value"] = discountValue();
    line["allow_discount"] = allowDiscount;
    line["editable_price_on_quote"] = editablePriceOnQuote;
    line["tax_category"] = taxCategoryName(taxCategory).toStdString();
    line["tax_rate"] = taxRate;
    line["tax_amount"] = taxAmount();
    line["is_taxable"] = taxable;
    if (hiddenOnQuote) line["hidden_on_quote"] = true;
    if (areaName && !areaName->isEmpty()) line["area_name"] = areaName->toStdString();
    if (areaId && !areaId->isEmpty()) line["area_id"] = areaId->toStdString();
    if (areaUnits > 1) line["area_units"] = areaUnits;
    return line;
}

}  // namespace hm

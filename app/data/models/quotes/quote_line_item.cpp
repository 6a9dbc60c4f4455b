#include "data/models/quotes/quote_line_item.h"

#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuoteLineItem QuoteLineItem::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteLineItem l;
    l.type = r.optText("type");
    l.name = r.textOr("name", QString());
    l.qty = r.has("qty") ? r.realOrZero("qty") : 1.0;
    l.unitPrice = r.realOrZero("unit_price");
    l.total = r.realOrZero("total");
    l.hiddenOnQuote = r.flag("hidden_on_quote", false);
    l.unit = r.optText("unit");
    l.discountType = r.textOr("discount_type", QStringLiteral("none"));
    l.discountValue = r.realOrZero("discount_value");
    l.allowDiscount = r.flag("allow_discount", true);
    l.editablePriceOnQuote = r.flag("editable_price_on_quote", true);
    l.taxCategory = r.optText("tax_category");
    l.taxRate = r.realOrZero("tax_rate");
    l.taxAmount = r.realOrZero("tax_amount");
    l.isTaxable = r.flag("is_taxable", true);
    l.areaName = r.optText("area_name");
    l.areaId = r.optText("area_id");
    l.areaUnits = r.truncIntOr("area_units", 1);
    return l;
}

Json QuoteLineItem::toJson() const {
    return JsonWriter()
        .put("type", type)
        .put("name", name)
        .put("qty", qty)
        .put("unit_price", unitPrice)
        .put("total", total)
        .put("hidden_on_quote", hiddenOnQuote)
        .put("unit", unit)
        .put("discount_type", discountType)
        .put("discount_value", discountValue)
        .put("allow_discount", allowDiscount)
        .put("editable_price_on_quote", editablePriceOnQuote)
        .put("tax_category", taxCategory)
        .put("tax_rate", taxRate)
        .put("tax_amount", taxAmount)
        .put("is_taxable", isTaxable)
        .put("area_name", areaName)
        .put("area_id", areaId)
        .put("area_units", areaUnits)
        .take();
}

QuoteMaterialOptionLine QuoteMaterialOptionLine::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.textOr("label", QString()), r.realOrNull("qty"),   r.optText("unit"),
            r.realOrNull("unit_price"),   r.realOrZero("total"), r.optText("area_name")};
}

Json QuoteMaterialOptionLine::toJson() const {
    return JsonWriter()
        .put("label", label)
        .put("qty", qty)
        .put("unit", unit)
        .put("unit_price", unitPrice)
        .put("total", total)
        .put("area_name", areaName)
        .take();
}

QuoteMaterialOption QuoteMaterialOption::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteMaterialOption o;
    o.name = r.textOr("name", QString());
    o.areaName = r.optText("area_name");
    o.areaId = r.optText("area_id");
    o.areaNames = r.textList("area_names");
    o.areaIds = r.textList("area_ids");
    o.materialLayoutKeys = r.textFormMap("material_layout_keys");
    o.subtotal = r.realOrZero("subtotal");
    o.tax = r.realOrZero("tax");
    o.total = r.realOrZero("total");
    o.pricePerSqft = r.realOrNull("price_per_sqft");
    o.lines = r.listOf<QuoteMaterialOptionLine>("lines");
    return o;
}

Json QuoteMaterialOption::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("area_name", areaName)
        .put("area_id", areaId)
        .put("area_names", areaNames)
        .put("area_ids", areaIds)
        .put("material_layout_keys", materialLayoutKeys)
        .put("subtotal", subtotal)
        .put("tax", tax)
        .put("total", total)
        .put("price_per_sqft", pricePerSqft)
        .put("lines", lines)
        .take();
}

QuoteCustomItem QuoteCustomItem::fromJson(const Json& json) {
    const JsonReader r(json);
    return {
        r.textOr("id", QString()),   r.textOr("name", QString()), r.textOr("description", QString()),
        r.truncIntOr("quantity", 1), r.realOrZero("unit_price"),  r.textOr("type", QStringLiteral("charge")),
        r.optText("area_id")};
}

Json QuoteCustomItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("description", description)
        .put("quantity", quantity)
        .put("unit_price", unitPrice)
        .put("type", type)
        .put("area_id", areaId)
        .take();
}

QuoteView QuoteView::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.optText("id"), r.optText("source"), r.optText("ip_address"), r.optDate("viewed_at")};
}

Json QuoteView::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("source", source)
        .put("ip_address", ipAddress)
        .put("viewed_at", viewedAt)
        .take();
}

OrderedTextMap<std::vector<QuoteMaterialOption>> groupQuoteMaterialOptionsByArea(
    const std::vector<QuoteMaterialOption>& options) {
    OrderedTextMap<std::vector<QuoteMaterialOption>> groups;
    for (const QuoteMaterialOption& option : options)
        groups[option.areaName.value_or(QString()).trimmed()].push_back(option);
    return groups;
}

QStringList quoteMaterialOptionAreas(const QuoteMaterialOption& option) {
    QStringList areas;
    for (const QString& name : option.areaNames)
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty()) areas << trimmed;
    if (areas.isEmpty()) areas << option.areaName.value_or(QString()).trimmed();
    return areas;
}

bool sameQuoteArea(const QString& a, const QString& b) {
    return a.trimmed().toLower() == b.trimmed().toLower();
}

std::vector<QuoteMaterialOptionLine> quoteMaterialOptionLinesForArea(const QuoteMaterialOption& option,
                                                                     const QString& area) {
    std::vector<QuoteMaterialOptionLine> lines;
    for (const QuoteMaterialOptionLine& line : option.lines)
        if (!line.areaName || sameQuoteArea(*line.areaName, area)) lines.push_back(line);
    return lines;
}

}  // namespace hm

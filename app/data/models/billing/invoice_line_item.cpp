#include "data/models/billing/invoice_line_item.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <utility>

#include "core/utils/decimal_rounding.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

bool isNeverTaxed(const QString& category) {
    static const QStringList untaxed = {QStringLiteral("fabrication"), QStringLiteral("installation"),
                                        QStringLiteral("delivery"), QStringLiteral("labor"),
                                        QStringLiteral("discount")};
    return untaxed.contains(category);
}

}  // namespace

InvoiceLineItem InvoiceLineItem::fromJson(const Json& json) {
    const JsonReader r(json);
    InvoiceLineItem line;
    line.description = r.text("description");
    line.quantity = r.realOrZero("quantity");
    line.price = r.realOrZero("unit_price");
    line.total = r.realOrZero("total");
    line.unit = r.optText("unit");
    line.areaName = r.optText("area_name");
    line.hiddenOnQuote = r.flag("hidden_on_quote", false);
    line.taxCategory = r.textOr("tax_category", QStringLiteral("other"));
    const Json* taxable = r.find("is_taxable");
    line.isTaxable = taxable && parseIsTaxable(*taxable);
    return line;
}

Json InvoiceLineItem::toJson() const {
    return JsonWriter()
        .put("description", description)
        .put("quantity", quantity)
        .put("unit_price", price)
        .put("total", total)
        .put("unit", unit)
        .put("area_name", areaName)
        .put("hidden_on_quote", hiddenOnQuote)
        .put("tax_category", taxCategory)
        .put("is_taxable", isTaxable)
        .take();
}

QString InvoiceLineItem::formattedQuantity() const {
    const QString number = quantity == std::trunc(quantity) ? QString::number(static_cast<qint64>(quantity))
                                                            : fixedDecimalText(quantity, 2);
    if (!unit || unit->isEmpty()) return number;
    if (*unit == QLatin1String("sqft")) return number + QStringLiteral(" sq ft");
    if (*unit == QLatin1String("linearFt")) return number + QStringLiteral(" lin ft");
    if (*unit == QLatin1String("each")) return number + QStringLiteral(" ea");
    if (*unit == QLatin1String("flat")) return QStringLiteral("Flat rate");
    return number + QLatin1Char(' ') + *unit;
}

bool parseIsTaxable(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        const QString text = JsonReader::toQString(value.get_ref<const std::string&>()).toLower();
        return text == QLatin1String("true") || text == QLatin1String("1");
    }
    return false;
}

QString normalizeLineItemCategory(const QString& category) {
    static const QStringList fabrication = {QStringLiteral("edge_finish"), QStringLiteral("appliance_edge"),
                                            QStringLiteral("cutout"),      QStringLiteral("bumpout"),
                                            QStringLiteral("corner"),      QStringLiteral("mitered")};
    if (fabrication.contains(category)) return QStringLiteral("fabrication");
    if (category == QLatin1String("install")) return QStringLiteral("installation");
    if (category == QLatin1String("labor") || category == QLatin1String("service") ||
        category == QLatin1String("services"))
        return QStringLiteral("labor");
    return category;
}

QString resolveInvoiceLineItemCategory(const Json& line) {
    const JsonReader r(line);
    for (const char* key : {"tax_category", "type", "category"}) {
        const Json* v = r.find(key);
        if (!v || !v->is_string()) continue;
        const QString text = JsonReader::toQString(v->get_ref<const std::string&>());
        if (!text.isEmpty() && text != QLatin1String("other"))
            return normalizeLineItemCategory(text.toLower());
    }
    const QString name = (r.has("description") ? r.id("description") : r.idOr("name", QString())).toLower();
    // The first fragment found decides, so the order matters ("installation" before "install").
    static const std::array<std::pair<const char*, const char*>, 11> fragments{{
        {"fabrication", "fabrication"},
        {"installation", "installation"},
        {"install", "installation"},
        {"cutout", "fabrication"},
        {"edge finish", "fabrication"},
        {"edge profile", "fabrication"},
        {"appliance edge", "fabrication"},
        {"bumpout", "fabrication"},
        {"corner treatment", "fabrication"},
        {"discount", "discount"},
        {"delivery", "delivery"},
    }};
    for (const auto& [fragment, category] : fragments)
        if (name.contains(QLatin1String(fragment))) return QLatin1String(category);
    return QStringLiteral("other");
}

bool resolveInvoiceLineItemIsTaxable(const Json& line) {
    const QString category = resolveInvoiceLineItemCategory(line);
    const JsonReader r(line);
    if (r.has("is_taxable")) return parseIsTaxable(*r.find("is_taxable")) && !isNeverTaxed(category);
    return !isNeverTaxed(category);
}

}  // namespace hm

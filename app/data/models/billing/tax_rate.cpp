#include "data/models/billing/tax_rate.h"

#include "core/utils/decimal_rounding.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

TaxRate TaxRate::fromJson(const Json& json) {
    const JsonReader r(json);
    TaxRate t;
    t.id = r.text("id");
    t.companyId = r.text("company_id");
    t.name = r.text("name");
    t.sequence = r.truncIntOr("sequence", 0);
    t.taxPercentage = r.realOrZero("tax_percentage");
    t.state = r.optText("state");
    t.description = r.optText("description");
    t.isActive = r.flag("is_active", true);
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    return t;
}

Json TaxRate::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("sequence", sequence)
        .put("tax_percentage", taxPercentage)
        .put("state", state)
        .put("description", description)
        .put("is_active", isActive)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QString TaxRate::formattedTax() const {
    return formatTaxPercent(taxPercentage) + QLatin1Char('%');
}

QString formatTaxPercent(double percent) {
    QString text = fixedDecimalText(percent, 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace hm

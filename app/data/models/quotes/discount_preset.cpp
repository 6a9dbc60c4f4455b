#include "data/models/quotes/discount_preset.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

DiscountPreset DiscountPreset::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.id("company_id"),
            r.text("name"),
            r.textOr("type", QStringLiteral("fixed")),
            r.realOrZero("value"),
            r.optText("color"),
            r.flag("is_active", true),
            r.truncIntOr("sort_order", 0)};
}

Json DiscountPreset::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("type", type)
        .put("value", value)
        .put("color", color)
        .put("is_active", isActive)
        .put("sort_order", sortOrder)
        .take();
}

}  // namespace hm

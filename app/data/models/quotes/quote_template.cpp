#include "data/models/quotes/quote_template.h"

#include <QStringList>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuoteTemplateItem QuoteTemplateItem::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteTemplateItem item;
    item.type = r.textOr("type", QString());
    item.name = r.textOr("name", QString());
    item.quantity = r.realOr("qty", 1);
    item.unit = r.optText("unit");
    item.unitPrice = r.optReal("unit_price");
    return item;
}

Json QuoteTemplateItem::toJson() const {
    return JsonWriter()
        .put("type", type.isEmpty() ? std::nullopt : std::optional<QString>(type))
        .put("name", name)
        .put("qty", quantity)
        .put("unit", unit)
        .put("unit_price", unitPrice)
        .take();
}

QuoteTemplate QuoteTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    QuoteTemplate result;
    result.id = r.requiredId("id");
    result.savedId = result.id;
    result.name = r.textOr("name", QString());
    for (const JsonValue& item : r.objectsSkippingOthers("items")) {
        result.items.push_back(QuoteTemplateItem::fromJson(item.get()));
    }
    QStringList names;
    for (size_t index = 0; index < result.items.size() && index < 3; ++index)
        names << result.items[index].name;
    result.description = names.join(QStringLiteral(", "));
    return result;
}

}  // namespace hm

#include "data/models/crm/project_inventory_item.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectInventoryItem ProjectInventoryItem::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectInventoryItem i;
    i.id = r.id("id");
    i.description = r.textOr("description", QString());
    i.type = r.textOr("type", QStringLiteral("other"));
    i.status = r.textOr("status", QStringLiteral("need_to_order"));
    r.expect("price_list_item_id", JsonReader::Kind::wholeNumber);
    r.expect("notes", JsonReader::Kind::text);
    r.expect("unit", JsonReader::Kind::text);
    r.expect("order", JsonReader::Kind::wholeNumber);
    return i;
}

}  // namespace hm

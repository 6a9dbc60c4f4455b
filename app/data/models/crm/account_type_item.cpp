#include "data/models/crm/account_type_item.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

AccountTypeItem AccountTypeItem::fromJson(const Json& json) {
    const JsonReader r(json);
    AccountTypeItem t;
    t.id = r.optText("id");
    t.slug = r.text("slug");
    t.name = r.text("name");
    t.isBuiltin = r.flag("is_builtin", false);
    t.isActive = r.flag("is_active", true);
    r.expect("sort_order", JsonReader::Kind::number);
    return t;
}

}  // namespace hm

#include "data/models/project/kanban_card_field_pref.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

KanbanCardFieldPref KanbanCardFieldPref::fromJson(const Json& json) {
    const JsonReader r(json);
    KanbanCardFieldPref f;
    f.key = r.text("key");
    f.zone = r.text("zone");
    f.visible = r.requiredFlag("visible");
    f.order = r.truncInt("order");
    return f;
}

Json KanbanCardFieldPref::toJson() const {
    return JsonWriter().put("key", key).put("zone", zone).put("visible", visible).put("order", order).take();
}

ProjectTableColumnPref ProjectTableColumnPref::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectTableColumnPref c;
    c.key = r.text("key");
    c.visible = r.requiredFlag("visible");
    c.order = r.truncInt("order");
    return c;
}

Json ProjectTableColumnPref::toJson() const {
    return JsonWriter().put("key", key).put("visible", visible).put("order", order).take();
}

}  // namespace hm

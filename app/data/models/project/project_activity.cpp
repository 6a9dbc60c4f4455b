#include "data/models/project/project_activity.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectActivity ProjectActivity::fromJson(const Json& json) {
    const JsonReader r(json);
    ProjectActivity a;
    a.id = r.idOr("id", QString());
    a.projectId = r.idOr("project_id", QString());
    a.userId = r.optId("user_id");
    a.user = r.optRecord<User>("user");
    a.type = r.enumValue<ProjectActivityType>("type");
    a.title = r.text("title");
    a.description = r.optText("description");
    a.metadata = r.objectIfObject("metadata").value_or(JsonValue(Json::object()));
    a.icon = r.optText("icon");
    a.color = r.optText("color");
    a.createdAt = r.optDate("created_at");
    return a;
}

Json ProjectActivity::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("project_id", projectId)
        .put("user_id", userId)
        .put("user", user)
        .put("type", type)
        .put("title", title)
        .put("description", description)
        .put("metadata", metadata)
        .put("icon", icon)
        .put("color", color)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm

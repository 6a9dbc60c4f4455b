#include "data/models/department.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

DepartmentRole DepartmentRole::fromJson(const Json& json) {
    const JsonReader r(json);
    DepartmentRole role;
    role.id = r.id("id");
    role.name = r.text("name");
    role.description = r.optText("description");
    role.isCustom = r.flag("is_custom", false);
    role.permissionsCount = r.truncIntOr("permissions_count", 0);
    role.metadata = r.optObject("metadata");
    return role;
}

Json DepartmentRole::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("description", description)
        .put("is_custom", isCustom)
        .put("permissions_count", permissionsCount)
        .put("metadata", metadata)
        .take();
}

DepartmentMember DepartmentMember::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.text("name"), r.text("email"), r.optText("avatar")};
}

Json DepartmentMember::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).put("avatar", avatar).take();
}

Department Department::fromJson(const Json& json) {
    const JsonReader r(json);
    Department d;
    d.id = r.id("id");
    d.name = r.text("name");
    d.description = r.optText("description");
    d.color = r.textOr("color", d.color);
    d.activityTypes = r.textList("activity_types");
    d.isActive = r.flag("is_active", true);
    d.showInFilters = r.flag("show_in_filters", true);
    d.requireClockPhoto = r.optFlag("require_clock_photo");
    d.requireClockJustification = r.optFlag("require_clock_justification");
    d.membersCount = r.truncIntOr("members_count", 0);
    d.members = r.listOf<DepartmentMember>("members");
    d.roles = r.listOf<DepartmentRole>("roles");
    d.inheritedPermissions = r.textList("inherited_permissions");
    d.createdAt = r.optDate("created_at");
    d.updatedAt = r.optDate("updated_at");
    return d;
}

Json Department::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("description", description)
        .put("color", color)
        .put("activity_types", activityTypes)
        .put("is_active", isActive)
        .put("show_in_filters", showInFilters)
        .put("require_clock_photo", requireClockPhoto)
        .put("require_clock_justification", requireClockJustification)
        .put("members_count", membersCount)
        .put("members", members)
        .put("roles", roles)
        .put("inherited_permissions", inheritedPermissions)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

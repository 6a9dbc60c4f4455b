#include "data/models/permission_catalog.h"

#include "data/json/json_reader.h"

namespace hm {
namespace {

// Only the JSON value true grants a permission; false, null, "true" and 1 do not.
std::map<QString, bool> parsePermissions(const JsonReader& r, std::string_view key) {
    std::map<QString, bool> out;
    const Json* value = r.find(key);
    if (!value || !value->is_object()) return out;
    for (const auto& [k, v] : value->items())
        out.emplace(JsonReader::toQString(k), v.is_boolean() && v.get<bool>());
    return out;
}

std::vector<std::pair<QString, QStringList>> parseDependencies(const JsonReader& r) {
    std::vector<std::pair<QString, QStringList>> out;
    const Json* value = r.find("dependencies");
    if (!value || !value->is_object()) return out;
    const JsonReader members(*value);
    for (const auto& [k, v] : value->items()) {
        if (!v.is_array()) JsonReader::throwType("dependencies." + k, "an array", &v);
        out.emplace_back(JsonReader::toQString(k), members.textList(k));
    }
    return out;
}

}  // namespace

PermissionDef PermissionDef::fromJson(const Json& json) {
    const JsonReader r(json);
    PermissionDef p;
    p.key = r.text("key");
    p.label = r.textOr("label", p.key);
    p.isLocked = r.flag("is_locked", false);
    r.expect("sort_order", JsonReader::Kind::wholeNumber);
    return p;
}

RoleDef RoleDef::fromJson(const Json& json) {
    const JsonReader r(json);
    RoleDef role;
    role.id = r.optId("id");
    role.key = r.text("key");
    role.label = r.textOr("label", role.key);
    role.description = r.textOr("description", QString());
    role.color = r.textOr("color", role.color);
    role.defaultPermissions = parsePermissions(r, "default_permissions");
    role.baseRole = r.textOr("base_role", role.baseRole);
    r.expect("sort_order", JsonReader::Kind::wholeNumber);
    r.expect("icon", JsonReader::Kind::text);
    r.expect("level", JsonReader::Kind::wholeNumber);
    return role;
}

PermissionGroupDef PermissionGroupDef::fromJson(const Json& json) {
    const JsonReader r(json);
    PermissionGroupDef g;
    g.key = r.text("key");
    g.label = r.text("label");
    g.icon = r.textOr("icon", g.icon);
    g.iconEmoji = r.optText("icon_emoji");
    g.permissions = r.listOf<PermissionDef>("permissions");
    r.expect("sort_order", JsonReader::Kind::wholeNumber);
    return g;
}

PermissionCatalog PermissionCatalog::fromJson(const Json& json) {
    const JsonReader outer(json);
    const Json* data = outer.find("data");
    if (data && !data->is_null() && !data->is_object()) JsonReader::throwType("data", "an object", data);
    const JsonReader r(data && data->is_object() ? *data : json);
    PermissionCatalog c;
    c.groups = r.listOf<PermissionGroupDef>("groups");
    c.dependencies = parseDependencies(r);
    c.lockedPermissions = r.textList("locked_permissions");
    c.builtInRoles = r.listOf<RoleDef>("built_in_roles");
    c.customRoles = r.listOf<RoleDef>("custom_roles");
    return c;
}

std::vector<RoleDef> PermissionCatalog::allRoles() const {
    std::vector<RoleDef> roles = builtInRoles;
    roles.insert(roles.end(), customRoles.begin(), customRoles.end());
    return roles;
}

}  // namespace hm

#include "data/models/project/install_sign_off_template.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

InstallSignOffTemplate InstallSignOffTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    InstallSignOffTemplate t;
    t.id = r.id("id");
    t.companyId = r.id("company_id");
    t.name = r.text("name");
    t.slug = r.text("slug");
    t.bodyHtml = r.text("body_html");
    t.availableVariables = r.optTextList("available_variables");
    t.isActive = r.flag("is_active", true);
    t.sortOrder = r.lenientCount("sort_order");
    t.createdAt = r.optDate("created_at");
    t.updatedAt = r.optDate("updated_at");
    return t;
}

Json InstallSignOffTemplate::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("slug", slug)
        .put("body_html", bodyHtml)
        .put("available_variables", availableVariables)
        .put("is_active", isActive)
        .put("sort_order", sortOrder)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

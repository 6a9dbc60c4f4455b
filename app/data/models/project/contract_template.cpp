#include "data/models/project/contract_template.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ContractTemplate ContractTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    ContractTemplate t;
    t.id = r.text("id");
    r.expect("company_id", JsonReader::Kind::text);
    t.name = r.text("name");
    t.slug = r.text("slug");
    t.bodyHtml = r.text("body_html");
    r.optTextForms("available_variables");
    t.isActive = r.flag("is_active", true);
    t.sortOrder = r.wholeIntOr("sort_order", 0);
    t.createdAt = r.optDate("created_at");
    r.expect("updated_at", JsonReader::Kind::isoDate);
    return t;
}

Json ContractTemplate::toJson() const {
    return JsonWriter()
        .put("name", name)
        .put("body_html", bodyHtml)
        .put("is_active", isActive)
        .put("sort_order", sortOrder)
        .take();
}

ContractTemplateOption ContractTemplateOption::fromJson(const Json& json) {
    const JsonReader r(json);
    ContractTemplateOption o;
    o.id = r.text("id");
    o.slug = r.text("slug");
    o.name = r.text("name");
    return o;
}

}  // namespace hm

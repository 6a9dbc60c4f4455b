#include "data/models/quotes/document_template.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

DocumentTemplate DocumentTemplate::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"),
            r.text("doc_type"),
            r.text("name"),
            r.flag("is_default", false),
            r.truncIntOr("sort_order", 0),
            r.recordOrEmpty<QuotePdfSettings>("settings"),
            r.optDate("created_at"),
            r.optDate("updated_at")};
}

Json DocumentTemplate::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("doc_type", docType)
        .put("name", name)
        .put("is_default", isDefault)
        .put("sort_order", sortOrder)
        .put("settings", settings)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

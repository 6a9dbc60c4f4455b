#include "data/models/crm/import_batch.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ImportBatchSummary ImportBatchSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    ImportBatchSummary s;
    s.created = r.truncIntOr("created", 0);
    s.updated = r.truncIntOr("updated", 0);
    return s;
}

Json ImportBatchSummary::toJson() const {
    return JsonWriter().put("created", created).put("updated", updated).take();
}

ImportBatch ImportBatch::fromJson(const Json& json) {
    const JsonReader r(json);
    ImportBatch b;
    b.id = r.id("id");
    b.type = r.text("type");
    b.source = r.text("source");
    b.label = r.optText("label");
    b.status = r.text("status");
    b.summary = r.recordOrEmpty<ImportBatchSummary>("summary");
    b.userName = r.optText("user_name");
    b.revertedAt = r.optDate("reverted_at");
    b.createdAt = r.optDate("created_at");
    return b;
}

Json ImportBatch::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("source", source)
        .put("label", label)
        .put("status", status)
        .put("summary", summary)
        .put("user_name", userName)
        .put("reverted_at", revertedAt)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm

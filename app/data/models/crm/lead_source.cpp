#include "data/models/crm/lead_source.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

LeadSource LeadSource::fromJson(const Json& json) {
    const JsonReader r(json);
    LeadSource s;
    s.id = r.id("id");
    s.name = r.textOr("name", QString());
    s.endpointUrl = r.textOr("endpoint_url", QString());
    s.kanbanStageId = r.optId("kanban_stage_id");
    r.expect("kanban_stage_name", JsonReader::Kind::text);
    s.fieldMap = r.textFormMap("field_map");
    s.isActive = r.flag("is_active", true);
    s.receivedCount = r.truncIntOr("received_count", 0);
    s.leadsCount = r.truncIntOr("leads_count", 0);
    r.expect("has_sample", JsonReader::Kind::flag);
    s.signingSecret = LeadSourceSecret(r.optText("signing_secret"));
    return s;
}

LeadSourceSample LeadSourceSample::fromJson(const Json& json) {
    const JsonReader r(json);
    LeadSourceSample s;
    s.fields = r.textFormMap("fields");
    s.mappableFields = r.optTextForms("mappable_fields").value_or(QStringList{});
    return s;
}

}  // namespace hm

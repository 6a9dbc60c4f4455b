#include "data/models/project/project_details_bundle.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ProjectDetailsBundle ProjectDetailsBundle::fromJson(const Json& json) {
    const JsonReader r(json);
    for (const char* key : {"drawings", "activities", "quotes"}) r.expect(key, JsonReader::Kind::array);
    ProjectDetailsBundle b;
    b.project = r.record<Project>("project");
    b.summary = r.record<ProjectSummary>("summary");
    b.activities = r.listOf<ProjectActivity>("activities");
    b.quotes = r.objectList("quotes");
    return b;
}

}  // namespace hm

#include "data/models/project/project_summary.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

StageWarning StageWarning::fromJson(const Json& json) {
    const JsonReader r(json);
    StageWarning w;
    w.type = r.textOr("type", QString());
    w.label = r.textOr("label", QString());
    w.met = r.flag("met", false);
    w.action = r.optText("action");
    w.stageName = r.optText("stage_name");
    w.reqKey = r.optText("req_key");
    w.skipped = r.flag("skipped", false);
    w.skipMode = r.optText("skip_mode");
    r.expect("skip_reason", JsonReader::Kind::text);
    return w;
}

ProjectSummary ProjectSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    for (const char* key :
         {"quotes_count", "orders_count", "invoices_count", "contracts_count", "files_count",
          "scheduled_activities_count", "quotes_total", "invoices_total", "invoices_paid", "payments_total"})
        r.expect(key, JsonReader::Kind::number);
    ProjectSummary s;
    s.stageWarnings = r.listOf<StageWarning>("stage_warnings");
    return s;
}

}  // namespace hm

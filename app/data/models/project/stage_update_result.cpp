#include "data/models/project/stage_update_result.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ActionResult ActionResult::fromJson(const Json& json) {
    const JsonReader r(json);
    ActionResult a;
    a.type = r.textOr("type", QStringLiteral("unknown"));
    a.status = r.textOr("status", QStringLiteral("unknown"));
    a.message = r.textOr("message", QString());
    return a;
}

StageUpdateResult StageUpdateResult::fromJson(const Json& json) {
    const JsonReader r(json);
    StageUpdateResult s;
    s.actionResults = r.listOf<ActionResult>("action_results");
    return s;
}

}  // namespace hm

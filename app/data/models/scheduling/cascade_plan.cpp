#include "data/models/scheduling/cascade_plan.h"

#include "data/json/json_reader.h"

namespace hm {

CascadeChange CascadeChange::fromJson(const Json& json) {
    const JsonReader r(json);
    CascadeChange c;
    c.id = r.id("id");
    c.type = r.textOr("type", {});
    c.label = r.textOr("label", {});
    c.oldDate = r.textOr("old_date", {});
    c.newDate = r.textOr("new_date", {});
    const Json* confirmed = r.find("is_confirmed");
    c.isConfirmed = confirmed && confirmed->is_boolean() && confirmed->get<bool>();
    return c;
}

CascadePlan CascadePlan::fromJson(const Json& json) {
    const JsonReader r(json);
    return CascadePlan{r.listOf<CascadeChange>("changes"), r.listOf<CascadeChange>("skipped")};
}

std::vector<CascadeChange> CascadePlan::locked() const {
    std::vector<CascadeChange> out;
    for (const auto& change : skipped)
        if (!change.isConfirmed) out.push_back(change);
    return out;
}

std::vector<CascadeChange> CascadePlan::confirmedAwaiting() const {
    std::vector<CascadeChange> out;
    for (const auto& change : skipped)
        if (change.isConfirmed) out.push_back(change);
    return out;
}

}  // namespace hm

#include "data/models/project/crm_workflow_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

AutoTransitionRule AutoTransitionRule::fromJson(const Json& json) {
    const JsonReader r(json);
    AutoTransitionRule a;
    a.enabled = r.flag("enabled", true);
    a.fromSlug = r.optText("from_slug");
    a.toSlug = r.optText("to_slug");
    a.requireConfirmation = r.flag("require_confirmation", false);
    return a;
}

Json AutoTransitionRule::toJson() const {
    return JsonWriter()
        .put("enabled", enabled)
        .put("from_slug", fromSlug)
        .put("to_slug", toSlug)
        .put("require_confirmation", requireConfirmation)
        .take();
}

CrmWorkflowSettings CrmWorkflowSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    CrmWorkflowSettings c;
    c.automaticTransitions = r.optMapOf<AutoTransitionRule>("automatic_transitions")
                                 .value_or(std::map<QString, AutoTransitionRule>{});
    c.restrictSalespersonPmRoles = r.flag("restrict_salesperson_pm_roles", false);
    c.accountFirstProjects = r.flag("account_first_projects", false);
    c.hideProjectValues = r.flag("hide_project_values", false);
    return c;
}

Json CrmWorkflowSettings::toJson() const {
    return JsonWriter()
        .put("automatic_transitions", automaticTransitions)
        .put("restrict_salesperson_pm_roles", restrictSalespersonPmRoles)
        .put("account_first_projects", accountFirstProjects)
        .put("hide_project_values", hideProjectValues)
        .take();
}

}  // namespace hm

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
                                 .value_or(OrderedTextMap<AutoTransitionRule>{});
    c.restrictSalespersonPmRoles = r.flag("restrict_salesperson_pm_roles", false);
    c.accountFirstProjects = r.flag("account_first_projects", false);
    c.hideProjectValues = r.flag("hide_project_values", false);
    return c;
}

CrmWorkflowSettings CrmWorkflowSettings::defaults() {
    struct Rule {
        const char* event;
        bool enabled;
        const char* from;  // nullptr: from any stage
        const char* to;
    };
    static constexpr Rule kRules[] = {
        {"quote_created", true, "lead", "design"},
        {"drawing_created", true, "lead", "design"},
        {"quote_sent", true, "design", "quoted"},
        {"quote_accepted_internally", true, "quoted", "approved"},
        {"quote_accepted_by_client", true, "quoted", "approved"},
        {"quote_rejected", true, "quoted", "design"},
        {"contract_signed", true, "quoted", "approved"},
        {"contract_sent", false, nullptr, "template"},
        {"deposit_paid", false, "approved", "template"},
        {"order_created", false, "approved", "template"},
        {"fabrication_scheduled", true, "layout", "production"},
        {"template_completed", false, "template", "layout"},
        {"fabrication_completed", false, "production", "installation"},
        {"installation_scheduled", true, "production", "installation"},
        {"installation_completed", true, "installation", "invoice"},
        {"invoice_created", false, "installation", "invoice"},
        {"invoice_paid", false, "invoice", "completed"},
        {"template_scheduled", false, "approved", "template"},
        {"measurement_scheduled", false, "approved", "template"},
        {"measurement_completed", false, "template", "layout"},
        {"layout_scheduled", false, "template", "layout"},
        {"layout_completed", false, "layout", "production"},
        {"delivery_scheduled", false, "production", "installation"},
        {"delivery_completed", false, "installation", "invoice"},
        {"inspection_completed", false, "installation", "invoice"},
        {"repair_scheduled", false, "completed", "installation"},
        {"repair_completed", false, "installation", "completed"},
        {"all_activities_completed", false, nullptr, "completed"},
    };
    CrmWorkflowSettings settings;
    for (const Rule& rule : kRules) {
        AutoTransitionRule r;
        r.enabled = rule.enabled;
        if (rule.from) r.fromSlug = QString::fromLatin1(rule.from);
        r.toSlug = QString::fromLatin1(rule.to);
        settings.automaticTransitions.emplace(QString::fromLatin1(rule.event), std::move(r));
    }
    return settings;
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

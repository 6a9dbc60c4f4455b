#include "data/models/quotes/quote_workflow_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

QuoteWorkflowSettings QuoteWorkflowSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    const QuoteWorkflowSettings defaults;
    return {r.flag("approval_required", false),
            r.optTextList("approver_roles").value_or(defaults.approverRoles),
            r.optReal("min_amount_for_approval"),
            r.optTextList("notify_channels").value_or(defaults.notifyChannels),
            r.optReal("auto_approve_below"),
            r.flag("auto_create_order_on_acceptance", false)};
}

Json QuoteWorkflowSettings::toJson() const {
    return JsonWriter()
        .put("approval_required", approvalRequired)
        .put("approver_roles", approverRoles)
        .put("min_amount_for_approval", minAmountForApproval)
        .put("notify_channels", notifyChannels)
        .put("auto_approve_below", autoApproveBelow)
        .put("auto_create_order_on_acceptance", autoCreateOrderOnAcceptance)
        .take();
}

}  // namespace hm

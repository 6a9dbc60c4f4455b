#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/ordered_text_map.h"

namespace hm {

// The automatic stage move for one event. Unlike the switches, a rule without "enabled" is on.
struct AutoTransitionRule {
    bool enabled = true;
    std::optional<QString> fromSlug;
    std::optional<QString> toSlug;
    bool requireConfirmation = false;

    static AutoTransitionRule fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AutoTransitionRule&) const = default;
};

// The company's automatic stage moves and CRM switches.
struct CrmWorkflowSettings {
    OrderedTextMap<AutoTransitionRule> automaticTransitions;  // event ("quote_sent"...) -> rule
    bool restrictSalespersonPmRoles = false;
    bool accountFirstProjects = false;
    bool hideProjectValues = false;

    static CrmWorkflowSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CrmWorkflowSettings&) const = default;

    // The settings of a company that has saved none: the standard stage moves, every switch off. An empty
    // object reads as no rules at all, so this is not what fromJson gives for {}.
    static CrmWorkflowSettings defaults();
};

}  // namespace hm

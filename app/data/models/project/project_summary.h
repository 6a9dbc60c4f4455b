#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// An open requirement of a job's stage.
struct StageWarning {
    QString type;  // "has_quote", "deposit_paid", "has_budget"...
    QString label;
    bool met = false;
    std::optional<QString> action;  // the action that meets it, such as "create_quote"
    std::optional<QString> stageName;
    std::optional<QString> reqKey;  // a warning without it cannot be skipped
    bool skipped = false;
    std::optional<QString> skipMode;  // "no_scheduling", or any other value for marked completed

    static StageWarning fromJson(const Json& json);
};

// The open stage requirements of a job; the answer's counters are checked and not kept.
struct ProjectSummary {
    std::vector<StageWarning> stageWarnings;

    static ProjectSummary fromJson(const Json& json);
};

}  // namespace hm

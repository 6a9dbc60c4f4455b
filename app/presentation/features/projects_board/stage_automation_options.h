#pragma once

#include <optional>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

struct StageMoveOptions;

// What the move-stage dialog decided for one move: each switch on lets the stage's action run, and the
// collections adjust or add to the stage's own actions for this move only.
struct StageAutomationOptions {
    bool notifyClient = false;
    bool notifyTeam = false;
    bool autoSchedule = false;
    bool requestReview = false;
    bool updateField = false;
    bool sendContract = false;
    bool createTask = false;
    bool requestDeposit = false;
    std::optional<JsonValue> activityOverrides;   // list of activity objects
    std::optional<JsonValue> recipientOverrides;  // object keyed by action type
    std::optional<JsonValue> additionalActions;   // list of action objects

    bool operator==(const StageAutomationOptions&) const = default;
};

// The request flags: every switch becomes its negated skip flag.
StageMoveOptions stageMoveOptionsFrom(const StageAutomationOptions& options);

}  // namespace hm

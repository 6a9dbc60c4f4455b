#pragma once

#include <QString>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One automation that ran on a stage change.
struct ActionResult {
    QString type = QStringLiteral("unknown");
    QString status = QStringLiteral("unknown");
    QString message;

    static ActionResult fromJson(const Json& json);

    bool isSuccess() const { return status == QLatin1String("success"); }
    bool isError() const { return status == QLatin1String("error"); }
    bool isSkipped() const { return status == QLatin1String("skipped"); }
};

// The outcome of a stage change: the automations of the target stage that ran.
struct StageUpdateResult {
    std::vector<ActionResult> actionResults;

    static StageUpdateResult fromJson(const Json& json);

    bool hasResults() const { return !actionResults.empty(); }
};

}  // namespace hm

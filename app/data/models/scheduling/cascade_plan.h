#pragma once

#include <QString>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// One follower of a rescheduled activity in the server's cascade plan.
struct CascadeChange {
    QString id;
    QString type;
    QString label;
    QString oldDate;
    QString newDate;
    bool isConfirmed = false;

    static CascadeChange fromJson(const Json& json);
    bool operator==(const CascadeChange&) const = default;
};

// What the server would do (dry run) or did with the followers of a rescheduled activity.
struct CascadePlan {
    std::vector<CascadeChange> changes;  // the moves the cascade makes
    std::vector<CascadeChange> skipped;  // the followers it leaves in place

    static CascadePlan fromJson(const Json& json);
    bool hasFollowers() const { return !changes.empty() || !skipped.empty(); }
    // Skipped followers the user has not confirmed: the server will not move them.
    std::vector<CascadeChange> locked() const;
    // Skipped followers already confirmed with the client: moved only when the user includes them.
    std::vector<CascadeChange> confirmedAwaiting() const;
    bool operator==(const CascadePlan&) const = default;
};

}  // namespace hm

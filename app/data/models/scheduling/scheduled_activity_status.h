#pragma once

#include <array>
#include <string_view>

#include "data/json/enum_table.h"

namespace hm {

// The stored status of a calendar activity.
enum class ScheduledActivityStatus {
    notStarted,
    autoSchedule,
    scheduled,
    confirmed,
    inProgress,
    completed,
    cancelled,
    unassigned,
};

template <>
struct EnumTraits<ScheduledActivityStatus> {
    using S = ScheduledActivityStatus;
    static constexpr std::string_view typeName = "ScheduledActivityStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::notStarted, "notStarted", "not_started", "activityStatusNotStarted"},
        EnumEntry<S>{S::autoSchedule, "autoSchedule", "auto_schedule", "activityStatusAutoSchedule"},
        EnumEntry<S>{S::scheduled, "scheduled", "scheduled", "activityStatusScheduled"},
        EnumEntry<S>{S::confirmed, "confirmed", "confirmed", "poConfirmed"},
        EnumEntry<S>{S::inProgress, "inProgress", "in_progress", "inProgress"},
        EnumEntry<S>{S::completed, "completed", "completed", "orderStatusCompleted"},
        EnumEntry<S>{S::cancelled, "cancelled", "cancelled", "requisitionStatusCancelled"},
        EnumEntry<S>{S::unassigned, "unassigned", "unassigned", "activityStatusUnassigned"},
    };
};

}  // namespace hm

#pragma once

#include "data/json/enum_table.h"

namespace hm {

// The built-in kinds of calendar activity; `custom` stands for a company's own kind.
enum class ScheduledActivityType {
    template_,
    fabrication,
    layout,
    install,
    invoice,
    repair,
    delivery,
    appointment,
    measurement,
    inspection,
    removal,
    pickup,
    estimate,
    custom,
};

template <>
struct EnumTraits<ScheduledActivityType> {
    using T = ScheduledActivityType;
    static constexpr std::string_view typeName = "ScheduledActivityType";
    static constexpr std::array entries{
        EnumEntry<T>{T::template_, "template", "template"},
        EnumEntry<T>{T::fabrication, "fabrication", "fabrication"},
        EnumEntry<T>{T::layout, "layout", "layout"},
        EnumEntry<T>{T::install, "install", "install"},
        EnumEntry<T>{T::invoice, "invoice", "invoice"},
        EnumEntry<T>{T::repair, "repair", "repair"},
        EnumEntry<T>{T::delivery, "delivery", "delivery"},
        EnumEntry<T>{T::appointment, "appointment", "appointment"},
        EnumEntry<T>{T::measurement, "measurement", "measurement"},
        EnumEntry<T>{T::inspection, "inspection", "inspection"},
        EnumEntry<T>{T::removal, "removal", "removal"},
        EnumEntry<T>{T::pickup, "pickup", "pickup"},
        EnumEntry<T>{T::estimate, "estimate", "estimate"},
        EnumEntry<T>{T::custom, "custom", "__custom__"},
    };
};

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
    using T = ScheduledActivityStatus;
    static constexpr std::string_view typeName = "ScheduledActivityStatus";
    static constexpr std::array entries{
        EnumEntry<T>{T::notStarted, "notStarted", "not_started"},
        EnumEntry<T>{T::autoSchedule, "autoSchedule", "auto_schedule"},
        EnumEntry<T>{T::scheduled, "scheduled", "scheduled"},
        EnumEntry<T>{T::confirmed, "confirmed", "confirmed"},
        EnumEntry<T>{T::inProgress, "inProgress", "in_progress"},
        EnumEntry<T>{T::completed, "completed", "completed"},
        EnumEntry<T>{T::cancelled, "cancelled", "cancelled"},
        EnumEntry<T>{T::unassigned, "unassigned", "unassigned"},
    };
};

}  // namespace hm

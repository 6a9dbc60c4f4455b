#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>
#include <vector>

#include "data/json/enum_table.h"

namespace hm {

// The built-in activity types. `custom` stands for a company-defined type whose key travels beside it.
// `template_` is the "template" type (a C++ keyword).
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
        EnumEntry<T>{T::template_, "template", "template", "activityTypeTemplate"},
        EnumEntry<T>{T::fabrication, "fabrication", "fabrication", "activityTypeFabrication"},
        EnumEntry<T>{T::layout, "layout", "layout", "activityTypeLayout"},
        EnumEntry<T>{T::install, "install", "install", "installation"},
        EnumEntry<T>{T::invoice, "invoice", "invoice", "invoice"},
        EnumEntry<T>{T::repair, "repair", "repair", "activityTypeRepair"},
        EnumEntry<T>{T::delivery, "delivery", "delivery", "activityTypeDelivery"},
        EnumEntry<T>{T::appointment, "appointment", "appointment", "activityTypeAppointment"},
        EnumEntry<T>{T::measurement, "measurement", "measurement", "measurement"},
        EnumEntry<T>{T::inspection, "inspection", "inspection", "activityTypeInspection"},
        EnumEntry<T>{T::removal, "removal", "removal", "activityTypeRemoval"},
        EnumEntry<T>{T::pickup, "pickup", "pickup", "activityTypePickup"},
        EnumEntry<T>{T::estimate, "estimate", "estimate", "activityTypeEstimate"},
        EnumEntry<T>{T::custom, "custom", "__custom__", "customPayment"},
    };
};

// How a built-in type looks wherever the company's colours give none: colour (ARGB), the Material icon's
// name, whether that icon is mirrored in right-to-left text, and the fixed English title of device-side
// route stops.
struct ActivityTypeLook {
    quint32 color;
    std::string_view icon;
    bool mirroredIcon;
    std::string_view englishTitle;
};

ActivityTypeLook activityTypeLook(ScheduledActivityType type);
// Every type but `custom`.
bool isSystemActivityType(ScheduledActivityType type);
// The thirteen built-in types the pickers offer, in declaration order.
std::vector<ScheduledActivityType> systemActivityTypes();

}  // namespace hm

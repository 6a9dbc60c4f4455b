#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {

ActivityTypeLook activityTypeLook(ScheduledActivityType type) {
    using T = ScheduledActivityType;
    switch (type) {
        case T::template_:
            return {0xFF22C55E, "straighten", false, "Site Visit"};
        case T::fabrication:
            return {0xFFEAB308, "precision_manufacturing", false, "Crew Day"};
        case T::layout:
            return {0xFF7C3AED, "view_quilt", true, "Pre-construction Meeting"};
        case T::install:
            return {0xFF3B82F6, "home_repair_service", false, "Installation"};
        case T::invoice:
            return {0xFF8B5CF6, "receipt_long", false, "Invoice"};
        case T::repair:
            return {0xFFF97316, "build", false, "Service Call"};
        case T::delivery:
            return {0xFF06B6D4, "local_shipping", false, "Delivery"};
        case T::appointment:
            return {0xFFEC4899, "event", false, "Appointment"};
        case T::measurement:
            return {0xFF14B8A6, "square_foot", false, "Measurement"};
        case T::inspection:
            return {0xFF6366F1, "fact_check", false, "Inspection"};
        case T::removal:
            return {0xFF6D4C41, "delete_sweep", false, "Demolition"};
        case T::pickup:
            return {0xFF9C27B0, "store", false, "Material Pickup"};
        case T::estimate:
            return {0xFFFFA000, "request_quote", false, "Estimate"};
        case T::custom:
            break;
    }
    return {0xFF607D8B, "event", false, "Custom"};
}

bool isSystemActivityType(ScheduledActivityType type) {
    return type != ScheduledActivityType::custom;
}

std::vector<ScheduledActivityType> systemActivityTypes() {
    std::vector<ScheduledActivityType> out;
    for (ScheduledActivityType type : enumValues<ScheduledActivityType>())
        if (isSystemActivityType(type)) out.push_back(type);
    return out;
}

}  // namespace hm

#include "presentation/common/selectors/activity_type_label.h"

#include "presentation/common/support/ui_text.h"

namespace hm {

QString activityTypeLabel(ScheduledActivityType type) {
    const AppLocalizations& t = uiTexts();
    switch (type) {
        case ScheduledActivityType::template_:
            return t.activityTypeTemplate();
        case ScheduledActivityType::fabrication:
            return t.activityTypeFabrication();
        case ScheduledActivityType::layout:
            return t.activityTypeLayout();
        case ScheduledActivityType::install:
            return t.installation();
        case ScheduledActivityType::invoice:
            return t.invoice();
        case ScheduledActivityType::repair:
            return t.activityTypeRepair();
        case ScheduledActivityType::delivery:
            return t.activityTypeDelivery();
        case ScheduledActivityType::appointment:
            return t.activityTypeAppointment();
        case ScheduledActivityType::measurement:
            return t.measurement();
        case ScheduledActivityType::inspection:
            return t.activityTypeInspection();
        case ScheduledActivityType::removal:
            return t.activityTypeRemoval();
        case ScheduledActivityType::pickup:
            return t.activityTypePickup();
        case ScheduledActivityType::estimate:
            return t.activityTypeEstimate();
        case ScheduledActivityType::custom:
            break;
    }
    return {};
}

}  // namespace hm

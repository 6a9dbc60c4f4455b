#include "presentation/features/client_sections/activity_status_text.h"

#include "presentation/common/support/ui_text.h"

namespace hm {

QString activityStatusText(ScheduledActivityStatus status) {
    using L = AppLocalizations;
    using S = ScheduledActivityStatus;
    switch (status) {
        case S::notStarted:
            return uiText(&L::activityStatusNotStarted, "Not Started");
        case S::autoSchedule:
            return uiText(&L::activityStatusAutoSchedule, "Auto Schedule");
        case S::scheduled:
            return uiText(&L::activityStatusScheduled, "Scheduled");
        case S::confirmed:
            return uiText(&L::poConfirmed, "Confirmed");
        case S::inProgress:
            return uiText(&L::inProgress, "In Progress");
        case S::completed:
            return uiText(&L::orderStatusCompleted, "Completed");
        case S::cancelled:
            return uiText(&L::requisitionStatusCancelled, "Cancelled");
        case S::unassigned:
            return uiText(&L::activityStatusUnassigned, "Unassigned");
    }
    return {};
}

}  // namespace hm

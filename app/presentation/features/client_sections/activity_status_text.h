#pragma once

#include <QString>

#include "data/models/scheduling/scheduled_activity_status.h"

namespace hm {

// The name of an activity's stored status in the user's language.
QString activityStatusText(ScheduledActivityStatus status);

}  // namespace hm

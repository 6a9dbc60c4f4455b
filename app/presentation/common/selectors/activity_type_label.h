#pragma once

#include <QString>

#include "data/models/scheduling/scheduled_activity_type.h"

namespace hm {

// The user's-language label of an activity type, as the calendar shows it.
QString activityTypeLabel(ScheduledActivityType type);

}  // namespace hm

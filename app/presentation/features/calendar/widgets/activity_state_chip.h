#pragma once

#include <QLabel>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// The live state of an activity in its own words ("Working", "Overdue", ...).
QString activityStateLabel(ActivityCurrentState state);

// A small chip of an activity's live state: its label in the state's colour on a light ground.
class ActivityStateChip : public QLabel {
public:
    ActivityStateChip(ActivityCurrentState state, QWidget* parent = nullptr);
};

}  // namespace hm

#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// How one activity's type looks on its timer bubble: its colour, its name and its icon, plus the value
// name written in capitals on the card ("INSTALL", or "CUSTOM" for a company-defined type).
struct ActivityBubbleLook {
    QColor color;
    QString label;
    char16_t icon = 0;
    QString typeName;

    // The look used until the activity colour table is wired in: the type's own name on a neutral blue.
    static ActivityBubbleLook fallbackFor(const ScheduledActivity& activity);
};

using ActivityBubbleLookFn = std::function<ActivityBubbleLook(const ScheduledActivity&)>;

}  // namespace hm

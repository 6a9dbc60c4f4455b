#include "core/utils/app_state_tracker.h"

namespace hm {

AppStateTracker& AppStateTracker::instance() {
    static AppStateTracker tracker;
    return tracker;
}

void AppStateTracker::setForeground(bool foreground) {
    if (isForeground_ == foreground) return;
    isForeground_ = foreground;
    emit foregroundChanged(foreground);
}

}  // namespace hm

#include "core/utils/app_state_tracker.h"

namespace hm {

AppStateTracker& AppStateTracker::instance() {
    static AppStateTracker tracker;
    return tracker;
}

}  // namespace hm

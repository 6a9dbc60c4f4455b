#pragma once

namespace hm {

// The platform's request to reduce animations. The desktop platforms give Qt no such setting, so it is
// read from HM_REDUCE_MOTION=1 (set by the launcher from the system setting) unless a test overrides it.
class ReducedMotion {
public:
    static bool isRequested();
    static void setOverride(int requested);  // 1 on, 0 off, -1 back to the environment
};

}  // namespace hm

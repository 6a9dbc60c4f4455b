#include "presentation/common/feedback/reduced_motion.h"

#include <QtGlobal>

namespace hm {
namespace {

int& override() {
    static int value = -1;
    return value;
}

}  // namespace

bool ReducedMotion::isRequested() {
    if (override() >= 0) return override() == 1;
    return qEnvironmentVariableIntValue("HM_REDUCE_MOTION") == 1;
}

void ReducedMotion::setOverride(int requested) {
    override() = requested;
}

}  // namespace hm

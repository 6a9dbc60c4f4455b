#include "presentation/features/time_clock/in_app_punch.h"

#include <QElapsedTimer>

namespace hm {
namespace {

// Monotonic, so a wall-clock change cannot make a stale request fresh.
QElapsedTimer& inAppPunchRequested() {
    static QElapsedTimer timer;
    return timer;
}

constexpr qint64 kInAppPunchValidMs = 10000;

}  // namespace

void InAppPunch::request() {
    inAppPunchRequested().start();
}

bool InAppPunch::take() {
    QElapsedTimer& timer = inAppPunchRequested();
    const bool fresh = timer.isValid() && timer.elapsed() <= kInAppPunchValidMs;
    timer.invalidate();
    return fresh;
}

}  // namespace hm

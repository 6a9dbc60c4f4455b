#include "core/services/performance_trace.h"

#include "core/log/debug_console.h"

namespace hm {

void PerformanceTrace::start() {
    timer_.start();
    debugPrint(QStringLiteral("Trace iniciada: ") + name_);
}

void PerformanceTrace::stop() {
    // A trace stopped without a start measured nothing.
    elapsedMs_ = timer_.isValid() ? timer_.elapsed() : 0;
    timer_.invalidate();
    debugPrint(QStringLiteral("Trace finalizada: %1 (%2ms)").arg(name_).arg(elapsedMs_));
}

}  // namespace hm

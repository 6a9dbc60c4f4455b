#include "core/time/clock.h"

#include <QElapsedTimer>
#include <atomic>

namespace hm {
namespace {

std::atomic<const Clock*> installed{nullptr};

QElapsedTimer& monotonic() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

}  // namespace

Clock::~Clock() = default;

const Clock& Clock::instance() {
    static const SystemClock system;
    const Clock* clock = installed.load();
    return clock ? *clock : system;
}

const Clock* Clock::setInstance(const Clock* clock) {
    return installed.exchange(clock);
}

SystemClock::SystemClock() {
    monotonic();
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 SystemClock::elapsedMs() const {
    return monotonic().elapsed();
}

}  // namespace hm

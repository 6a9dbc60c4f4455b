#pragma once

#include <QDateTime>

namespace hm {

// The one source of "now" and of elapsed time for timers, expiry checks and time stamps. Code asks
// Clock::instance(); tests install a FakeClock so that time stands still or jumps on demand.
class Clock {
public:
    virtual ~Clock();

    // Wall-clock time (the system clock gives local time).
    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic counter with an arbitrary origin: only differences mean something, and
    // changes of the wall clock do not move it.
    virtual qint64 elapsedMs() const = 0;

    QDateTime nowUtc() const { return now().toUTC(); }

    // The process-wide clock: the system clock unless one was installed.
    static const Clock& instance();
    // Installs `clock` (not owned; nullptr goes back to the system clock) and returns the one it replaces.
    static const Clock* setInstance(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    SystemClock();

    QDateTime now() const override;
    qint64 elapsedMs() const override;
};

}  // namespace hm

#pragma once

#include <QDateTime>

#include "core/time/clock.h"

namespace hm::test {

// A clock that moves only when the test says so. While it exists it is the process-wide clock
// (Clock::instance()); the destructor puts the previous clock back.
class FakeClock final : public Clock {
public:
    // Starts at `start`, or at 2024-03-15 09:30:00 UTC when none is given, so that results do not depend
    // on the day the tests run.
    explicit FakeClock(const QDateTime& start = {});
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    QDateTime now() const override;
    qint64 elapsedMs() const override;

    // Sets the wall clock only; the monotonic counter never goes back.
    void setNow(const QDateTime& now);
    // Moves both the wall clock and the monotonic counter forward.
    void advanceMs(qint64 ms);
    void advanceSecs(qint64 secs) { advanceMs(secs * 1000); }
    void advanceDays(qint64 days) { advanceMs(days * 24 * 3600 * 1000); }

private:
    QDateTime now_;
    qint64 elapsedMs_ = 0;
    const Clock* previous_ = nullptr;
};

}  // namespace hm::test

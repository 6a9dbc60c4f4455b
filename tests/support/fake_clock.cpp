#include "support/fake_clock.h"

#include <QTimeZone>

namespace hm::test {

FakeClock::FakeClock(const QDateTime& start)
    : now_(start.isValid() ? start : QDateTime(QDate(2024, 3, 15), QTime(9, 30), QTimeZone::utc())) {
    previous_ = Clock::setInstance(this);
}

FakeClock::~FakeClock() {
    Clock::setInstance(previous_);
}

QDateTime FakeClock::now() const {
    return now_;
}

qint64 FakeClock::elapsedMs() const {
    return elapsedMs_;
}

void FakeClock::setNow(const QDateTime& now) {
    now_ = now;
}

void FakeClock::advanceMs(qint64 ms) {
    if (ms < 0) return;
    now_ = now_.addMSecs(ms);
    elapsedMs_ += ms;
}

}  // namespace hm::test

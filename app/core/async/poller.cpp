#include "core/async/poller.h"

#include <QPointer>
#include <algorithm>
#include <limits>

#include "core/async/timed_step.h"
#include "core/log/debug_console.h"
#include "core/time/clock.h"
#include "core/utils/app_state_tracker.h"

namespace hm {

Poller::Poller(Read read, Options options, QObject* parent)
    : QObject(parent), read_(std::move(read)), options_(std::move(options)), delay_(options_.interval) {
    options_.maxDelay = std::max(options_.maxDelay, options_.interval);
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, &Poller::checkDue);
    connect(&AppStateTracker::instance(), &AppStateTracker::foregroundChanged, this, &Poller::updateRunning);
}

Poller::~Poller() = default;

void Poller::addWatcher() {
    ++watchers_;
    updateRunning();
}

void Poller::removeWatcher() {
    watchers_ = std::max(0, watchers_ - 1);
    updateRunning();
}

bool Poller::isRunning() const {
    return watchers_ > 0 && AppStateTracker::instance().isForeground();
}

void Poller::updateRunning() {
    const bool running = isRunning();
    if (running == running_) return;
    running_ = running;
    if (!running) {
        wake_.stop();
        dueAtMs_.reset();
        return;
    }
    const bool first = !startedOnce_;
    startedOnce_ = true;
    if (first && !options_.readAtFirstStart) {
        scheduleNext();
        return;
    }
    // Back in view: what it shows may be old.
    pollNow();
}

void Poller::pollNow() {
    if (reading_) return;
    read();
}

void Poller::checkDue() {
    if (!running_ || reading_ || !dueAtMs_) return;
    const qint64 left = *dueAtMs_ - Clock::instance().elapsedMs();
    if (left > 0) {
        wake_.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
        return;
    }
    pollNow();
}

bool Poller::accept(quint64 stamp) {
    if (stamp <= applied_) return false;
    applied_ = stamp;
    return true;
}

void Poller::scheduleNext() {
    wake_.stop();
    dueAtMs_.reset();
    if (!running_) return;
    dueAtMs_ = Clock::instance().elapsedMs() + delay_.count();
    wake_.start(static_cast<int>(delay_.count()));
}

QCoro::Task<> Poller::read() {
    QPointer<Poller> self(this);
    reading_ = true;
    wake_.stop();
    dueAtMs_.reset();
    const quint64 stamp = issue();
    Answer answer;
    std::optional<QString> failure;
    try {
        auto pending = read_();
        answer = co_await std::move(pending);
    } catch (...) {
        answer = Answer{false, {}};
        failure = currentExceptionText();
    }
    if (!self) co_return;
    reading_ = false;
    if (failure) debugPrint(options_.name + QStringLiteral(": read failed: ") + *failure);
    if (answer.apply && accept(stamp)) answer.apply();
    if (!self) co_return;
    if (answer.ok) {
        failures_ = 0;
        delay_ = options_.interval;
    } else {
        ++failures_;
        // Doubling stops at the cap, so the shift never grows past what a delay can hold.
        delay_ = options_.interval;
        for (int i = 0; i < failures_ && delay_ < options_.maxDelay; ++i) delay_ *= 2;
        delay_ = std::min(delay_, options_.maxDelay);
    }
    scheduleNext();
}

}  // namespace hm

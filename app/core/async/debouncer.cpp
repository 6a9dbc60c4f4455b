#include "core/async/debouncer.h"

#include <QTimer>

#include "core/time/clock.h"

namespace hm {

Debouncer::Debouncer(std::chrono::milliseconds delay, std::function<void()> action, QObject* parent)
    : QObject(parent), delay_(delay), action_(std::move(action)), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { checkDue(); });
}

void Debouncer::restart() {
    dueAtMs_ = Clock::instance().elapsedMs() + delay_.count();
    timer_->start(delay_);
}

void Debouncer::cancel() {
    dueAtMs_.reset();
    timer_->stop();
}

void Debouncer::checkDue() {
    if (!dueAtMs_) return;
    const qint64 left = *dueAtMs_ - Clock::instance().elapsedMs();
    if (left > 0) {
        timer_->start(std::chrono::milliseconds(left));
        return;
    }
    dueAtMs_.reset();
    timer_->stop();
    if (action_) action_();
}

}  // namespace hm

#include "core/network/unexpected_error_manager.h"

#include "core/time/clock.h"

namespace hm {
namespace {

struct State {
    UnexpectedErrorManager::Listener listener;
    std::optional<QString> lastReportKey;
    std::optional<QDateTime> lastReportAt;
    int reportCount = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void UnexpectedErrorManager::notify(const UnexpectedErrorContext& context) {
    State& s = state();
    if (!s.listener || s.reportCount >= kMaxReports) return;
    const QString key = context.method + u':' + context.path + u':' + QString::number(context.statusCode);
    const QDateTime now = Clock::instance().now();
    if (s.lastReportKey == key && s.lastReportAt && s.lastReportAt->secsTo(now) < 60) return;
    s.lastReportAt = now;
    s.lastReportKey = key;
    ++s.reportCount;
    s.listener(context);
}

void UnexpectedErrorManager::setOnUnexpectedError(Listener listener) {
    state().listener = std::move(listener);
}

int UnexpectedErrorManager::reportCount() {
    return state().reportCount;
}

void UnexpectedErrorManager::resetForTesting() {
    state() = State{};
}

}  // namespace hm

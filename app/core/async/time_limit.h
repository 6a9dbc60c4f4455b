#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/timed_step.h"
#include "core/errors/timeout_exception.h"

namespace hm {

// Awaits `operation` at most `limit`. A late result is dropped (the operation keeps running in the
// background); the operation's own exception reaches the caller unchanged, a time-out as TimeoutException.
template <typename T>
QCoro::Task<T> awaitWithLimit(std::function<QCoro::Task<T>()> operation, std::chrono::milliseconds limit) {
    auto result = std::make_shared<std::optional<T>>();
    auto failure = std::make_shared<std::exception_ptr>();
    // A named step, not a temporary inside the co_await: GCC miscompiles lambda temporaries there.
    AsyncStep step = [operation = std::move(operation), result, failure]() -> QCoro::Task<void> {
        try {
            result->emplace(co_await operation());
        } catch (...) {
            *failure = std::current_exception();
        }
    };
    const StepOutcome outcome = co_await runWithLimit(std::move(step), limit);
    if (outcome.timedOut()) {
        throw TimeoutException(QStringLiteral("Timed out after %1 ms").arg(limit.count()).toStdString());
    }
    if (*failure) std::rethrow_exception(*failure);
    co_return std::move(**result);
}

}  // namespace hm

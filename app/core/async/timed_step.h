#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace hm {

struct StepOutcome {
    enum class Kind { Completed, TimedOut, Failed };
    Kind kind = Kind::Completed;
    QString error;  // what() of the failure

    bool completed() const { return kind == Kind::Completed; }
    bool timedOut() const { return kind == Kind::TimedOut; }
    bool failed() const { return kind == Kind::Failed; }
};

using AsyncStep = std::function<QCoro::Task<void>()>;

// Runs a step and waits for it at most `limit` (forever without one). A time-out only ends the wait: the
// step keeps running in the background and its late result is ignored. A thrown exception becomes Failed;
// nothing escapes.
QCoro::Task<StepOutcome> runWithLimit(AsyncStep step, std::optional<std::chrono::milliseconds> limit);

// Text of the exception in flight, for log lines.
QString currentExceptionText();

}  // namespace hm

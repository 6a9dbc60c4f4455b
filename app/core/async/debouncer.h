#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace hm {

// Runs an action once a quiet spell of `delay` has passed since the last restart (a search that waits for
// the typing to stop). Time comes from Clock::instance(), so tests move a FakeClock and call checkDue().
class Debouncer : public QObject {
public:
    Debouncer(std::chrono::milliseconds delay, std::function<void()> action, QObject* parent = nullptr);

    // Starts the quiet spell again; an earlier pending run is dropped.
    void restart();
    void cancel();
    bool isPending() const { return dueAtMs_.has_value(); }
    // Runs the action when the quiet spell is over.
    void checkDue();

private:
    std::chrono::milliseconds delay_;
    std::function<void()> action_;
    QTimer* timer_;
    std::optional<qint64> dueAtMs_;
};

}  // namespace hm

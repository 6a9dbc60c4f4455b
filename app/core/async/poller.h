#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace hm {

// A periodic read of the backend (counters, messages, notifications, boards, calendars). It reads only
// while at least one view that shows the result is open and the application is in the foreground
// (AppStateTracker), and at once when either comes back; never two reads at a time; after a failed read
// it waits twice as long each time up to a cap, and the first success brings the interval back. An
// answer older than the state already applied is dropped, so that a slow poll cannot overwrite a newer
// value from a refresh or a write.
//
// Time is Clock::instance()'s monotonic counter; the timer only wakes the poller up, so tests move a
// FakeClock and call checkDue().
class Poller : public QObject {
    Q_OBJECT
public:
    struct Answer {
        // A failed read makes the poller back off.
        bool ok = true;
        // What the answer changes; not run when a newer state was applied meanwhile.
        std::function<void()> apply;
    };
    // One read. It must not rely on the lambda object staying alive while it runs (call a function that
    // takes what it needs by value). A thrown exception counts as a failed read.
    using Read = std::function<QCoro::Task<Answer>()>;

    struct Options {
        QString name;  // for the debug console line of a read that throws
        std::chrono::milliseconds interval{10'000};
        std::chrono::milliseconds maxDelay{300'000};
        // False when the owner has just read for itself: the first read then waits one interval.
        bool readAtFirstStart = true;
    };

    Poller(Read read, Options options, QObject* parent = nullptr);
    ~Poller() override;

    // A view showing what this poll reads opened or closed.
    void addWatcher();
    void removeWatcher();
    int watchers() const { return watchers_; }
    bool isRunning() const;
    bool isReading() const { return reading_; }
    // The wait after the last answer: the interval, or more after failures.
    std::chrono::milliseconds currentDelay() const { return delay_; }

    // Reads now unless a read is already under way.
    void pollNow();
    // Reads when the delay has passed; the timer calls it, tests call it after moving the clock.
    void checkDue();

    // For reads made outside the poller that publish the same state (a refresh, the answer of a write):
    // take a stamp before asking, and apply the answer only when accept() says it is still the newest.
    quint64 issue() { return ++issued_; }
    bool accept(quint64 stamp);

private:
    void updateRunning();
    void scheduleNext();
    QCoro::Task<> read();

    Read read_;
    Options options_;
    QTimer wake_;
    int watchers_ = 0;
    bool running_ = false;
    bool startedOnce_ = false;
    bool reading_ = false;
    int failures_ = 0;
    std::chrono::milliseconds delay_;
    std::optional<qint64> dueAtMs_;
    quint64 issued_ = 0;
    quint64 applied_ = 0;
};

}  // namespace hm

#include "core/async/timed_step.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <QTimer>
#include <exception>
#include <memory>

namespace hm {
namespace {

// Settles once, with whichever of the step and the timer comes first.
class StepRace : public QObject {
    Q_OBJECT
public:
    void settle(StepOutcome outcome) {
        if (settled_) return;
        settled_ = true;
        outcome_ = std::move(outcome);
        emit settledSignal();
    }
    bool settled() const { return settled_; }
    const StepOutcome& outcome() const { return outcome_; }

signals:
    void settledSignal();

private:
    bool settled_ = false;
    StepOutcome outcome_;
};

QCoro::Task<void> runDetached(AsyncStep step, std::shared_ptr<StepRace> race) {
    StepOutcome outcome;
    try {
        co_await step();
    } catch (...) {
        outcome = {StepOutcome::Kind::Failed, currentExceptionText()};
    }
    race->settle(outcome);
}

}  // namespace

QString currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QCoro::Task<StepOutcome> runWithLimit(AsyncStep step, std::optional<std::chrono::milliseconds> limit) {
    auto race = std::make_shared<StepRace>();
    runDetached(std::move(step), race);
    if (race->settled()) co_return race->outcome();

    QTimer timer;
    if (limit) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, race.get(),
                         [race] { race->settle({StepOutcome::Kind::TimedOut, {}}); });
        timer.start(*limit);
    }
    co_await qCoro(race.get(), &StepRace::settledSignal);
    co_return race->outcome();
}

}  // namespace hm

#include "timed_step.moc"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/async/poller.h"
#include "core/utils/app_state_tracker.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

// A read that stays open until the test answers it.
struct OpenRead {
    std::coroutine_handle<> waiting;
    std::optional<Poller::Answer> answer;
    bool fails = false;
};

struct OpenReadAwaiter {
    std::shared_ptr<OpenRead> read;
    bool await_ready() const { return read->answer.has_value() || read->fails; }
    void await_suspend(std::coroutine_handle<> handle) { read->waiting = handle; }
    Poller::Answer await_resume() {
        if (read->fails) throw std::runtime_error("backend unreachable");
        return *read->answer;
    }
};

// Scripted reads: each answers at once with the next scripted outcome, or stays open when `hold` is set.
// The published value is what the screen would show.
class PollerFixture : public ::testing::Test {
protected:
    void TearDown() override { AppStateTracker::instance().markForeground(); }

    // Every ten seconds.
    std::unique_ptr<Poller> makePoller(std::chrono::milliseconds maxDelay = 60s,
                                       bool readAtFirstStart = true) {
        const Poller::Options options{QStringLiteral("TestPoll"), 10s, maxDelay, readAtFirstStart};
        return std::make_unique<Poller>([this] { return answerNext(); }, options);
    }

    QCoro::Task<Poller::Answer> answerNext() {
        const int value = ++reads;
        if (hold) {
            auto open = std::make_shared<OpenRead>();
            openReads.push_back(open);
            co_return co_await OpenReadAwaiter{open};
        }
        if (failNext) throw std::runtime_error("backend unreachable");
        co_return Poller::Answer{true, [this, value] { shown = value; }};
    }

    void answer(size_t index, int value, bool ok = true) {
        const std::shared_ptr<OpenRead> open = openReads.at(index);
        open->answer = Poller::Answer{ok, [this, value] { shown = value; }};
        if (open->waiting) std::exchange(open->waiting, {}).resume();
        QCoreApplication::processEvents();
    }

    // Moves the clock and lets the due read happen.
    void advance(std::chrono::milliseconds by, Poller& poller) {
        clock.advanceMs(by.count());
        poller.checkDue();
        QCoreApplication::processEvents();
    }

    test::FakeClock clock;
    int reads = 0;
    int shown = 0;
    bool hold = false;
    bool failNext = false;
    std::vector<std::shared_ptr<OpenRead>> openReads;
};

TEST_F(PollerFixture, ReadsOnlyWhileWatchedAndInTheForegroundAndAtOnceOnReturn) {
    auto poller = makePoller();
    advance(60s, *poller);
    EXPECT_EQ(reads, 0) << "nobody watches yet";

    poller->addWatcher();
    EXPECT_EQ(reads, 1) << "the first view reads at once";
    advance(9'999ms, *poller);
    EXPECT_EQ(reads, 1);
    advance(1ms, *poller);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(shown, 2);

    poller->addWatcher();
    EXPECT_EQ(reads, 2) << "a second view shares the poll";
    poller->removeWatcher();
    advance(10s, *poller);
    EXPECT_EQ(reads, 3) << "one view still watches";

    AppStateTracker::instance().markBackground();
    EXPECT_FALSE(poller->isRunning());
    advance(5min, *poller);
    EXPECT_EQ(reads, 3) << "minimised: no reads";
    AppStateTracker::instance().markForeground();
    EXPECT_EQ(reads, 4) << "back in the foreground: at once";

    poller->removeWatcher();
    advance(5min, *poller);
    EXPECT_EQ(reads, 4) << "no view: no reads";
    poller->addWatcher();
    EXPECT_EQ(reads, 5);
    advance(10s, *poller);
    EXPECT_EQ(reads, 6) << "the interval runs from the last answer again";
}

TEST_F(PollerFixture, AnOwnerThatJustReadWaitsOneIntervalForTheFirstPoll) {
    auto poller = makePoller(60s, false);
    poller->addWatcher();
    EXPECT_EQ(reads, 0);
    advance(10s, *poller);
    EXPECT_EQ(reads, 1);
    poller->removeWatcher();
    poller->addWatcher();
    EXPECT_EQ(reads, 2) << "a return still reads at once";
}

TEST_F(PollerFixture, NeverTwoReadsAtATime) {
    hold = true;
    auto poller = makePoller();
    poller->addWatcher();
    ASSERT_EQ(reads, 1);
    EXPECT_TRUE(poller->isReading());
    advance(2min, *poller);
    poller->pollNow();
    AppStateTracker::instance().markBackground();
    AppStateTracker::instance().markForeground();
    poller->removeWatcher();
    poller->addWatcher();
    EXPECT_EQ(reads, 1) << "time passing, a return and pollNow all wait for the open read";

    answer(0, 7);
    EXPECT_EQ(shown, 7);
    EXPECT_FALSE(poller->isReading());
    advance(9s, *poller);
    EXPECT_EQ(reads, 1) << "the next read is one interval after the answer";
    advance(1s, *poller);
    EXPECT_EQ(reads, 2);
}

TEST_F(PollerFixture, BacksOffAfterFailuresUpToTheCapAndResetsOnSuccess) {
    auto poller = makePoller(60s);
    failNext = true;
    poller->addWatcher();
    ASSERT_EQ(reads, 1);
    const std::chrono::milliseconds expectedDelays[] = {20s, 40s, 60s, 60s};
    for (const auto delay : expectedDelays) {
        SCOPED_TRACE(delay.count());
        EXPECT_EQ(poller->currentDelay(), delay);
        const int before = reads;
        advance(delay - 1ms, *poller);
        EXPECT_EQ(reads, before);
        advance(1ms, *poller);
        EXPECT_EQ(reads, before + 1);
    }
    EXPECT_EQ(shown, 0) << "a failed read publishes nothing";
    failNext = false;
    advance(60s, *poller);
    EXPECT_EQ(shown, reads);
    EXPECT_EQ(poller->currentDelay(), 10s);
    failNext = true;
    advance(10s, *poller);
    EXPECT_EQ(poller->currentDelay(), 20s) << "the doubling starts over after a success";
}

TEST_F(PollerFixture, AFailedAnswerMayStillPublishAndCountsForTheBackOff) {
    hold = true;
    auto poller = makePoller(15s);
    poller->addWatcher();
    answer(0, 4, false);
    EXPECT_EQ(poller->currentDelay(), 15s) << "capped below the doubled interval";
    EXPECT_EQ(shown, 4) << "a count that falls back to a default on failure still shows it";
}

TEST_F(PollerFixture, AnAnswerOlderThanTheAppliedStateIsDropped) {
    hold = true;
    auto poller = makePoller();
    poller->addWatcher();
    ASSERT_EQ(openReads.size(), 1u);

    // A refresh asked after the poll answers first; the poll's older answer must not replace it.
    const quint64 refresh = poller->issue();
    ASSERT_TRUE(poller->accept(refresh));
    shown = 50;
    answer(0, 3);
    EXPECT_EQ(shown, 50);
    EXPECT_EQ(poller->currentDelay(), 10s) << "the dropped answer was still a success";

    // A refresh asked before the next poll answers after it: the refresh is the older one now.
    const quint64 slowRefresh = poller->issue();
    advance(10s, *poller);
    ASSERT_EQ(openReads.size(), 2u);
    answer(1, 8);
    EXPECT_EQ(shown, 8);
    EXPECT_FALSE(poller->accept(slowRefresh));
    EXPECT_FALSE(poller->accept(slowRefresh - 1));
}

TEST_F(PollerFixture, ALateAnswerAfterThePollerIsGoneIsIgnored) {
    hold = true;
    auto poller = makePoller();
    poller->addWatcher();
    poller.reset();
    answer(0, 9);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "core/async/debouncer.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

TEST(Debouncer, RunsOnceAfterTheLastRestartAndNotAfterACancel) {
    test::FakeClock clock;
    int runs = 0;
    Debouncer debouncer(std::chrono::milliseconds(500), [&] { ++runs; });

    debouncer.restart();
    clock.advanceMs(300);
    debouncer.restart();  // a keystroke inside the quiet spell starts it again
    clock.advanceMs(499);
    debouncer.checkDue();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(debouncer.isPending());
    clock.advanceMs(1);
    debouncer.checkDue();
    debouncer.checkDue();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(debouncer.isPending());

    debouncer.restart();
    debouncer.cancel();
    clock.advanceMs(1000);
    debouncer.checkDue();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace hm

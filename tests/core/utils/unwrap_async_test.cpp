#include <gtest/gtest.h>

#include <stdexcept>

#include "core/utils/unwrap_async.h"

namespace hm {
namespace {

// A backend failure that remembers where it was raised, standing in for the trace captured at the failure.
struct RecordedFailure : std::runtime_error {
    RecordedFailure(const char* message, int raisedAt) : std::runtime_error(message), raisedAt(raisedAt) {}
    int raisedAt;
};

TEST(UnwrapAsync, GivesTheValueOrRethrowsTheRecordedFailureItself) {
    EXPECT_EQ(unwrapAsync(state::AsyncValue<int>::data(7)), 7);

    state::AsyncValue<int> failed = state::AsyncValue<int>::loading();
    try {
        throw RecordedFailure("quote not found", 42);
    } catch (...) {
        failed = state::AsyncValue<int>::error(std::current_exception())
                     .copyWithPrevious(state::AsyncValue<int>::data(7));
    }
    // The failure wins over the previous value, and the caller catches the very object recorded.
    try {
        unwrapAsync(failed);
        FAIL() << "expected the recorded failure";
    } catch (const RecordedFailure& error) {
        EXPECT_EQ(error.raisedAt, 42);
        EXPECT_STREQ(error.what(), "quote not found");
    }
    EXPECT_THROW(unwrapAsync(state::AsyncValue<int>::loading()), std::logic_error);
}

}  // namespace
}  // namespace hm

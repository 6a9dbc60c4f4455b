#include <gtest/gtest.h>

#include <stdexcept>

#include "core/errors/http_status_error.h"
#include "core/startup/retry_policy.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

struct StatusError : std::runtime_error, HttpStatusCarrier {
    explicit StatusError(std::optional<int> status) : std::runtime_error("request failed"), status_(status) {}
    std::optional<int> httpStatus() const override { return status_; }
    std::optional<int> status_;
};

std::exception_ptr withStatus(std::optional<int> status) { return std::make_exception_ptr(StatusError(status)); }

TEST(RetryOnlyTransientFailures, ClientErrorsOtherThanTimeoutAndRateLimitAreNotRetried) {
    for (int status : {400, 401, 403, 404, 409, 422, 499}) {
        EXPECT_EQ(retryOnlyTransientFailures(0, withStatus(status)), std::nullopt) << status;
    }
    for (std::optional<int> status : {std::optional<int>(408), std::optional<int>(429), std::optional<int>(500),
                                      std::optional<int>(503), std::optional<int>()}) {
        EXPECT_EQ(retryOnlyTransientFailures(0, withStatus(status)), 200ms) << status.value_or(0);
    }
}

TEST(RetryOnlyTransientFailures, DoublesUpToTheCapAndStopsAfterTenRetries) {
    const auto lostConnection = std::make_exception_ptr(std::runtime_error("connection reset"));
    const std::vector<std::chrono::milliseconds> expected = {200ms, 400ms, 800ms, 1600ms, 3200ms,
                                                             6400ms, 6400ms, 6400ms, 6400ms, 6400ms};
    for (int retry = 0; retry < 10; ++retry) {
        EXPECT_EQ(retryOnlyTransientFailures(retry, lostConnection), expected[retry]) << retry;
    }
    EXPECT_EQ(retryOnlyTransientFailures(10, lostConnection), std::nullopt);
}

TEST(RetryOnlyTransientFailures, ProgrammingErrorsAreNotRetried) {
    EXPECT_EQ(retryOnlyTransientFailures(0, std::make_exception_ptr(std::logic_error("bug"))), std::nullopt);
    EXPECT_EQ(retryOnlyTransientFailures(0, std::make_exception_ptr(std::out_of_range("index"))), std::nullopt);
}

}  // namespace
}  // namespace hm

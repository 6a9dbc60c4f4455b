#pragma once

#include <chrono>
#include <exception>
#include <optional>

namespace hm {

// Which failed loads of state holders are retried, and after how long: never a client error
// (400-499 other than 408 and 429), never a programming error, at most 10 retries, then
// 200 ms x 2^retry capped at 6.4 s.
std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(int retryCount, std::exception_ptr error);

}  // namespace hm

#pragma once

#include <stdexcept>

namespace hm {

// An awaited operation that did not finish within its limit.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation timed out") {}
    using std::runtime_error::runtime_error;
};

}  // namespace hm

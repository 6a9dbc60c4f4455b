#include "core/startup/retry_policy.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors/http_status_error.h"

namespace hm {
namespace {

std::optional<int> statusOf(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const HttpStatusCarrier& carrier) {
        return carrier.httpStatus();
    } catch (...) {
        return std::nullopt;
    }
}

// Logic errors are mistakes in our own code; retrying cannot make them pass.
bool isProgrammingError(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::logic_error&) {
        return true;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::optional<std::chrono::milliseconds> retryOnlyTransientFailures(int retryCount, std::exception_ptr error) {
    if (const auto status = statusOf(error)) {
        if (*status >= 400 && *status <= 499 && *status != 408 && *status != 429) return std::nullopt;
    }
    if (retryCount >= 10 || isProgrammingError(error)) return std::nullopt;
    const long long delay = 200LL << std::min(retryCount, 5);
    return std::chrono::milliseconds(std::min(delay, 6400LL));
}

}  // namespace hm

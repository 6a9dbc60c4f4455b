#pragma once

#include <exception>
#include <utility>

namespace hm {

// The outcome a state holder's action returns instead of throwing: success, or the very failure its work
// threw. Screens test `success`; results are told apart by that, not compared.
class ApiActionResult {
public:
    // The one shared success value.
    static const ApiActionResult& succeeded();
    // A failure holding the caught value unchanged; call inside a catch block with
    // std::current_exception().
    static ApiActionResult failed(std::exception_ptr error) {
        return ApiActionResult(false, std::move(error));
    }

    bool success() const { return success_; }
    // Null on success. std::rethrow_exception gives back exactly what the action caught.
    const std::exception_ptr& error() const { return error_; }

private:
    ApiActionResult(bool success, std::exception_ptr error) : success_(success), error_(std::move(error)) {}

    bool success_;
    std::exception_ptr error_;
};

}  // namespace hm

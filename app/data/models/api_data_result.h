#pragma once

#include <exception>
#include <optional>
#include <utility>

namespace hm {

// The outcome of an action that creates a record, returned instead of throwing: the record the backend
// returned, or the very failure caught. A result without `data` is a failure.
template <class T>
struct ApiDataResult {
    std::optional<T> data;
    std::exception_ptr error;

    static ApiDataResult succeeded(T record) { return ApiDataResult{std::move(record), nullptr}; }
    static ApiDataResult failed(std::exception_ptr caught) {
        return ApiDataResult{std::nullopt, std::move(caught)};
    }
};

}  // namespace hm

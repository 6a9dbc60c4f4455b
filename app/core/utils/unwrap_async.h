#pragma once

#include <exception>

#include "core/state/async_value.h"

namespace hm {

// What an action of a state holder hands back after publishing the outcome of its backend call: the value,
// or the recorded failure itself (the same exception object, so its type and the trace captured where it was
// caught survive). An error wins over a previous value; a state with neither throws std::logic_error.
template <class T>
const T& unwrapAsync(const state::AsyncValue<T>& outcome) {
    if (outcome.hasError()) std::rethrow_exception(outcome.error());
    return outcome.value();
}

}  // namespace hm

#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <utility>

#include "core/state/async_value.h"
#include "core/state/no_value.h"

namespace hm {

// Awaits a task and hands back its outcome as a value: its result, or its failure with the trace captured
// where it was caught (unwrapAsync raises it again). Lets an action publish and refresh before the failure
// reaches its caller.
template <class T>
QCoro::Task<state::AsyncValue<T>> captureAsync(QCoro::Task<T> task) {
    std::exception_ptr failure;
    try {
        co_return state::AsyncValue<T>::data(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return state::AsyncValue<T>::error(failure);
}

inline QCoro::Task<state::AsyncValue<state::NoValue>> captureAsync(QCoro::Task<void> task) {
    std::exception_ptr failure;
    try {
        co_await std::move(task);
        co_return state::AsyncValue<state::NoValue>::data(state::NoValue{});
    } catch (...) {
        failure = std::current_exception();
    }
    co_return state::AsyncValue<state::NoValue>::error(failure);
}

}  // namespace hm

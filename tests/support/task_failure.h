#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <utility>

namespace hm::test {

// The failure a task ends with, or null when it succeeds. QCoro::waitFor never returns from a task that
// throws (its event loop is not left), so tests of failing coroutines wait through this instead.
template <class T>
std::exception_ptr taskFailure(QCoro::Task<T> task) {
    // Wrapped: a task cannot hold an exception_ptr as its value.
    struct Caught {
        std::exception_ptr failure;
    };
    auto catching = [](QCoro::Task<T> inner) -> QCoro::Task<Caught> {
        Caught caught;
        try {
            co_await std::move(inner);
        } catch (...) {
            caught.failure = std::current_exception();
        }
        co_return Caught(caught);
    };
    return QCoro::waitFor(catching(std::move(task))).failure;
}

// True when `failure` holds an exception of type E (or derived from it).
template <class E>
bool isFailureOf(const std::exception_ptr& failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// True when the task fails with an exception of type E (or derived from it).
template <class E, class T>
bool failsWith(QCoro::Task<T> task) {
    return isFailureOf<E>(taskFailure(std::move(task)));
}

}  // namespace hm::test

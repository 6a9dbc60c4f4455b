#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/state/error_text.h"

namespace hm::state {

// The state of something loaded asynchronously: loading, data or error. A loading or error state may
// still carry the previous value (and a loading state the previous error), so a screen keeps showing
// the old list while it reloads or after a failed refresh.
template <class T>
class AsyncValue {
public:
    using ValueType = T;

    static AsyncValue loading() { return AsyncValue(true, std::nullopt, nullptr); }
    static AsyncValue data(T value) { return AsyncValue(false, std::move(value), nullptr); }
    static AsyncValue error(std::exception_ptr error) {
        return AsyncValue(false, std::nullopt, std::move(error));
    }
    template <class E>
    requires std::derived_from<std::decay_t<E>, std::exception>
    static AsyncValue error(E&& exception) {
        return error(std::make_exception_ptr(std::forward<E>(exception)));
    }

    // Carries the previous state's value into this loading or error state (and, for loading, its
    // error too), so that isRefreshing() holds. A data state stays as it is.
    AsyncValue copyWithPrevious(const AsyncValue& previous) const {
        if (!m_loading && !m_error) return *this;
        AsyncValue next = *this;
        if (!next.m_value && previous.m_value) next.m_value = previous.m_value;
        if (m_loading && !next.m_error) next.m_error = previous.m_error;
        return next;
    }

    bool isLoading() const { return m_loading; }
    bool hasValue() const { return m_value.has_value(); }
    bool hasError() const { return m_error != nullptr; }
    // Loading again while an earlier value or error is still shown.
    bool isRefreshing() const { return m_loading && (hasValue() || hasError()); }

    // The value, else the error rethrown, else std::logic_error while the first load runs.
    const T& value() const {
        if (m_value) return *m_value;
        if (m_error) std::rethrow_exception(m_error);
        throw std::logic_error("AsyncValue has no value yet");
    }
    const T* valueOrNull() const { return m_value ? &*m_value : nullptr; }
    std::exception_ptr error() const { return m_error; }
    QString errorMessage() const { return errorMessageOf(m_error); }

    // Picks the branch a screen shows: loading only while there is nothing to show yet, the data while
    // refreshing, the error over a previous value once loading ended.
    template <class OnData, class OnError, class OnLoading>
    decltype(auto) when(OnData&& onData, OnError&& onError, OnLoading&& onLoading) const {
        if (m_loading) {
            if (m_value) return std::forward<OnData>(onData)(*m_value);
            return std::forward<OnLoading>(onLoading)();
        }
        if (m_error) return std::forward<OnError>(onError)(m_error);
        return std::forward<OnData>(onData)(*m_value);
    }

    friend bool operator==(const AsyncValue& a, const AsyncValue& b) requires std::equality_comparable<T> {
        return a.m_loading == b.m_loading && a.m_error == b.m_error && a.m_value == b.m_value;
    }

private:
    AsyncValue(bool loading, std::optional<T> value, std::exception_ptr error)
        : m_value(std::move(value)), m_error(std::move(error)), m_loading(loading) {}

    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_loading = true;
};

}  // namespace hm::state

#pragma once

#include <QCoro/QCoroTask>
#include <exception>

#include "core/state/async_value.h"
#include "core/state/notifier_base.h"
#include "core/state/value_element.h"

namespace hm::state {

// A notifier whose first state is loaded by a coroutine (a list with add/edit/delete methods). The
// state is an AsyncValue<T>; methods use the helpers below to show loading, data or an error.
template <class T>
class AsyncNotifier : public detail::NotifierBase {
public:
    using ValueType = T;

    virtual QCoro::Task<T> build(Ref& ref) = 0;

    const AsyncValue<T>& state() const { return m_state; }

    // Listeners and dependents hear about it when the new state differs.
    void setState(AsyncValue<T> next) {
        const bool changed = !detail::sameValue(m_state, next);
        m_state = std::move(next);
        if (changed) publish();
    }
    // Loading while the current value (or error) stays visible.
    void setLoading() { setState(AsyncValue<T>::loading().copyWithPrevious(m_state)); }
    void setData(T value) { setState(AsyncValue<T>::data(std::move(value))); }
    // The error, keeping the current value.
    void setError(std::exception_ptr error) {
        setState(AsyncValue<T>::error(std::move(error)).copyWithPrevious(m_state));
    }

    // Shows loading, awaits the task and shows its value or its error.
    QCoro::Task<> guard(QCoro::Task<T> task) {
        setLoading();
        std::exception_ptr error;
        try {
            T value = co_await task;
            setData(std::move(value));
        } catch (...) {
            error = std::current_exception();
        }
        if (error) setError(error);
    }

private:
    template <class>
    friend class detail::AsyncNotifierElement;

    AsyncValue<T> m_state = AsyncValue<T>::loading();
};

}  // namespace hm::state

#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/async_value.h"
#include "core/state/ref.h"
#include "core/state/value_element.h"

namespace hm::state::detail {

template <class T>
using AsyncBuildStart = std::function<QCoro::Task<T>()>;
template <class T>
using AsyncBuildDone = std::function<void(std::optional<T> value, std::exception_ptr error)>;

// GCC takes the frame of a coroutine template instantiated with a file-local type (a screen's row type
// in an anonymous namespace) for a header class leaking that type. The frame never leaves the
// instantiating file, so the warning is noise here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

// Awaits one async build and hands its outcome over. Holds the build's Ref and owner (a notifier) so
// the build coroutine's references stay valid even when the element is gone by then.
template <class T>
QCoro::Task<> runAsyncBuild(AsyncBuildStart<T> start, std::shared_ptr<Ref> ref, std::shared_ptr<void> owner,
                            AsyncBuildDone<T> done) {
    std::optional<T> value;
    std::exception_ptr error;
    try {
        QCoro::Task<T> task = start();
        T result = co_await task;
        value.emplace(std::move(result));
    } catch (...) {
        error = std::current_exception();
    }
    done(std::move(value), error);
    ref.reset();
    owner.reset();
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// An element whose value is an AsyncValue<T> filled by a QCoro task (future providers, async notifiers).
template <class T>
class AsyncElement : public ValueElement<AsyncValue<T>> {
public:
    using ValueElement<AsyncValue<T>>::ValueElement;

    AsyncValue<T> value() const override { return asyncState(); }
    const AsyncValue<T>* valueOrNull() const override { return &asyncState(); }

protected:
    virtual const AsyncValue<T>& asyncState() const = 0;
    virtual void setAsyncState(AsyncValue<T> state) = 0;

    // Switches to loading (keeping the previous value) and starts the task. Returns whether the exposed
    // state changed, the task may already have finished by then.
    bool startAsyncBuild(const std::shared_ptr<Ref>& ref, std::shared_ptr<void> owner,
                         AsyncBuildStart<T> start) {
        const AsyncValue<T> before = asyncState();
        setAsyncState(AsyncValue<T>::loading().copyWithPrevious(before));
        AsyncBuildDone<T> done = [weak = this->weak_from_this(), generation = this->generation()](
                                     std::optional<T> value, std::exception_ptr error) {
            auto self = weak.lock();
            // A result for a superseded or disposed build never publishes.
            if (!self || self->isDisposed() || self->generation() != generation) return;
            static_cast<AsyncElement&>(*self).finish(std::move(value), error);
        };
        runAsyncBuild<T>(std::move(start), ref, std::move(owner), std::move(done));
        return !sameValue(before, asyncState());
    }

private:
    void finish(std::optional<T> value, const std::exception_ptr& error) {
        const AsyncValue<T> before = asyncState();
        if (value) {
            setAsyncState(AsyncValue<T>::data(std::move(*value)));
            this->asyncSucceeded();
        } else {
            setAsyncState(AsyncValue<T>::error(error).copyWithPrevious(before));
            this->asyncFailed(error);
        }
        if (!sameValue(before, asyncState())) this->publishChange();
    }
};

}  // namespace hm::state::detail

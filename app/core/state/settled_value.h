#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QTimer>
#include <exception>
#include <memory>
#include <stdexcept>

#include "core/state/provider_container.h"

namespace hm::state {

// The value of an asynchronous holder once it is no longer loading: what a caller awaits when it needs the
// loaded value once (a future holder has no await of its own). The holder is kept alive while waiting, so
// an auto-disposed holder read by nobody else still finishes its load.
template <class P>
QCoro::Task<typename P::Value> settledValue(ProviderContainer& container, P provider) {
    typename P::Value value = container.read(provider);
    if (!value.isLoading()) co_return value;
    // The timer is the signal to wait on: it fires once the value has settled.
    auto waiter = std::make_shared<QTimer>();
    waiter->setSingleShot(true);
    std::weak_ptr<QTimer> weak = waiter;
    ProviderSubscription subscription = container.listen(
        provider,
        [weak](const auto& next) {
            if (const auto timer = weak.lock(); timer && !next.isLoading()) timer->start(0);
        },
        true);
    co_await qCoro(waiter.get(), &QTimer::timeout);
    // Disposing the container settles every holder and drops its elements: a wait that outlived its
    // container must not touch it.
    if (!subscription.isActive())
        co_return P::Value::error(std::make_exception_ptr(std::logic_error("state container disposed")));
    subscription.close();
    co_return container.read(provider);
}

// The loaded value of an asynchronous holder; its failure is thrown to the caller.
template <class P>
QCoro::Task<typename P::Value::ValueType> loadedValue(ProviderContainer& container, P provider) {
    const typename P::Value settled = co_await settledValue(container, std::move(provider));
    if (settled.hasError()) std::rethrow_exception(settled.error());
    co_return settled.value();
}

}  // namespace hm::state

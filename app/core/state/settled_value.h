#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>

#include "core/state/provider_container.h"

namespace hm::state {

// The value of an asynchronous holder once it is no longer loading: what a caller awaits when it needs the
// loaded value once (a future holder has no await of its own). The holder is kept alive while waiting, so
// an auto-disposed holder read by nobody else still finishes its load.
template <class P>
QCoro::Task<typename P::Value> settledValue(ProviderContainer& container, P provider) {
    typename P::Value value = container.read(provider);
    if (!value.isLoading()) co_return value;
    // The timer is the signal to wait on: it fires once the value has settled. The settled value is kept
    // from the notification itself, because by the time the timer fires the container may be gone.
    auto waiter = std::make_shared<QTimer>();
    waiter->setSingleShot(true);
    auto settled = std::make_shared<std::optional<typename P::Value>>();
    std::weak_ptr<QTimer> weak = waiter;
    ProviderSubscription subscription = container.listen(
        provider,
        [weak, settled](const auto& next) {
            const auto timer = weak.lock();
            if (!timer || next.isLoading()) return;
            *settled = next;
            timer->start(0);
        },
        true);
    co_await qCoro(waiter.get(), &QTimer::timeout);
    subscription.close();
    co_return std::move(**settled);
}

// The loaded value of an asynchronous holder; its failure is thrown to the caller.
template <class P>
QCoro::Task<typename P::Value::ValueType> loadedValue(ProviderContainer& container, P provider) {
    const typename P::Value settled = co_await settledValue(container, std::move(provider));
    if (settled.hasError()) std::rethrow_exception(settled.error());
    co_return settled.value();
}

}  // namespace hm::state

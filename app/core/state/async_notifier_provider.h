#pragma once

#include <functional>
#include <memory>

#include "core/state/async_element.h"
#include "core/state/async_notifier.h"
#include "core/state/notifier_core.h"

namespace hm::state {

namespace detail {

template <class N>
class AsyncNotifierElement final : public AsyncElement<typename N::ValueType> {
public:
    using T = typename N::ValueType;
    using AsyncElement<T>::AsyncElement;
    ~AsyncNotifierElement() override { disposed(); }

    const std::shared_ptr<N>& notifier() const { return m_notifier; }

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        if (!m_notifier)
            m_notifier = static_cast<const NotifierCore<N, AsyncNotifierElement>&>(this->core()).create();
        static_cast<NotifierBase&>(*m_notifier).attach(this, ref);
        std::shared_ptr<N> notifier = m_notifier;
        Ref* buildRef = ref.get();
        // The notifier rides along with the build coroutine: build() is its member.
        return this->startAsyncBuild(ref, notifier,
                                     [notifier, buildRef] { return notifier->build(*buildRef); });
    }
    const AsyncValue<T>& asyncState() const override { return m_notifier->m_state; }
    void setAsyncState(AsyncValue<T> state) override { m_notifier->m_state = std::move(state); }
    void disposed() override {
        if (m_notifier) static_cast<NotifierBase&>(*m_notifier).detach();
    }

private:
    std::shared_ptr<N> m_notifier;
};

}  // namespace detail

// Exposes an AsyncNotifier<T> subclass N: read/watch give AsyncValue<T>, container.notifier() the object.
template <class N>
class AsyncNotifierProvider : public detail::NotifierProviderHandle<N, detail::AsyncNotifierElement<N>,
                                                                    AsyncValue<typename N::ValueType>> {
public:
    using detail::NotifierProviderHandle<N, detail::AsyncNotifierElement<N>,
                                         AsyncValue<typename N::ValueType>>::NotifierProviderHandle;
};

}  // namespace hm::state

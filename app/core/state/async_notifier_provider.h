#pragma once

#include <functional>
#include <memory>

#include "core/state/async_element.h"
#include "core/state/async_notifier.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider_core.h"

namespace hm::state {

namespace detail {

template <class N>
class AsyncNotifierProviderCore final : public ProviderCore {
public:
    using Factory = std::function<std::shared_ptr<N>()>;
    AsyncNotifierProviderCore(Factory factory, ProviderOptions options)
        : ProviderCore(std::move(options)), m_factory(std::move(factory)) {}

    std::shared_ptr<ElementBase> createElement(ProviderContainer& container) const override;
    std::shared_ptr<N> create() const { return m_factory(); }

private:
    Factory m_factory;
};

template <class N>
class AsyncNotifierElement final : public AsyncElement<typename N::ValueType> {
public:
    using T = typename N::ValueType;
    using AsyncElement<T>::AsyncElement;
    ~AsyncNotifierElement() override { disposed(); }

    const std::shared_ptr<N>& notifier() const { return m_notifier; }

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        if (!m_notifier) m_notifier = static_cast<const AsyncNotifierProviderCore<N>&>(this->core()).create();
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

template <class N>
std::shared_ptr<ElementBase> AsyncNotifierProviderCore<N>::createElement(ProviderContainer& container) const {
    return std::make_shared<AsyncNotifierElement<N>>(container, shared_from_this());
}

}  // namespace detail

// Exposes an AsyncNotifier<T> subclass N: read/watch give AsyncValue<T>, container.notifier() the object.
template <class N>
class AsyncNotifierProvider {
public:
    using Notifier = N;
    using Value = AsyncValue<typename N::ValueType>;
    using Core = detail::AsyncNotifierProviderCore<N>;
    using Factory = typename Core::Factory;

    explicit AsyncNotifierProvider(ProviderOptions options = {})
        : AsyncNotifierProvider(detail::defaultNotifierFactory<N>(), std::move(options)) {}
    explicit AsyncNotifierProvider(Factory factory, ProviderOptions options = {})
        : m_core(std::make_shared<Core>(std::move(factory), std::move(options))) {}
    explicit AsyncNotifierProvider(std::shared_ptr<const Core> core) : m_core(std::move(core)) {}

    const std::shared_ptr<const Core>& core() const { return m_core; }
    const QString& name() const { return m_core->name(); }
    bool operator==(const AsyncNotifierProvider&) const = default;

    static std::shared_ptr<N> notifierOf(detail::ElementBase& element) {
        return static_cast<detail::AsyncNotifierElement<N>&>(element).notifier();
    }

private:
    std::shared_ptr<const Core> m_core;
};

}  // namespace hm::state

#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "core/state/notifier.h"
#include "core/state/provider_core.h"
#include "core/state/ref.h"

namespace hm::state {

namespace detail {

template <class N>
class NotifierProviderCore final : public ProviderCore {
public:
    using Factory = std::function<std::shared_ptr<N>()>;
    NotifierProviderCore(Factory factory, ProviderOptions options)
        : ProviderCore(std::move(options)), m_factory(std::move(factory)) {}

    std::shared_ptr<ElementBase> createElement(ProviderContainer& container) const override;
    std::shared_ptr<N> create() const { return m_factory(); }

private:
    Factory m_factory;
};

// One notifier object per element: it survives rebuilds (build() runs again on it) and is let go on
// disposal.
template <class N>
class NotifierElement final : public ValueElement<typename N::StateType> {
public:
    using State = typename N::StateType;
    using ValueElement<State>::ValueElement;
    ~NotifierElement() override { disposed(); }

    State value() const override {
        if (m_error) std::rethrow_exception(m_error);
        return m_notifier->state();
    }
    const State* valueOrNull() const override {
        return !m_error && m_notifier && m_notifier->hasState() ? &m_notifier->state() : nullptr;
    }
    const std::shared_ptr<N>& notifier() const { return m_notifier; }

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        if (!m_notifier) m_notifier = static_cast<const NotifierProviderCore<N>&>(this->core()).create();
        NotifierBase& base = *m_notifier;
        base.attach(this, ref);
        std::optional<State> before = m_notifier->m_state;
        const bool failedBefore = m_error != nullptr;
        m_error = nullptr;
        try {
            m_notifier->m_state.emplace(m_notifier->build(*ref));
        } catch (...) {
            m_error = std::current_exception();
        }
        if (m_error || failedBefore || !before) return true;
        return !sameValue(*before, *m_notifier->m_state);
    }
    void disposed() override {
        if (m_notifier) static_cast<NotifierBase&>(*m_notifier).detach();
    }

private:
    std::shared_ptr<N> m_notifier;
    std::exception_ptr m_error;
};

template <class N>
std::shared_ptr<ElementBase> NotifierProviderCore<N>::createElement(ProviderContainer& container) const {
    return std::make_shared<NotifierElement<N>>(container, shared_from_this());
}

template <class N>
std::function<std::shared_ptr<N>()> defaultNotifierFactory() {
    if constexpr (std::is_default_constructible_v<N>) {
        return [] { return std::make_shared<N>(); };
    } else {
        return {};
    }
}

}  // namespace detail

// Exposes a Notifier<State> subclass N: read/watch give the state, container.notifier() the object.
template <class N>
class NotifierProvider {
public:
    using Notifier = N;
    using Value = typename N::StateType;
    using Core = detail::NotifierProviderCore<N>;
    using Factory = typename Core::Factory;

    explicit NotifierProvider(ProviderOptions options = {})
        : NotifierProvider(detail::defaultNotifierFactory<N>(), std::move(options)) {}
    explicit NotifierProvider(Factory factory, ProviderOptions options = {})
        : m_core(std::make_shared<Core>(std::move(factory), std::move(options))) {}
    explicit NotifierProvider(std::shared_ptr<const Core> core) : m_core(std::move(core)) {}

    const std::shared_ptr<const Core>& core() const { return m_core; }
    const QString& name() const { return m_core->name(); }
    bool operator==(const NotifierProvider&) const = default;

    static std::shared_ptr<N> notifierOf(detail::ElementBase& element) {
        return static_cast<detail::NotifierElement<N>&>(element).notifier();
    }

private:
    std::shared_ptr<const Core> m_core;
};

}  // namespace hm::state

#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "core/state/provider_core.h"

namespace hm::state::detail {

template <class N>
std::function<std::shared_ptr<N>()> defaultNotifierFactory() {
    if constexpr (std::is_default_constructible_v<N>) {
        return [] { return std::make_shared<N>(); };
    } else {
        return {};
    }
}

// The core of a notifier provider: how to create the notifier object N, held by an ElementT.
template <class N, class ElementT>
class NotifierCore final : public ProviderCore {
public:
    using Factory = std::function<std::shared_ptr<N>()>;
    NotifierCore(Factory factory, ProviderOptions options)
        : ProviderCore(std::move(options)), m_factory(std::move(factory)) {}

    std::shared_ptr<ElementBase> createElement(ProviderContainer& container) const override {
        return std::make_shared<ElementT>(container, shared_from_this());
    }
    std::shared_ptr<N> create() const { return m_factory(); }

private:
    Factory m_factory;
};

// What both notifier provider kinds offer: construction from a factory (N() by default) and access to
// the notifier object held by the element.
template <class N, class ElementT, class V>
class NotifierProviderHandle : public ProviderHandle<NotifierCore<N, ElementT>> {
public:
    using Notifier = N;
    using Value = V;
    using Base = ProviderHandle<NotifierCore<N, ElementT>>;
    using Factory = typename Base::Core::Factory;
    using Base::Base;

    explicit NotifierProviderHandle(ProviderOptions options = {})
        : NotifierProviderHandle(defaultNotifierFactory<N>(), std::move(options)) {}
    explicit NotifierProviderHandle(Factory factory, ProviderOptions options = {})
        : Base(std::make_shared<typename Base::Core>(std::move(factory), std::move(options))) {}

    static std::shared_ptr<N> notifierOf(ElementBase& element) {
        return static_cast<ElementT&>(element).notifier();
    }
};

}  // namespace hm::state::detail

#pragma once

#include <functional>
#include <memory>

#include "core/state/keep_alive_link.h"
#include "core/state/provider_container.h"

namespace hm::state {

// Handed to a provider's build (and kept by notifiers): reads other providers and manages the life
// of the current build. Each build gets its own Ref; once that build is superseded or disposed the
// Ref throws std::logic_error, so a late coroutine cannot touch the new state.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Reads and depends: a change of that provider rebuilds this one.
    template <class P>
    typename P::Value watch(const P& provider) {
        ElementBase& self = live();
        return detail::valueOf<P>(m_container->readElement(provider.core(), &self));
    }

    // Reads without depending.
    template <class P>
    typename P::Value read(const P& provider) {
        live();
        return m_container->read(provider);
    }

    template <class P>
    std::shared_ptr<typename P::Notifier> notifier(const P& provider) {
        live();
        return m_container->notifier(provider);
    }

    // Listens for as long as the current build lasts.
    template <class P, class Callback>
    void listen(const P& provider, Callback callback, bool fireImmediately = false) {
        live();
        auto subscription = std::make_shared<ProviderSubscription>(
            m_container->listen(provider, std::move(callback), fireImmediately));
        onDispose([subscription] { subscription->close(); });
    }

    template <class P>
    void invalidate(const P& provider) {
        live();
        m_container->invalidate(provider);
    }

    template <class P>
    typename P::Value refresh(const P& provider) {
        live();
        return m_container->refresh(provider);
    }

    void invalidateSelf();
    // Runs when this build's state goes away: before a rebuild, on invalidation, on disposal.
    void onDispose(std::function<void()> callback);
    KeepAliveLink keepAlive();
    ProviderContainer& container() const;
    // False once this build was superseded or disposed.
    bool isActive() const { return m_element != nullptr; }

private:
    friend class ProviderContainer;
    using ElementBase = detail::ElementBase;

    Ref(ProviderContainer& container, ElementBase& element);
    ElementBase& live() const;
    void detach() { m_element = nullptr; }

    ProviderContainer* m_container;
    ElementBase* m_element;
    // Keeps the provider's build function (and a family's argument) alive while a build coroutine runs.
    std::shared_ptr<const ProviderCore> m_core;
};

}  // namespace hm::state

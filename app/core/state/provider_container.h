#pragma once

#include <QObject>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/state/provider_core.h"
#include "core/state/provider_subscription.h"
#include "core/state/value_element.h"

namespace hm::state {

// Holds the state of every provider the application (or one test) uses. Providers are only
// descriptions; their values live here, built on first use and kept in a dependency graph.
class ProviderContainer {
public:
    // Asked after each failed async build with the number of failures before this one; a delay means
    // "build again after it".
    using RetryRule =
        std::function<std::optional<std::chrono::milliseconds>(int retryCount, std::exception_ptr error)>;

    explicit ProviderContainer(RetryRule retryRule = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // The current value, built if needed. A value provider's build error is rethrown here.
    template <class P>
    typename P::Value read(const P& provider) {
        return detail::valueOf<P>(readElement(provider.core(), nullptr));
    }

    // Calls back with each new value (and once right away when fireImmediately). Keeps the provider
    // alive until the subscription closes.
    template <class P, class Callback>
    [[nodiscard]] ProviderSubscription listen(const P& provider, Callback callback,
                                              bool fireImmediately = false) {
        using V = typename P::Value;
        auto& element = static_cast<detail::ValueElement<V>&>(readElement(provider.core(), nullptr));
        auto* typed = &element;
        auto notify = [typed, callback = std::move(callback)]() {
            if (const V* value = typed->valueOrNull()) callback(*value);
        };
        return subscribe(element, std::move(notify), fireImmediately);
    }

    // Drops the current state: onDispose callbacks run, pending async results are ignored, and the
    // provider builds again on the next read (at once when someone listens).
    template <class P>
    void invalidate(const P& provider) {
        invalidateCore(*provider.core());
    }

    template <class P>
    typename P::Value refresh(const P& provider) {
        invalidate(provider);
        return read(provider);
    }

    template <class P>
    bool exists(const P& provider) const {
        return m_elements.contains(provider.core().get());
    }

    // The notifier object of a notifier provider (built if needed).
    template <class P>
    std::shared_ptr<typename P::Notifier> notifier(const P& provider) {
        return P::notifierOf(readElement(provider.core(), nullptr));
    }

    // Disposes every provider (their onDispose callbacks run); the container is unusable afterwards.
    void dispose();
    bool isDisposed() const { return m_disposed; }
    // Expires when the container is destroyed: work that may outlive it (a background reload after a
    // screen closed) checks this before touching it.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    friend class Ref;
    friend class KeepAliveLink;
    friend class detail::ElementBase;
    using Element = detail::ElementBase;

    // Holds back the eager rebuild of listened providers until the outermost operation ends.
    class Batch {
    public:
        explicit Batch(ProviderContainer& container);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ProviderContainer& m_container;
    };

    Element& readElement(const std::shared_ptr<const ProviderCore>& core, Element* watcher);
    ProviderSubscription subscribe(Element& element, std::function<void()> notify, bool fireImmediately);
    void invalidateCore(const ProviderCore& core);
    void invalidateElement(Element& element);
    void scheduleRetry(Element& element, std::chrono::milliseconds delay);
    void retry(Element& element);

    Element& obtain(const std::shared_ptr<const ProviderCore>& core);
    void ensureFresh(Element& element);
    void rebuild(Element& element);
    void resetBuildState(Element& element);
    void dropDependencies(Element& element);
    void markStale(Element& element, bool direct);
    void changed(Element& element);
    void flushRefreshes();
    void scheduleDisposeCheck(Element& element);
    void runDisposeChecks();
    void disposeElement(Element& element);
    void checkUsable() const;

    RetryRule m_retryRule;
    std::unordered_map<const ProviderCore*, std::shared_ptr<Element>> m_elements;
    std::vector<Element*> m_building;
    std::deque<std::weak_ptr<Element>> m_refreshQueue;
    std::vector<std::weak_ptr<Element>> m_disposeCandidates;
    std::unique_ptr<QObject> m_timerContext;
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
    quint64 m_nextSequence = 1;
    int m_batchDepth = 0;
    bool m_disposeCheckScheduled = false;
    bool m_disposed = false;
};

}  // namespace hm::state

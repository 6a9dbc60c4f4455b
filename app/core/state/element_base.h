#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hm::state {

class ProviderContainer;
class ProviderCore;
class Ref;
class KeepAliveLink;
class ProviderSubscription;

namespace detail {

class NotifierBase;

// The state of one provider inside one container: its place in the dependency graph, its listeners,
// its build bookkeeping. The typed subclasses hold the value; the container drives the graph.
class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    ElementBase(ProviderContainer& container, std::shared_ptr<const ProviderCore> core);
    virtual ~ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    const ProviderCore& core() const { return *m_core; }
    QString name() const;
    ProviderContainer& container() const { return *m_container; }
    // Bumped whenever the current build stops counting (rebuild, invalidation, disposal): a late async
    // result carrying an older generation is dropped.
    quint64 generation() const { return m_generation; }
    bool isDisposed() const { return m_disposed; }

protected:
    // Runs the provider's build; returns whether the exposed value changed. Build errors are kept by the
    // subclass, never thrown from here.
    virtual bool performBuild(const std::shared_ptr<Ref>& ref) = 0;
    // Lets a subclass cut ties (e.g. to its notifier) when the element goes away.
    virtual void disposed() {}

    // Publishes a change made outside a build (setState, an async result).
    void publishChange();
    // Async build outcome, for the retry rule.
    void asyncFailed(const std::exception_ptr& error);
    void asyncSucceeded() { m_retryCount = 0; }

private:
    friend class hm::state::ProviderContainer;
    friend class hm::state::Ref;
    friend class hm::state::KeepAliveLink;
    friend class hm::state::ProviderSubscription;
    friend class NotifierBase;

    enum class Status { Unbuilt, Building, Fresh, MaybeStale, Stale };

    bool inUse() const { return !m_listeners.empty() || !m_dependents.empty() || m_keepAliveCount > 0; }
    void removeListener(quint64 id);

    ProviderContainer* m_container;
    std::shared_ptr<const ProviderCore> m_core;
    quint64 m_sequence = 0;
    Status m_status = Status::Unbuilt;
    quint64 m_generation = 0;
    bool m_disposed = false;

    std::vector<ElementBase*> m_dependencies;  // what this element watches
    std::vector<ElementBase*> m_dependents;    // who watches this element
    std::map<quint64, std::shared_ptr<std::function<void()>>> m_listeners;
    quint64 m_nextListenerId = 1;

    std::shared_ptr<Ref> m_ref;
    std::vector<std::function<void()>> m_onDispose;
    int m_keepAliveCount = 0;
    quint64 m_keepAliveEpoch = 0;

    int m_retryCount = 0;
};

}  // namespace detail
}  // namespace hm::state

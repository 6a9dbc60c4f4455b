#include "core/state/provider_container.h"

#include <QTimer>
#include <algorithm>

#include "core/log/debug_console.h"
#include "core/state/circular_dependency_error.h"
#include "core/state/ref.h"

namespace hm::state {

namespace {

void eraseOne(std::vector<detail::ElementBase*>& list, detail::ElementBase* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

ProviderContainer::Batch::Batch(ProviderContainer& container) : m_container(container) {
    ++m_container.m_batchDepth;
}

ProviderContainer::Batch::~Batch() {
    if (--m_container.m_batchDepth == 0) m_container.flushRefreshes();
}

ProviderContainer::ProviderContainer(RetryRule retryRule)
    : m_retryRule(std::move(retryRule)), m_timerContext(std::make_unique<QObject>()) {}

ProviderContainer::~ProviderContainer() {
    dispose();
}

void ProviderContainer::checkUsable() const {
    if (m_disposed) throw std::logic_error("ProviderContainer used after dispose()");
}

ProviderContainer::Element& ProviderContainer::obtain(const std::shared_ptr<const ProviderCore>& core) {
    auto it = m_elements.find(core.get());
    if (it != m_elements.end()) return *it->second;
    auto element = core->createElement(*this);
    element->m_sequence = m_nextSequence++;
    m_elements.emplace(core.get(), element);
    // Read once and never listened to: an autoDispose provider goes after this turn.
    scheduleDisposeCheck(*element);
    return *element;
}

ProviderContainer::Element& ProviderContainer::readElement(const std::shared_ptr<const ProviderCore>& core,
                                                           Element* watcher) {
    checkUsable();
    Batch batch(*this);
    Element& element = obtain(core);
    ensureFresh(element);
    if (watcher && watcher != &element &&
        std::find(watcher->m_dependencies.begin(), watcher->m_dependencies.end(), &element) ==
            watcher->m_dependencies.end()) {
        watcher->m_dependencies.push_back(&element);
        element.m_dependents.push_back(watcher);
    }
    return element;
}

ProviderSubscription ProviderContainer::subscribe(Element& element, std::function<void()> notify,
                                                  bool fireImmediately) {
    auto shared = std::make_shared<std::function<void()>>(std::move(notify));
    const quint64 id = element.m_nextListenerId++;
    element.m_listeners.emplace(id, shared);
    ProviderSubscription subscription(element.weak_from_this(), id);
    if (fireImmediately) (*shared)();
    return subscription;
}

void ProviderContainer::invalidateCore(const ProviderCore& core) {
    checkUsable();
    auto it = m_elements.find(&core);
    if (it != m_elements.end()) invalidateElement(*it->second);
}

void ProviderContainer::invalidateElement(Element& element) {
    // A build cannot throw away the state it is producing.
    if (element.m_status == Element::Status::Building) return;
    Batch batch(*this);
    auto keep = element.shared_from_this();
    resetBuildState(element);
    markStale(element, true);
}

void ProviderContainer::scheduleRetry(Element& element, std::chrono::milliseconds delay) {
    // A rebuild, invalidation or disposal in the meantime moves the generation on and cancels the retry.
    QTimer::singleShot(delay, m_timerContext.get(),
                       [this, weak = element.weak_from_this(), generation = element.m_generation] {
                           auto target = weak.lock();
                           if (target && !target->m_disposed && target->m_generation == generation)
                               retry(*target);
                       });
}

void ProviderContainer::retry(Element& element) {
    if (m_disposed || element.m_disposed) return;
    Batch batch(*this);
    auto keep = element.shared_from_this();
    const int retryCount = element.m_retryCount;
    invalidateElement(element);
    element.m_retryCount = retryCount;
    ensureFresh(element);
}

void ProviderContainer::ensureFresh(Element& element) {
    using Status = Element::Status;
    if (element.m_status == Status::MaybeStale) {
        // Rebuild only when a dependency really changed; a changed dependency marks us Stale.
        for (Element* dependency : std::vector(element.m_dependencies)) {
            ensureFresh(*dependency);
            if (element.m_status != Status::MaybeStale) break;
        }
        if (element.m_status == Status::MaybeStale) element.m_status = Status::Fresh;
    }
    if (element.m_status == Status::Fresh) return;
    if (element.m_status == Status::Building) {
        QStringList chain;
        auto it = std::find(m_building.begin(), m_building.end(), &element);
        for (; it != m_building.end(); ++it) chain << (*it)->name();
        chain << element.name();
        throw CircularDependencyError(chain);
    }
    rebuild(element);
}

void ProviderContainer::rebuild(Element& element) {
    auto keep = element.shared_from_this();
    const bool firstBuild = element.m_status == Element::Status::Unbuilt;
    resetBuildState(element);
    dropDependencies(element);
    element.m_status = Element::Status::Building;
    m_building.push_back(&element);
    auto ref = std::shared_ptr<Ref>(new Ref(*this, element));
    element.m_ref = ref;
    bool valueChanged = false;
    try {
        valueChanged = element.performBuild(ref);
    } catch (...) {
        m_building.pop_back();
        element.m_status = Element::Status::Stale;
        throw;
    }
    m_building.pop_back();
    if (element.m_status == Element::Status::Building) element.m_status = Element::Status::Fresh;
    if (valueChanged && !firstBuild) changed(element);
}

void ProviderContainer::resetBuildState(Element& element) {
    ++element.m_generation;
    if (element.m_keepAliveCount > 0) scheduleDisposeCheck(element);
    element.m_keepAliveCount = 0;
    ++element.m_keepAliveEpoch;
    if (element.m_ref) {
        element.m_ref->detach();
        element.m_ref.reset();
    }
    auto callbacks = std::exchange(element.m_onDispose, {});
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            debugPrint(QStringLiteral("❌ [State] onDispose of %1 failed: %2").arg(element.name(), e.what()));
        }
    }
}

void ProviderContainer::dropDependencies(Element& element) {
    for (Element* dependency : std::exchange(element.m_dependencies, {})) {
        eraseOne(dependency->m_dependents, &element);
        scheduleDisposeCheck(*dependency);
    }
}

void ProviderContainer::markStale(Element& element, bool direct) {
    using Status = Element::Status;
    if (element.m_status == Status::Building || element.m_status == Status::Unbuilt) return;
    const bool wasFresh = element.m_status == Status::Fresh;
    if (direct) {
        if (element.m_status == Status::Stale) return;
        element.m_status = Status::Stale;
        ++element.m_generation;
    } else {
        if (!wasFresh) return;
        element.m_status = Status::MaybeStale;
    }
    if (wasFresh) {
        for (Element* dependent : std::vector(element.m_dependents)) markStale(*dependent, false);
    }
    if (!element.m_listeners.empty()) m_refreshQueue.push_back(element.weak_from_this());
}

void ProviderContainer::changed(Element& element) {
    auto keep = element.shared_from_this();
    for (Element* dependent : std::vector(element.m_dependents)) markStale(*dependent, true);
    // A callback may close any subscription, including one later in this list.
    auto listeners = element.m_listeners;
    for (auto& [id, notify] : listeners) {
        if (element.m_disposed) break;
        if (element.m_listeners.contains(id)) (*notify)();
    }
}

void ProviderContainer::flushRefreshes() {
    if (m_disposed) return;
    ++m_batchDepth;
    while (!m_refreshQueue.empty()) {
        auto element = m_refreshQueue.front().lock();
        m_refreshQueue.pop_front();
        if (!element || element->m_disposed || element->m_listeners.empty()) continue;
        try {
            ensureFresh(*element);
        } catch (const std::exception& e) {
            debugPrint(QStringLiteral("❌ [State] Rebuilding %1 failed: %2").arg(element->name(), e.what()));
        } catch (...) {
            debugPrint(QStringLiteral("❌ [State] Rebuilding %1 failed").arg(element->name()));
        }
    }
    --m_batchDepth;
}

void ProviderContainer::scheduleDisposeCheck(Element& element) {
    if (m_disposed || element.m_disposed || !element.core().autoDispose()) return;
    m_disposeCandidates.push_back(element.weak_from_this());
    if (m_disposeCheckScheduled) return;
    m_disposeCheckScheduled = true;
    QTimer::singleShot(0, m_timerContext.get(), [this] { runDisposeChecks(); });
}

void ProviderContainer::runDisposeChecks() {
    Batch batch(*this);
    // Disposing one element releases its dependencies, which join the list and go in the same pass.
    for (std::size_t i = 0; i < m_disposeCandidates.size(); ++i) {
        auto element = m_disposeCandidates[i].lock();
        if (!element || element->m_disposed || element->inUse()) continue;
        if (element->m_status == Element::Status::Building) continue;
        disposeElement(*element);
    }
    m_disposeCandidates.clear();
    m_disposeCheckScheduled = false;
}

void ProviderContainer::disposeElement(Element& element) {
    if (element.m_disposed) return;
    auto keep = element.shared_from_this();
    resetBuildState(element);
    element.m_disposed = true;
    dropDependencies(element);
    for (Element* dependent : std::exchange(element.m_dependents, {})) {
        eraseOne(dependent->m_dependencies, &element);
    }
    element.m_listeners.clear();
    element.disposed();
    m_elements.erase(&element.core());
}

void ProviderContainer::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Dependents first, so an onDispose callback still finds what its provider was built from.
    while (!m_elements.empty()) {
        std::vector<std::shared_ptr<Element>> leaves;
        for (auto& [core, element] : m_elements) {
            if (element->m_dependents.empty()) leaves.push_back(element);
        }
        if (leaves.empty()) {
            for (auto& [core, element] : m_elements) leaves.push_back(element);
        }
        std::sort(leaves.begin(), leaves.end(),
                  [](const auto& a, const auto& b) { return a->m_sequence > b->m_sequence; });
        for (auto& element : leaves) disposeElement(*element);
    }
    m_elements.clear();
    m_refreshQueue.clear();
    m_disposeCandidates.clear();
    m_timerContext.reset();
}

}  // namespace hm::state

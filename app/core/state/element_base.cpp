#include "core/state/element_base.h"

#include "core/state/circular_dependency_error.h"
#include "core/state/provider_container.h"
#include "core/state/provider_core.h"

namespace hm::state::detail {

ElementBase::ElementBase(ProviderContainer& container, std::shared_ptr<const ProviderCore> core)
    : m_container(&container), m_core(std::move(core)) {}

ElementBase::~ElementBase() = default;

QString ElementBase::name() const {
    return m_core->name();
}

void ElementBase::publishChange() {
    // Inside its own build the build itself compares and publishes.
    if (m_disposed || m_status == Status::Building || m_status == Status::Unbuilt) return;
    ProviderContainer::Batch batch(*m_container);
    m_container->changed(*this);
}

void ElementBase::asyncFailed(const std::exception_ptr& error) {
    const int failuresBefore = m_retryCount++;
    if (m_disposed || !m_container->m_retryRule) return;
    // Waiting cannot mend a circular dependency.
    try {
        std::rethrow_exception(error);
    } catch (const CircularDependencyError&) {
        return;
    } catch (...) {
    }
    if (const auto delay = m_container->m_retryRule(failuresBefore, error))
        m_container->scheduleRetry(*this, *delay);
}

void ElementBase::removeListener(quint64 id) {
    if (m_listeners.erase(id) == 0 || m_disposed) return;
    m_container->scheduleDisposeCheck(*this);
}

}  // namespace hm::state::detail

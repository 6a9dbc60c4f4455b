#include "core/state/provider_subscription.h"

#include "core/state/element_base.h"

namespace hm::state {

ProviderSubscription::ProviderSubscription(std::weak_ptr<detail::ElementBase> element, quint64 id)
    : m_element(std::move(element)), m_id(id) {}

ProviderSubscription::~ProviderSubscription() {
    close();
}

ProviderSubscription::ProviderSubscription(ProviderSubscription&& other) noexcept
    : m_element(std::move(other.m_element)), m_id(std::exchange(other.m_id, 0)) {}

ProviderSubscription& ProviderSubscription::operator=(ProviderSubscription&& other) noexcept {
    if (this != &other) {
        close();
        m_element = std::move(other.m_element);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void ProviderSubscription::close() {
    if (m_id == 0) return;
    const quint64 id = std::exchange(m_id, 0);
    if (auto element = m_element.lock()) element->removeListener(id);
    m_element.reset();
}

bool ProviderSubscription::isActive() const {
    auto element = m_element.lock();
    return m_id != 0 && element && !element->isDisposed() && element->m_listeners.contains(m_id);
}

}  // namespace hm::state

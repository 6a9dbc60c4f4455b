#include "core/state/ref.h"

#include <stdexcept>

#include "core/state/element_base.h"

namespace hm::state {

Ref::Ref(ProviderContainer& container, ElementBase& element)
    : m_container(&container), m_element(&element), m_core(element.m_core) {}

Ref::ElementBase& Ref::live() const {
    if (!m_element) {
        throw std::logic_error("Ref of " + m_core->name().toStdString() +
                               " used after its build was superseded or disposed");
    }
    return *m_element;
}

void Ref::invalidateSelf() {
    m_container->invalidateElement(live());
}

void Ref::onDispose(std::function<void()> callback) {
    live().m_onDispose.push_back(std::move(callback));
}

KeepAliveLink Ref::keepAlive() {
    ElementBase& element = live();
    ++element.m_keepAliveCount;
    return KeepAliveLink(element.weak_from_this(), element.m_keepAliveEpoch);
}

ProviderContainer& Ref::container() const {
    live();
    return *m_container;
}

}  // namespace hm::state

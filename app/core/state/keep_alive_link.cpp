#include "core/state/keep_alive_link.h"

#include "core/state/element_base.h"
#include "core/state/provider_container.h"

namespace hm::state {

KeepAliveLink::KeepAliveLink(std::weak_ptr<detail::ElementBase> element, quint64 epoch)
    : m_shared(std::make_shared<Shared>(Shared{std::move(element), epoch, false})) {}

void KeepAliveLink::close() {
    if (!m_shared || m_shared->closed) return;
    m_shared->closed = true;
    auto element = m_shared->element.lock();
    if (!element || element->isDisposed() || element->m_keepAliveEpoch != m_shared->epoch) return;
    --element->m_keepAliveCount;
    element->container().scheduleDisposeCheck(*element);
}

}  // namespace hm::state

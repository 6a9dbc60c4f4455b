#include "core/state/notifier_base.h"

#include <stdexcept>

#include "core/state/element_base.h"
#include "core/state/ref.h"

namespace hm::state::detail {

NotifierBase::~NotifierBase() = default;

Ref& NotifierBase::ref() const {
    if (!m_ref) throw std::logic_error("Notifier used before its provider was built");
    return *m_ref;
}

void NotifierBase::publish() {
    if (m_element) m_element->publishChange();
}

void NotifierBase::attach(ElementBase* element, std::shared_ptr<Ref> ref) {
    m_element = element;
    m_ref = std::move(ref);
}

void NotifierBase::detach() {
    m_element = nullptr;
}

}  // namespace hm::state::detail

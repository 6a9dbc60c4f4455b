#pragma once

#include <optional>
#include <stdexcept>

#include "core/state/notifier_base.h"
#include "core/state/value_element.h"

namespace hm::state {

// A state holder with methods that change its state (a form, a filter, a selection). Subclasses build
// the first state from other providers and call setState from their methods.
template <class State>
class Notifier : public detail::NotifierBase {
public:
    using StateType = State;

    virtual State build(Ref& ref) = 0;

    // The current state; std::logic_error before the first build finished.
    const State& state() const {
        if (!m_state) throw std::logic_error("Notifier state read before build");
        return *m_state;
    }
    bool hasState() const { return m_state.has_value(); }

    // Listeners and dependents hear about it when the new state differs.
    void setState(State next) {
        const bool changed = !m_state || !detail::sameValue(*m_state, next);
        m_state = std::move(next);
        if (changed) publish();
    }

private:
    template <class>
    friend class detail::NotifierElement;

    std::optional<State> m_state;
};

}  // namespace hm::state

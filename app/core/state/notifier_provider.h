#pragma once

#include <functional>
#include <memory>

#include "core/state/notifier.h"
#include "core/state/notifier_core.h"
#include "core/state/ref.h"

namespace hm::state {

namespace detail {

// One notifier object per element: it survives rebuilds (build() runs again on it) and is let go on
// disposal.
template <class N>
class NotifierElement final : public ValueElement<typename N::StateType> {
public:
    using State = typename N::StateType;
    using ValueElement<State>::ValueElement;
    ~NotifierElement() override { disposed(); }

    State value() const override {
        if (m_error) std::rethrow_exception(m_error);
        return m_notifier->state();
    }
    const State* valueOrNull() const override {
        return !m_error && m_notifier && m_notifier->hasState() ? &m_notifier->state() : nullptr;
    }
    const std::shared_ptr<N>& notifier() const { return m_notifier; }

protected:
    bool performBuild(const std::shared_ptr<Ref>& ref) override {
        if (!m_notifier)
            m_notifier = static_cast<const NotifierCore<N, NotifierElement>&>(this->core()).create();
        NotifierBase& base = *m_notifier;
        base.attach(this, ref);
        std::optional<State> before = m_notifier->m_state;
        const bool failedBefore = m_error != nullptr;
        m_error = nullptr;
        try {
            m_notifier->m_state.emplace(m_notifier->build(*ref));
        } catch (...) {
            m_error = std::current_exception();
        }
        if (m_error || failedBefore || !before) return true;
        return !sameValue(*before, *m_notifier->m_state);
    }
    void disposed() override {
        if (m_notifier) static_cast<NotifierBase&>(*m_notifier).detach();
    }

private:
    std::shared_ptr<N> m_notifier;
    std::exception_ptr m_error;
};

}  // namespace detail

// Exposes a Notifier<State> subclass N: read/watch give the state, container.notifier() the object.
template <class N>
class NotifierProvider
    : public detail::NotifierProviderHandle<N, detail::NotifierElement<N>, typename N::StateType> {
public:
    using detail::NotifierProviderHandle<N, detail::NotifierElement<N>,
                                         typename N::StateType>::NotifierProviderHandle;
};

}  // namespace hm::state

#pragma once

#include <QtGlobal>
#include <memory>

namespace hm::state {

namespace detail {
class ElementBase;
}

// An active listen(): closing it (or destroying it) removes the listener, which may let an autoDispose
// provider go. Safe to close after the provider or the whole container was disposed.
class ProviderSubscription {
public:
    ProviderSubscription() = default;
    ProviderSubscription(std::weak_ptr<detail::ElementBase> element, quint64 id);
    ~ProviderSubscription();
    ProviderSubscription(ProviderSubscription&& other) noexcept;
    ProviderSubscription& operator=(ProviderSubscription&& other) noexcept;
    ProviderSubscription(const ProviderSubscription&) = delete;
    ProviderSubscription& operator=(const ProviderSubscription&) = delete;

    void close();
    bool isActive() const;

private:
    std::weak_ptr<detail::ElementBase> m_element;
    quint64 m_id = 0;
};

}  // namespace hm::state

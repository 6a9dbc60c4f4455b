#pragma once

#include <QObject>
#include <vector>

#include "core/state/provider_container.h"

namespace hm::state {

// Ties provider subscriptions to a QObject (usually a screen): created with the screen as parent, it
// closes them when the screen is destroyed, which lets autoDispose providers go.
//     auto* watcher = new Watcher(this);
//     watcher->watch(container, clientsProvider, [this](const auto& clients) { showClients(clients); });
class Watcher : public QObject {
public:
    explicit Watcher(QObject* owner);
    ~Watcher() override;

    // Calls back with the current value right away (so the screen renders it) and on every change.
    template <class P, class Callback>
    void watch(ProviderContainer& container, const P& provider, Callback callback,
               bool fireImmediately = true) {
        m_subscriptions.push_back(container.listen(provider, std::move(callback), fireImmediately));
    }

    // Closes every subscription, e.g. before watching the providers of another record.
    void clear();

private:
    std::vector<ProviderSubscription> m_subscriptions;
};

}  // namespace hm::state

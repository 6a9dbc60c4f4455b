#include "core/state/watcher.h"

namespace hm::state {

Watcher::Watcher(QObject* owner) : QObject(owner) {}

Watcher::~Watcher() {
    clear();
}

void Watcher::clear() {
    // Closed one by one from a moved-out list: closing may run code that watches again.
    auto subscriptions = std::exchange(m_subscriptions, {});
    for (auto& subscription : subscriptions) subscription.close();
}

}  // namespace hm::state

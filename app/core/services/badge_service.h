#pragma once

#include <QCoro/QCoroTask>

#include "core/state/async_value.h"
#include "core/state/future_provider.h"
#include "core/state/provider.h"

namespace hm {

// The application-icon badge. The desktop shells this program runs on offer no icon badge, so the
// service only remembers that and every call completes without effect.
class BadgeService {
public:
    QCoro::Task<> initialize();
    QCoro::Task<> updateBadge(int count);
    QCoro::Task<> removeBadge();

    bool isSupported() const { return supported_; }

private:
    bool supported_ = false;
};

// The badge figure: unread messages plus unread notifications, each counted as 0 while it has no value.
int badgeFigure(const state::AsyncValue<int>& unreadMessages,
                const state::AsyncValue<int>& unreadNotifications);

extern const state::Provider<std::shared_ptr<BadgeService>> badgeServiceProvider;

// The derived figure over the two unread counts (the messages' and the notifications' count holders);
// it hands every new figure to the badge service without waiting. The root view keeps one for the run.
state::Provider<int> makeBadgeSyncProvider(state::FutureProvider<int> unreadCount,
                                           state::FutureProvider<int> unreadNotificationsCount);

}  // namespace hm

#include "core/services/badge_service.h"

#include "core/state/ref.h"

namespace hm {

QCoro::Task<> BadgeService::initialize() {
    supported_ = false;
    co_return;
}

QCoro::Task<> BadgeService::updateBadge(int /*count*/) {
    co_return;
}

QCoro::Task<> BadgeService::removeBadge() {
    co_return;
}

int badgeFigure(const state::AsyncValue<int>& unreadMessages,
                const state::AsyncValue<int>& unreadNotifications) {
    auto countOf = [](const state::AsyncValue<int>& value) {
        const int* count = value.valueOrNull();
        return count ? *count : 0;
    };
    return countOf(unreadMessages) + countOf(unreadNotifications);
}

const state::Provider<std::shared_ptr<BadgeService>> badgeServiceProvider(
    [](state::Ref&) { return std::make_shared<BadgeService>(); }, {QStringLiteral("badgeServiceProvider")});

state::Provider<int> makeBadgeSyncProvider(state::FutureProvider<int> unreadCount,
                                           state::FutureProvider<int> unreadNotificationsCount) {
    return state::Provider<int>(
        [unreadCount, unreadNotificationsCount](state::Ref& ref) {
            const int figure = badgeFigure(ref.watch(unreadCount), ref.watch(unreadNotificationsCount));
            // Started and left running: the badge is a side effect, never awaited by the figure.
            ref.read(badgeServiceProvider)->updateBadge(figure);
            return figure;
        },
        {QStringLiteral("badgeSyncProvider")});
}

}  // namespace hm

#include "presentation/shared/navigation/navigation_pulse.h"

#include <utility>

#include "core/router/router.h"

namespace hm {

void NavigationPulse::didPush(const QString& route, const std::optional<QString>&) {
    current_ = route;
    emit changed();
}

void NavigationPulse::didPop(const QString&, const std::optional<QString>& previous) {
    current_ = previous;
    emit changed();
}

void NavigationPulse::didRemove(const QString& route, const std::optional<QString>& previous) {
    if (current_ == route) current_ = previous;
    emit changed();
}

void NavigationPulse::didReplace(const std::optional<QString>& newRoute,
                                 const std::optional<QString>& oldRoute) {
    if (current_ == oldRoute) current_ = newRoute;
    emit changed();
}

void NavigationPulse::watch(router::Router* router) {
    disconnect(routerConnection_);
    router_ = router;
    stack_.clear();
    if (!router_) return;
    for (const router::Page& page : router_->pages()) stack_ << page.state.location();
    routerConnection_ = connect(router_, &router::Router::changed, this, &NavigationPulse::followRouter);
}

void NavigationPulse::followRouter() {
    QStringList now;
    for (const router::Page& page : router_->pages()) now << page.state.location();
    const QStringList before = std::exchange(stack_, now);
    auto topOf = [](const QStringList& stack) -> std::optional<QString> {
        if (stack.isEmpty()) return std::nullopt;
        return stack.last();
    };
    if (now.size() > before.size() && !now.isEmpty())
        didPush(now.last(), topOf(before));
    else if (now.size() < before.size() && !before.isEmpty())
        didPop(before.last(), topOf(now));
    else if (topOf(now) != topOf(before))
        didReplace(topOf(now), topOf(before));
}

NavigationPulse& navigationPulse() {
    static NavigationPulse* pulse = new NavigationPulse;
    return *pulse;
}

}  // namespace hm

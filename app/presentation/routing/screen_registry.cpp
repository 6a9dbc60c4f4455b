#include "presentation/routing/screen_registry.h"

#include <QHash>

#include "presentation/routing/deferred_screen.h"
#include "presentation/routing/not_available_screen.h"
#include "presentation/routing/route_not_found_screen.h"

namespace hm {
namespace {

QHash<QString, ScreenRegistry::Factory>& factories() {
    static QHash<QString, ScreenRegistry::Factory> table;
    return table;
}

int& placeholderScopes() {
    static int count = 0;
    return count;
}

QWidget* construct(const ScreenRequest& request) {
    if (placeholderScopes() > 0) return new NotAvailableScreen(request);
    const auto it = factories().constFind(request.screen);
    if (it != factories().constEnd()) return it.value()(request);
    return new NotAvailableScreen(request);
}

}  // namespace

void ScreenRegistry::add(const QString& screen, Factory factory) {
    factories().insert(screen, std::move(factory));
}

bool ScreenRegistry::has(const QString& screen) {
    return factories().contains(screen);
}

QWidget* ScreenRegistry::build(const ScreenRequest& request) {
    if (request.unit.isEmpty()) return construct(request);
    return new DeferredScreen(request.unit, DeferredScreen::compiledIn(),
                              [request]() { return construct(request); });
}

ScreenRegistry::PlaceholderScope::PlaceholderScope() {
    ++placeholderScopes();
}

ScreenRegistry::PlaceholderScope::~PlaceholderScope() {
    --placeholderScopes();
}

QWidget* ScreenRegistry::notFound(const router::RouterState& state) {
    return new RouteNotFoundScreen(state, false);
}

}  // namespace hm

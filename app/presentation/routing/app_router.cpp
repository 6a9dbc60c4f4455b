#include "presentation/routing/app_router.h"

#include "core/auth/auth_notifier_listenable.h"
#include "core/auth/auth_session.h"
#include "presentation/routing/app_routes.h"
#include "presentation/shared/navigation/navigation_pulse.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

AppRouter::AppRouter(AuthSession& session, router::ShellBuilder shell, QObject* parent)
    : QObject(parent)
    , session_(session)
    , redirect_(std::make_shared<AppRedirect>(session))
    , listenable_(new AuthNotifierListenable(session, this)) {
    router::Router::Config config;
    config.routes = buildAppRoutes(session, std::move(shell));
    const std::shared_ptr<AppRedirect> redirect = redirect_;
    config.redirect = [redirect](const router::RouterState& state) { return (*redirect)(state); };
    config.redirectLimit = 5;
    config.initialLocation = QStringLiteral("/");
    router_ = std::make_unique<router::Router>(std::move(config), this);
    connect(listenable_, &AuthNotifierListenable::notified, router_.get(), &router::Router::refresh);
    navigationPulse().watch(router_.get());
}

AppRouter::~AppRouter() = default;

void AppRouter::registerWithShell() {
    router::Router* target = router_.get();
    ShellRouter shell;
    shell.go = [target](const QString& location) { target->go(location); };
    shell.push = [target](const QString& location) { target->push(location); };
    shell.replace = [target](const QString& location) { target->replace(location); };
    shell.currentPath = [target]() -> std::optional<QString> { return target->top().state.matchedLocation; };
    shell.canPop = [target] { return target->canPop(); };
    shell.pop = [target] { target->pop(); };
    shell.pushThen = [target](const QString& location, std::function<void()> onClosed) {
        pushAndWatch(target, location, {}, std::move(onClosed));
    };
    shell.pushWithExtraThen = [target](const QString& location, std::any extra,
                                       std::function<void()> onClosed) {
        pushAndWatch(target, location, std::move(extra), std::move(onClosed));
    };
    setShellRouter(std::move(shell));
}

void AppRouter::pushAndWatch(router::Router* target, const QString& location, std::any extra,
                             std::function<void()> onClosed) {
    const quint64 serial = target->push(location, std::move(extra));
    if (!onClosed) return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(target, &router::Router::pageClosed, target,
                                   [connection, serial, onClosed = std::move(onClosed)](quint64 closed) {
                                       if (closed != serial) return;
                                       QObject::disconnect(*connection);
                                       onClosed();
                                   });
}

}  // namespace hm

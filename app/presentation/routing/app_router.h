#pragma once

#include <QObject>
#include <memory>

#include "core/router/route.h"
#include "core/router/router.h"
#include "presentation/routing/app_redirect.h"

namespace hm {

class AuthNotifierListenable;
class AuthSession;

// The application's router: the route table, the global redirect, re-evaluation when the sign-in state moves
// (coalesced per turn of the event loop) and the shell's access to navigation.
class AppRouter : public QObject {
public:
    AppRouter(AuthSession& session, router::ShellBuilder shell, QObject* parent = nullptr);
    ~AppRouter() override;

    router::Router& router() { return *router_; }
    AuthSession& session() { return session_; }
    // Makes shell navigation (rail, field bar, dialogs) go through this router.
    void registerWithShell();

private:
    static void pushAndWatch(router::Router* target, const QString& location, std::any extra,
                             std::function<void()> onClosed);

    AuthSession& session_;
    std::shared_ptr<AppRedirect> redirect_;
    AuthNotifierListenable* listenable_;
    std::unique_ptr<router::Router> router_;
};

}  // namespace hm

#pragma once

#include <QPointer>
#include <QWidget>

#include "presentation/shared/shell/app_scaffold.h"

namespace hm {

class AppRouter;
class AuthSession;
class RouterView;

// The root of the application's views: the routed page (feature screens inside the application frame on the
// shell's own navigator), kept in step with the router's location for the rail and the field bar.
class RootView : public QWidget {
public:
    explicit RootView(AuthSession& session, QWidget* parent = nullptr);
    ~RootView() override;

    AppRouter& appRouter() { return *router_; }
    AppScaffold* scaffold() const { return scaffold_; }
    // Redraws the frame's labels, e.g. after the language changed.
    void syncShell();

private:
    AuthSession& session_;
    AppRouter* router_;
    RouterView* view_;
    QPointer<AppScaffold> scaffold_;
};

}  // namespace hm

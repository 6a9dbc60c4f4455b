#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/router/router_state.h"

class QWidget;

namespace hm::router {

using ScreenBuilder = std::function<QWidget*(const RouterState&)>;
// A shell receives the view that shows its child pages and places it where its frame wants it.
using ShellBuilder = std::function<QWidget*(const RouterState&, QWidget* navigator)>;
using RedirectFn = std::function<std::optional<QString>(const RouterState&)>;
using PageKeyFn = std::function<QString(const RouterState&)>;

// One row of the route table. Top-level paths start with "/"; a child's path is relative to its parent.
// A shell route has no path: its children are matched as if they stood at its level, and their pages are
// shown inside the shell's own view with a navigator stack of their own.
struct Route {
    QString path;
    QString name;
    ScreenBuilder builder;  // empty for a route that only groups children or redirects
    RedirectFn redirect;    // runs after the global redirect, for every matched route
    PageKeyFn pageKey;      // empty: the matched location is the page key
    std::vector<Route> routes;
    bool isShell = false;
    ShellBuilder shellBuilder;

    static Route shell(ShellBuilder builder, std::vector<Route> children) {
        Route route;
        route.isShell = true;
        route.shellBuilder = std::move(builder);
        route.routes = std::move(children);
        return route;
    }
};

}  // namespace hm::router

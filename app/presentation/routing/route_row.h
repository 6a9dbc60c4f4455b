#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "core/router/route.h"
#include "presentation/routing/route_arg.h"

namespace hm {

// One row of the route table as the table files write it, turned into a router::Route by route().
// Rows read: path, screen and arguments, then how it loads, its page key and its guard.
class RouteRow {
public:
    enum class Page { routerDefault, page, pageWithQuery, fullLocation };

    // A row that shows `screen` with `args`.
    static RouteRow screen(QString path, QString screen, QList<RouteArg> args = {});
    // A row that only sends the user on.
    static RouteRow redirectTo(QString path, QString target);

    RouteRow&& named(QString name) &&;
    RouteRow&& noName() &&;
    RouteRow&& deferred(QString unit) &&;
    RouteRow&& page() &&;
    RouteRow&& pageWithQuery() &&;
    RouteRow&& pageByFullLocation() &&;
    // The screen is rebuilt whenever this value of the navigation changes.
    RouteRow&& keyedBy(std::function<QString(const router::RouterState&)> key) &&;
    // Sends the user to `target` while the build's feature switch is off.
    RouteRow&& guard(QString feature, QString target) &&;
    RouteRow&& redirect(router::RedirectFn redirect) &&;
    RouteRow&& children(std::vector<RouteRow> children) &&;

    router::Route route(const QString& parentPath = {}) const;

    const QString& path() const { return path_; }
    const QString& screenName() const { return screen_; }
    const QString& unit() const { return unit_; }
    const std::vector<RouteRow>& childRows() const { return children_; }

private:
    QString path_;
    std::optional<QString> name_;
    bool hasName_ = true;
    QString screen_;
    QString unit_;
    QList<RouteArg> args_;
    Page page_ = Page::routerDefault;
    std::function<QString(const router::RouterState&)> key_;
    router::RedirectFn redirect_;
    std::vector<RouteRow> children_;
};

// Page key of routes that need a distinct page per parameter set: the matched location, optionally "?" and
// the query, then "|" and the route's own key (its pattern).
QString routePageKey(const router::RouterState& state, bool withQuery = false);

namespace key {
QString fullLocation(const router::RouterState& state);
std::function<QString(const router::RouterState&)> param(const QString& name);
// The parameter, "-" and the raw query value ("null" when absent).
std::function<QString(const router::RouterState&)> paramAndQuery(const QString& name, const QString& query);
}  // namespace key

}  // namespace hm

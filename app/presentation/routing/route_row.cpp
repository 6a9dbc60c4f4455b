#include "presentation/routing/route_row.h"

#include <QUrlQuery>

#include "core/config/features.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

RouteRow RouteRow::screen(QString path, QString screen, QList<RouteArg> args) {
    RouteRow row;
    row.path_ = std::move(path);
    row.screen_ = std::move(screen);
    row.args_ = std::move(args);
    return row;
}

RouteRow RouteRow::redirectTo(QString path, QString target) {
    RouteRow row;
    row.path_ = std::move(path);
    row.redirect_ = [target](const router::RouterState&) { return std::optional<QString>(target); };
    return row;
}

RouteRow&& RouteRow::named(QString name) && {
    name_ = std::move(name);
    return std::move(*this);
}
RouteRow&& RouteRow::noName() && {
    hasName_ = false;
    return std::move(*this);
}
RouteRow&& RouteRow::deferred(QString unit) && {
    unit_ = std::move(unit);
    return std::move(*this);
}
RouteRow&& RouteRow::page() && {
    page_ = Page::page;
    return std::move(*this);
}
RouteRow&& RouteRow::pageWithQuery() && {
    page_ = Page::pageWithQuery;
    return std::move(*this);
}
RouteRow&& RouteRow::pageByFullLocation() && {
    page_ = Page::fullLocation;
    return std::move(*this);
}
RouteRow&& RouteRow::keyedBy(std::function<QString(const router::RouterState&)> key) && {
    key_ = std::move(key);
    return std::move(*this);
}
RouteRow&& RouteRow::guard(QString feature, QString target) && {
    redirect_ = [feature, target](const router::RouterState&) -> std::optional<QString> {
        if (Features::enabled(feature)) return std::nullopt;
        return target;
    };
    return std::move(*this);
}
RouteRow&& RouteRow::redirect(router::RedirectFn redirect) && {
    redirect_ = std::move(redirect);
    return std::move(*this);
}
RouteRow&& RouteRow::children(std::vector<RouteRow> children) && {
    children_ = std::move(children);
    return std::move(*this);
}

router::Route RouteRow::route(const QString& parentPath) const {
    router::Route route;
    route.path = path_;
    const QString fullPath = parentPath.isEmpty() ? path_ : parentPath + QLatin1Char('/') + path_;
    if (hasName_) route.name = name_.value_or(fullPath);
    route.redirect = redirect_;
    if (!screen_.isEmpty()) {
        const QString screen = screen_;
        const QString unit = unit_;
        const QList<RouteArg> args = args_;
        route.builder = [screen, unit, args](const router::RouterState& state) {
            ScreenRequest request{screen, unit, state.location(), {}, {}};
            bool missing = false;
            for (const RouteArg& rule : args) {
                if (rule.acceptsExtra) {
                    if (rule.acceptsExtra(state.extra)) request.extra = state.extra;
                    continue;
                }
                request.args.insert(rule.name, rule.read(state, missing));
            }
            if (missing) return ScreenRegistry::notFound(state);
            return ScreenRegistry::build(request);
        };
    }
    const auto key = key_;
    switch (page_) {
        case Page::routerDefault:
            if (key)
                route.pageKey = [key](const router::RouterState& s) {
                    return s.matchedLocation + QLatin1Char('#') + key(s);
                };
            break;
        case Page::page:
        case Page::pageWithQuery: {
            const bool withQuery = page_ == Page::pageWithQuery;
            route.pageKey = [withQuery, key](const router::RouterState& s) {
                return routePageKey(s, withQuery) + (key ? QLatin1Char('#') + key(s) : QString());
            };
            break;
        }
        case Page::fullLocation:
            route.pageKey = key::fullLocation;
            break;
    }
    for (const RouteRow& child : children_) route.routes.push_back(child.route(fullPath));
    return route;
}

QString routePageKey(const router::RouterState& state, bool withQuery) {
    QString key = state.matchedLocation;
    if (withQuery && state.uri.hasQuery() && !state.uri.query().isEmpty()) {
        key += QLatin1Char('?') + state.uri.query(QUrl::FullyEncoded);
    }
    return key + QLatin1Char('|') + state.fullPath;
}

namespace key {

QString fullLocation(const router::RouterState& state) {
    return state.location();
}

std::function<QString(const router::RouterState&)> param(const QString& name) {
    return [name](const router::RouterState& state) { return state.pathParameters.value(name); };
}

std::function<QString(const router::RouterState&)> paramAndQuery(const QString& name, const QString& query) {
    return [name, query](const router::RouterState& state) {
        const QUrlQuery items(state.uri);
        const QString raw = items.hasQueryItem(query) ? items.queryItemValue(query, QUrl::FullyEncoded)
                                                      : QStringLiteral("null");
        return state.pathParameters.value(name) + QLatin1Char('-') + raw;
    };
}

}  // namespace key
}  // namespace hm

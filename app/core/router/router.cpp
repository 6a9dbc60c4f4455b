#include "core/router/router.h"

#include <QSet>

namespace hm::router {
namespace {

QString normalisedPath(const QUrl& uri) {
    QString path = uri.path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

RouterState stateFor(const QUrl& uri, const std::optional<RouteMatch>& match, const std::any& extra) {
    RouterState state;
    state.uri = uri;
    state.matchedLocation = normalisedPath(uri);
    state.extra = extra;
    if (match) {
        state.fullPath = match->fullPath;
        state.name = match->leaf()->name;
        state.pathParameters = match->parameters;
    }
    return state;
}

// The location as a path for a nested parent: the leading segments the parent's pattern covers.
QString parentLocation(const QString& matchedLocation, const QString& parentPattern) {
    const int depth = static_cast<int>(parentPattern.split(QLatin1Char('/'), Qt::SkipEmptyParts).size());
    const QStringList segments = matchedLocation.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return QLatin1Char('/') + segments.mid(0, depth).join(QLatin1Char('/'));
}

}  // namespace

Router::Router(Config config, QObject* parent) : QObject(parent), config_(std::move(config)) {
    for (Page& page : pagesFor(resolve(config_.initialLocation), true)) {
        page.serial = ++nextSerial_;
        pages_.push_back(std::move(page));
    }
}

Router::Resolution Router::resolve(const QString& location, std::any extra) const {
    QSet<QString> seen;
    QString current = location;
    for (int hops = 0;; ++hops) {
        const QUrl uri(current);
        seen.insert(current);
        std::optional<RouteMatch> match = matchRoutes(config_.routes, normalisedPath(uri));
        RouterState state = stateFor(uri, match, extra);

        std::optional<QString> next;
        if (config_.redirect) next = config_.redirect(state);
        if (!next && match) {
            for (const Route* route : match->chain) {
                if (route->redirect && (next = route->redirect(state))) break;
            }
        }
        if (!next || *next == current) {
            if (!match || !match->leaf()->builder) {
                state.error = QStringLiteral("no routes for location: %1").arg(current);
                return {state, std::nullopt};
            }
            return {state, match};
        }
        if (seen.contains(*next)) {
            state.error = QStringLiteral("redirect loop detected: %1 -> %2").arg(current, *next);
            return {state, std::nullopt};
        }
        if (hops + 1 > config_.redirectLimit) {
            state.error = QStringLiteral("too many redirects: more than %1").arg(config_.redirectLimit);
            return {state, std::nullopt};
        }
        current = *next;
    }
}

std::vector<Page> Router::pagesFor(const Resolution& resolution, bool withParents) const {
    if (!resolution.match)
        return {Page{resolution.state, nullptr, nullptr, QStringLiteral("route-not-found")}};
    const RouteMatch& match = *resolution.match;
    std::vector<Page> pages;
    QString pattern;
    for (const Route* route : match.chain) {
        if (route->isShell) continue;
        pattern =
            route->path.startsWith(QLatin1Char('/')) ? route->path : pattern + QLatin1Char('/') + route->path;
        const bool isLeaf = route == match.leaf();
        if (!route->builder || (!isLeaf && !withParents)) continue;
        RouterState state = resolution.state;
        if (!isLeaf) {
            state.uri = QUrl(parentLocation(resolution.state.matchedLocation, pattern));
            state.matchedLocation = state.uri.path();
            state.extra.reset();
            state.name = route->name;
        }
        Page page{state, route, match.shell(), QString()};
        page.key = route->pageKey ? route->pageKey(state) : state.matchedLocation;
        pages.push_back(std::move(page));
    }
    return pages;
}

void Router::setPages(std::vector<Page> pages) {
    QSet<quint64> kept;
    for (Page& page : pages) {
        if (page.serial == 0) page.serial = ++nextSerial_;
        kept.insert(page.serial);
    }
    QList<quint64> closed;
    for (const Page& page : pages_)
        if (!kept.contains(page.serial)) closed << page.serial;
    pages_ = std::move(pages);
    emit changed();
    for (quint64 serial : closed) emit pageClosed(serial);
}

void Router::go(const QString& location, std::any extra) {
    setPages(pagesFor(resolve(location, std::move(extra)), true));
}

quint64 Router::push(const QString& location, std::any extra) {
    std::vector<Page> pages = pages_;
    for (Page& page : pagesFor(resolve(location, std::move(extra)), false)) pages.push_back(std::move(page));
    setPages(std::move(pages));
    return pages_.back().serial;
}

void Router::replace(const QString& location, std::any extra) {
    std::vector<Page> pages = pages_;
    pages.pop_back();
    for (Page& page : pagesFor(resolve(location, std::move(extra)), false)) pages.push_back(std::move(page));
    setPages(std::move(pages));
}

void Router::pop() {
    if (!canPop()) return;
    std::vector<Page> pages = pages_;
    pages.pop_back();
    setPages(std::move(pages));
}

void Router::refresh() {
    const RouterState& current = top().state;
    const Resolution resolution = resolve(current.location(), current.extra);
    if (resolution.state.location() == current.location() &&
        resolution.match.has_value() == !top().isError()) {
        return;
    }
    setPages(pagesFor(resolution, true));
}

QString Router::location() const {
    return top().state.location();
}

}  // namespace hm::router

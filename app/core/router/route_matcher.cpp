#include "core/router/route_matcher.h"

#include <QUrl>

namespace hm::router {
namespace {

QStringList segmentsOf(const QString& path) { return path.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

QString joinPattern(const QString& parent, const QString& child) {
    if (child.startsWith(QLatin1Char('/')) || parent.isEmpty()) return child;
    return parent.endsWith(QLatin1Char('/')) ? parent + child : parent + QLatin1Char('/') + child;
}

bool matchLevel(const std::vector<Route>& routes, const QStringList& segments, int index, const QString& pattern,
                RouteMatch& match) {
    for (const Route& route : routes) {
        const size_t chainSize = match.chain.size();
        const QMap<QString, QString> savedParameters = match.parameters;
        match.chain.push_back(&route);

        if (route.isShell) {
            if (matchLevel(route.routes, segments, index, pattern, match)) return true;
        } else {
            const QStringList parts = segmentsOf(route.path);
            bool fits = index + parts.size() <= segments.size();
            for (int i = 0; fits && i < parts.size(); ++i) {
                const QString& part = parts[i];
                const QString& segment = segments[index + i];
                if (part.startsWith(QLatin1Char(':'))) {
                    const QString value = QUrl::fromPercentEncoding(segment.toUtf8());
                    fits = !value.isEmpty();
                    match.parameters.insert(part.mid(1), value);
                } else {
                    fits = part == segment;
                }
            }
            if (fits) {
                const int next = index + static_cast<int>(parts.size());
                const QString routePattern = joinPattern(pattern, route.path);
                if (next == segments.size() && (route.builder || route.redirect)) {
                    match.fullPath = routePattern.isEmpty() ? QStringLiteral("/") : routePattern;
                    return true;
                }
                if (matchLevel(route.routes, segments, next, routePattern, match)) return true;
            }
        }
        match.chain.resize(chainSize);
        match.parameters = savedParameters;
    }
    return false;
}

}  // namespace

const Route* RouteMatch::shell() const {
    for (const Route* route : chain) {
        if (route->isShell) return route;
    }
    return nullptr;
}

std::optional<RouteMatch> matchRoutes(const std::vector<Route>& routes, const QString& path) {
    RouteMatch match;
    if (!matchLevel(routes, segmentsOf(path), 0, QString(), match)) return std::nullopt;
    return match;
}

}  // namespace hm::router

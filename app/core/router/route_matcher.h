#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "core/router/route.h"

namespace hm::router {

// The routes a path matched, outermost first, with the captured parameters.
struct RouteMatch {
    std::vector<const Route*> chain;
    QMap<QString, QString> parameters;
    QString fullPath;

    const Route* leaf() const { return chain.empty() ? nullptr : chain.back(); }
    const Route* shell() const;  // the shell route the leaf stands in, if any
};

// Matches a path against the route tree: segment by segment, ":name" captures one non-empty segment
// (percent-decoded). The first route in table order that matches wins.
std::optional<RouteMatch> matchRoutes(const std::vector<Route>& routes, const QString& path);

}  // namespace hm::router

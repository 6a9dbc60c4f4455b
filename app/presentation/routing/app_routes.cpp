#include "presentation/routing/app_routes.h"

#include "core/config/features.h"
#include "presentation/routing/route_tables.h"

namespace hm {

std::vector<router::Route> buildAppRoutes(AuthSession& session, router::ShellBuilder shell) {
    std::vector<router::Route> top;
    for (const RouteRow& row : routes::outsideShell()) top.push_back(row.route());
    if (Features::enabled(QStringLiteral("integrations_v1"))) top.push_back(routes::mscalCallback().route());
    top.push_back(routes::invite().route());

    std::vector<router::Route> children;
    const auto append = [&children](const std::vector<RouteRow>& rows) {
        for (const RouteRow& row : rows) children.push_back(row.route());
    };
    append(routes::shellFieldAndService());
    append(routes::shellWork());
    append(routes::shellMoneyAndImports());
    append(routes::shellSettings());
    append(routes::shellIntegrations());
    append(routes::shellCompanySettings(session));
    top.push_back(router::Route::shell(std::move(shell), std::move(children)));
    return top;
}

}  // namespace hm

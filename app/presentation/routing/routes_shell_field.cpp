#include "presentation/routing/route_tables.h"

namespace hm::routes {

std::vector<RouteRow> shellFieldAndService() {
    using R = RouteRow;
    using namespace arg;
    const QString today = QStringLiteral("/today");
    std::vector<RouteRow> rows;
    rows.push_back(R::screen("/today", "TodayScreen"));
    rows.push_back(R::screen("/daily-log", "DailyLogTodayScreen"));
    rows.push_back(R::screen("/safety", "SafetyScreen", {query("tab"), flag("new", "talk")})
                       .keyedBy(key::fullLocation)
                       .deferred("d_safety_screen")
                       .guard("safety", today)
                       .children({
                           R::screen("talks/:id", "ToolboxTalkScreen", {path("id")})
                               .noName()
                               .keyedBy(key::param("id"))
                               .deferred("d_toolbox_talk_screen"),
                           R::screen("incidents/:id", "IncidentScreen", {path("id")})
                               .noName()
                               .keyedBy(key::param("id"))
                               .deferred("d_incident_screen"),
                       }));
    rows.push_back(R::screen("/catalog", "CatalogScreen")
                       .deferred("d_catalog_screen")
                       .guard("catalog", today)
                       .children({R::screen("measure", "TakeoffsScreen")
                                      .noName()
                                      .deferred("d_takeoff_screen")
                                      .children({R::screen(":id", "TakeoffScreen", {path("id")})
                                                     .noName()
                                                     .keyedBy(key::param("id"))
                                                     .deferred("d_takeoff_screen")})}));
    rows.push_back(R::screen("/service-plans", "ServicePlansScreen")
                       .deferred("d_service_plans_screen")
                       .guard("service_plans", today));
    rows.push_back(R::screen("/service/sites/:key", "SiteScreen", {path("key")})
                       .noName()
                       .keyedBy(key::param("key"))
                       .deferred("d_site_screen")
                       .guard("service_plans", today));
    rows.push_back(R::screen("/service-calls", "ServiceCallsScreen", {flag("new", "1")})
                       .deferred("d_service_calls_screen")
                       .guard("service", today)
                       .children({
                           R::screen("dispatch", "DispatchScreen").noName(),
                           R::screen(":id", "ServiceCallScreen", {path("id")})
                               .noName()
                               .keyedBy(key::param("id"))
                               .deferred("d_service_call_screen"),
                       }));
    rows.push_back(
        R::screen("/price-book", "PriceBookScreen").deferred("d_price_book_screen").guard("options", today));
    rows.push_back(R::screen("/proposals", "ProposalScreen",
                             {query("call"), query("job"), query("client"), query("phone")})
                       .noName()
                       .deferred("d_proposal_screen")
                       .guard("options", today)
                       .children({R::screen(":id", "ProposalScreen", {path("id"), query("phone")})
                                      .noName()
                                      .keyedBy(key::param("id"))
                                      .deferred("d_proposal_screen")}));
    rows.push_back(
        R::screen("/pools", "PoolsScreen")
            .guard("pools", today)
            .children({R::screen(":id", "PoolScreen", {path("id")})
                           .noName()
                           .keyedBy(key::param("id"))
                           .deferred("d_pool_screen")
                           .children({R::screen("visit", "PoolVisitScreen", {path("id"), dateOrToday("date")})
                                          .noName()
                                          .keyedBy(key::paramAndQuery("id", "date"))
                                          .deferred("d_pool_visit_screen")})}));
    rows.push_back(
        R::screen("/landscape", "LandscapeScreen")
            .guard("landscape", today)
            .children({
                R::screen("visits/:visitId", "LandscapeVisitScreen", {path("visitId")})
                    .noName()
                    .keyedBy(key::param("visitId"))
                    .deferred("d_landscape_visit_screen"),
                R::screen(":id", "LandscapePropertyScreen", {path("id")})
                    .noName()
                    .keyedBy(key::param("id"))
                    .deferred("d_landscape_property_screen")
                    .children({R::screen("visit", "LandscapeVisitScreen", {path("id"), dateOrToday("date")})
                                   .noName()
                                   .keyedBy(key::paramAndQuery("id", "date"))
                                   .deferred("d_landscape_visit_screen")}),
            }));
    rows.push_back(R::screen("/messages", "ConversationsScreen"));
    return rows;
}

}  // namespace hm::routes

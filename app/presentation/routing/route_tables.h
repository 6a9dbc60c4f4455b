#pragma once

#include <vector>

#include "presentation/routing/route_row.h"

namespace hm {

class AuthSession;

// The rows of the route table, split by area; the order inside each list and the order of the lists in
// buildAppRoutes() decide which row wins, so it matters.
namespace routes {

std::vector<RouteRow> outsideShell();  // "/" through "/gcal-callback"
RouteRow mscalCallback();
RouteRow invite();
std::vector<RouteRow> shellFieldAndService();  // "/today" through "/messages"
std::vector<RouteRow> shellWork();             // "/settings" through "/projects/edit/:id"
std::vector<RouteRow>
shellMoneyAndImports();                     // "/projects/job-map" through "/quickbooks/financial-dashboard"
std::vector<RouteRow> shellSettings();      // "/settings/calendar" through "/settings/google-calendar"
std::vector<RouteRow> shellIntegrations();  // rows that exist only under feature switches
std::vector<RouteRow> shellCompanySettings(AuthSession& session);  // the remaining fixed rows

}  // namespace routes
}  // namespace hm

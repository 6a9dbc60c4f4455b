#pragma once

namespace hm::demo {

class DemoRoutes;

// The endpoints beyond the plain collections, one file per area under areas/, each beside its seed object
// <seed>/areas/<area>.json. A new area adds its file and one line to DemoServer::addRoutes().
void addAccountArea(DemoRoutes& routes);
void addTodayArea(DemoRoutes& routes);
void addClientsArea(DemoRoutes& routes);
void addCompanySettingsArea(DemoRoutes& routes);
void addTrashArea(DemoRoutes& routes);
void addSuppliersArea(DemoRoutes& routes);
void addJobPurchasingArea(DemoRoutes& routes);
void addBillingArea(DemoRoutes& routes);
void addMessagesArea(DemoRoutes& routes);
void addProjectsBoardArea(DemoRoutes& routes);
void addEstimatesArea(DemoRoutes& routes);
void addDocumentsArea(DemoRoutes& routes);
void addCalendarArea(DemoRoutes& routes);
void addActivityVisitArea(DemoRoutes& routes);
void addTimeClockArea(DemoRoutes& routes);
void addCrewTimeArea(DemoRoutes& routes);
void addLocationArea(DemoRoutes& routes);
void addPlanningArea(DemoRoutes& routes);
void addPaymentsArea(DemoRoutes& routes);
void addQuotesArea(DemoRoutes& routes);
void addProjectDetailArea(DemoRoutes& routes);
void addProjectMoneyArea(DemoRoutes& routes);
void addCompanyArea(DemoRoutes& routes);

}  // namespace hm::demo

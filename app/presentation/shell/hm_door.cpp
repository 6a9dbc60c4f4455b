#include "presentation/shell/hm_door.h"

#include "core/config/features.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/routing/location_rules.h"

namespace hm {
namespace {

using L = AppLocalizations;

HmPage page(const char* route, HmLabel label, const char* permission = "") {
    return {QString::fromLatin1(route), std::move(label), QString::fromLatin1(permission)};
}

bool on(const char* feature) {
    return Features::enabled(QString::fromLatin1(feature));
}

QList<HmDoor> buildDoors() {
    QList<HmDoor> doors;
    doors.append({"today",
                  [](const L& l) { return l.hmToday(); },
                  Glyph::sun,
                  {page("/today", [](const L& l) { return l.hmToday(); }),
                   page(
                       "/messages", [](const L& l) { return l.hmMessages(); }, "messages.view"),
                   page("/notifications", [](const L& l) { return l.hmNotifications(); })},
                  {"/chat", "/daily-log"}});
    doors.append({"jobs",
                  [](const L& l) { return l.hmJobs(); },
                  Glyph::jobs,
                  {page(
                       "/projects", [](const L& l) { return l.hmJobList(); }, "projects.view"),
                   page(
                       "/projects/kanban", [](const L& l) { return l.hmJobBoard(); }, "projects.view"),
                   page(
                       "/projects/job-map", [](const L& l) { return l.hmJobMap(); }, "projects.view")},
                  {"/projects/create", "/projects/edit", "/project-estimates/detail"}});

    QList<HmPage> schedule;
    if (on("schedule"))
        schedule.append(page(
            "/job-schedule", [](const L& l) { return l.scLookahead(); }, "projects.view"));
    schedule.append(page(
        "/calendar", [](const L& l) { return l.hmCalendar(); }, "calendar.view"));
    if (!on("crew_v2"))
        schedule.append(page(
            "/calendar/schedule", [](const L& l) { return l.hmCrewWeek(); }, "calendar.view"));
    schedule.append(page(
        "/daily-routes", [](const L& l) { return l.hmRoutes(); }, "calendar.view"));
    if (on("service"))
        schedule.append(page(
            "/service-calls", [](const L& l) { return l.svcTitle(); }, "calendar.view"));
    if (on("service") && on("service_plans")) {
        schedule.append(page(
            "/service-plans", [](const L& l) { return l.spTitle(); }, "calendar.view"));
    }
    if (on("pools"))
        schedule.append(page(
            "/pools", [](const L& l) { return l.plTitle(); }, "calendar.view"));
    if (on("landscape"))
        schedule.append(page(
            "/landscape", [](const L& l) { return l.lsTitle(); }, "calendar.view"));
    schedule.append(page("/tasks", [](const L& l) { return l.hmTasks(); }));
    schedule.append(page("/reminders", [](const L& l) { return l.hmReminders(); }));
    doors.append({"schedule",
                  [](const L& l) { return l.hmSchedule(); },
                  Glyph::calendarMonth,
                  schedule,
                  {"/calendar/activity/edit", "/route-planner", "/calendar/workload", "/service/sites"}});

    QList<HmPage> sales{page(
        "/quotes", [](const L& l) { return l.hmEstimates(); }, "crm.view_quotes")};
    if (on("catalog")) {
        sales.append(page(
            "/catalog/measure", [](const L& l) { return l.catMeasure(); }, "crm.view_quotes"));
        sales.append(page(
            "/catalog", [](const L& l) { return l.catTitle(); }, "crm.view_quotes"));
    }
    if (on("options"))
        sales.append(page(
            "/price-book", [](const L& l) { return l.pbTitle(); }, "calendar.view"));
    sales.append(page(
        "/orders", [](const L& l) { return l.hmOrders(); }, "orders.view"));
    sales.append(page("/client-reviews", [](const L& l) { return l.hmReviews(); }));
    doors.append(
        {"sales",
         [](const L& l) { return l.hmSales(); },
         Glyph::requestQuote,
         sales,
         {"/quotes/create", "/quotes/edit", "/projects/quote-versions", "/contracts/detail", "/proposals"}});

    doors.append(
        {"money",
         [](const L& l) { return l.hmMoney(); },
         Glyph::attachMoney,
         {page(
              "/invoices", [](const L& l) { return l.hmInvoices(); }, "invoices.view"),
          page(
              "/payments", [](const L& l) { return l.hmPayments(); }, "payments.view"),
          page("/procurement/purchase-orders", [](const L& l) { return l.hmPurchaseOrders(); }),
          page("/procurement/vendor-bills", [](const L& l) { return l.hmBills(); }),
          page("/procurement/requisitions", [](const L& l) { return l.hmRequisitions(); }),
          page(
              "/financial", [](const L& l) { return l.hmExpenses(); }, "financial.view_dashboard"),
          page(
              "/financial/bank-statement", [](const L& l) { return l.hmBank(); },
              "financial.view_bank_statement"),
          page(
              "/accounting", [](const L& l) { return l.hmAccounting(); }, "accounting.view"),
          page(
              "/commissions", [](const L& l) { return l.hmCommissions(); }, "invoices.view"),
          page(
              "/quickbooks", [](const L&) { return QStringLiteral("QuickBooks"); }, "reports.quickbooks")},
         {"/invoices/create", "/invoices/edit", "/payment", "/payments/detail", "/quick-payment",
          "/payments/charge", "/payment-plan", "/procurement/vendor-bills/new",
          "/procurement/requisitions/new", "/financial/create", "/financial/edit", "/financial/bank-accounts",
          "/financial/bank-reconciliation", "/quickbooks"}});

    QList<HmPage> crew{page("/time-clock", [](const L& l) { return l.hmClock(); })};
    if (on("time_v2")) {
        crew.append(page(
            "/crew-clock", [](const L& l) { return l.tcCrewClock(); }, "team.view"));
        crew.append(page(
            "/timesheets", [](const L& l) { return l.tcTimesheets(); }, "team.view"));
        crew.append(page("/time-off", [](const L& l) { return l.tcTimeOff(); }));
    }
    crew.append(page("/time-clock-admin", [](const L& l) { return l.hmTimesheets(); }));
    crew.append(page("/time-clock-reports", [](const L& l) { return l.hmTimeReports(); }));
    crew.append(page(
        "/company/team", [](const L& l) { return l.hmCrew(); }, "team.view"));
    crew.append(page(
        "/team-map", [](const L& l) { return l.hmCrewMap(); }, "team.view"));
    crew.append(page(
        "/payroll", [](const L& l) { return l.hmPayroll(); }, "payroll.view"));
    if (on("safety"))
        crew.append(page(
            "/safety", [](const L& l) { return l.sfTitle(); }, "projects.view"));
    doors.append({"crew",
                  [](const L& l) { return l.hmCrewAndTime(); },
                  Glyph::groups,
                  crew,
                  {"/time-clock-review", "/company/team/member-form", "/company/team/members-schedule",
                   "/company/team/roles"}});

    doors.append({"directory",
                  [](const L& l) { return l.hmDirectory(); },
                  Glyph::contacts,
                  {page(
                       "/clients", [](const L& l) { return l.hmClients(); }, "crm.view_clients"),
                   page(
                       "/accounts", [](const L& l) { return l.hmAccounts(); }, "crm.view_clients"),
                   page(
                       "/suppliers", [](const L& l) { return l.hmVendors(); }, "suppliers.view")},
                  {"/clients/create", "/clients/edit", "/clients/files", "/accounts/create", "/accounts/edit",
                   "/suppliers/form"}});
    doors.append({"reports",
                  [](const L& l) { return l.hmReports(); },
                  Glyph::barChart,
                  {page(
                       "/analytics", [](const L& l) { return l.hmReports(); }, "reports.view"),
                   page(
                       "/financial-metrics", [](const L& l) { return l.hmFinancials(); }, "reports.view")},
                  {}});
    return doors;
}

}  // namespace

const QList<HmDoor>& hmDoors() {
    static const QList<HmDoor> doors = buildDoors();
    return doors;
}

const HmDoor& hmSettingsDoor() {
    static const HmDoor door = [] {
        HmDoor settings{"settings",
                        [](const L& l) { return l.hmSettings(); },
                        Glyph::settings,
                        {page("/settings", [](const L& l) { return l.hmSettings(); })},
                        {}};
        if (on("importer"))
            settings.pages.append(page(
                "/csv-import", [](const L& l) { return l.importData(); }, "imports.csv"));
        return settings;
    }();
    return door;
}

HmLocation hmLocate(const QString& path) {
    HmLocation best;
    qsizetype bestLength = -1;
    for (const HmDoor& door : hmDoors()) {
        for (const HmPage& page : door.pages) {
            if (LocationRules::underPrefix(path, page.route) && page.route.size() > bestLength) {
                best = {&door, &page};
                bestLength = page.route.size();
            }
        }
        for (const QString& extra : door.extraRoutes) {
            if (LocationRules::underPrefix(path, extra) && extra.size() > bestLength) {
                best = {&door, nullptr};
                bestLength = extra.size();
            }
        }
    }
    if (!best.door) return {&hmSettingsDoor(), nullptr};
    return best;
}

}  // namespace hm

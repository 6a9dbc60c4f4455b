#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <memory>

#include "core/auth/auth_callback_gate.h"
#include "core/auth/auth_session.h"
#include "core/config/features.h"
#include "data/models/procurement/vendor_bill_prefill.h"
#include "data/models/scheduling/facility.h"
#include "l10n/app_localizations.h"
#include "presentation/features/client_form/client_form_screens.h"
#include "presentation/routing/app_router.h"
#include "presentation/routing/charge_request_rule.h"
#include "presentation/routing/deferred_screen.h"
#include "presentation/routing/in_app_values.h"
#include "presentation/routing/not_available_screen.h"
#include "presentation/routing/pending_screens.h"
#include "presentation/routing/route_not_found_screen.h"
#include "presentation/routing/route_tables.h"
#include "presentation/routing/screen_registry.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

struct FeatureList {
    explicit FeatureList(const QString& list) : list_(list) { Features::setListForTesting(&list_); }
    ~FeatureList() { Features::setListForTesting(nullptr); }
    QString list_;
};

struct RouteTable : ::testing::Test {
    explicit RouteTable(const QString& features = QStringLiteral("all")) : features_(features) {
        // Screens are built with the catalogue's texts; other tests may have left no language installed.
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        AuthState auth;
        auth.status = AuthStatus::authenticated;
        auth.user = SessionUser{QStringLiteral("ana@example.com"), true, false};
        session.setAuth(auth);
        PermissionState permissions;
        permissions.locationPermissionAsked = true;
        session.setPermissions(permissions);
        app = std::make_unique<AppRouter>(
            session, [](const router::RouterState&, QWidget* navigator) { return navigator; });
    }

    router::Router::Resolution resolve(const QString& location, std::any extra = {}) {
        return app->router().resolve(location, std::move(extra));
    }
    QString landsOn(const QString& location, std::any extra = {}) {
        const auto resolution = resolve(location, std::move(extra));
        return resolution.match ? resolution.state.location() : QStringLiteral("not-found");
    }
    // The request the matched screen was built with (every screen not built yet shows the shared page).
    ScreenRequest requestFor(const QString& location, std::any extra = {}) {
        const auto resolution = resolve(location, std::move(extra));
        EXPECT_TRUE(resolution.match.has_value()) << location.toStdString();
        if (!resolution.match) return {};
        std::unique_ptr<QWidget> view(resolution.match->leaf()->builder(resolution.state));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        auto* screen = qobject_cast<NotAvailableScreen*>(view.get());
        if (!screen) screen = view->findChild<NotAvailableScreen*>();
        EXPECT_NE(screen, nullptr) << location.toStdString();
        return screen ? screen->request() : ScreenRequest{};
    }
    QString pageKey(const QString& location, std::any extra = {}) {
        app->router().go(location, std::move(extra));
        return app->router().top().key;
    }

    FeatureList features_;
    AuthSession session;
    std::unique_ptr<AppRouter> app;
};

TEST_F(RouteTable, RowsMatchInTableOrderWithTheirNames) {
    const struct {
        const char* location;
        const char* fullPath;
        const char* name;
    } cases[] = {
        {"/service-calls/dispatch", "/service-calls/dispatch", ""},
        {"/service-calls/12", "/service-calls/:id", ""},
        {"/landscape/visits/5", "/landscape/visits/:visitId", ""},
        {"/landscape/5", "/landscape/:id", ""},
        {"/company/team", "/company/team", "/company/team"},
        {"/company/edit", "/company/edit", "/company/edit"},
        {"/company/77", "/company/:id", "company-profile"},
        {"/support-tickets/create", "/support-tickets/create", "/support-tickets/create"},
        {"/support-tickets/8", "/support-tickets/:id", "/support-tickets/detail"},
        {"/clients/detail/5", "/clients/detail/:id", "/clients/detail"},
        {"/projects/detail/5", "/projects/detail/:id", "/projects/detail"},
        {"/procore-import", "/procore-import", ""},
        {"/procurement/requisitions/new/4", "/procurement/requisitions/new/:id",
         "/procurement/requisitions/new_edit"},
    };
    for (const auto& c : cases) {
        const auto resolution = resolve(c.location);
        ASSERT_TRUE(resolution.match) << c.location;
        EXPECT_EQ(resolution.state.fullPath, QString(c.fullPath)) << c.location;
        EXPECT_EQ(resolution.state.name, QString(c.name)) << c.location;
    }
}

TEST_F(RouteTable, RedirectOnlyRowsAndGuards) {
    const struct {
        const char* location;
        const char* lands;
    } cases[] = {
        {"/login", "/today"},  // to the sign-in page, which sends a signed-in user home
        {"/jobs", "/projects"},
        {"/requisitions", "/procurement/requisitions"},
        {"/dashboard", "/today"},
        {"/best-day-route?date=2024-01-01", "/route-planner"},
        {"/settings/activity-colors", "/settings/activity-types"},
        {"/gcal-callback?gcal_connected=1", "/settings/google-calendar"},
        {"/gcal-callback?gcal_connected=true", "/settings"},
        {"/mscal-callback?mscal_error=access%20denied",
         "/settings/microsoft-calendar?mscal_error=access+denied"},
        {"/calendar/schedule", "/job-schedule?mode=crew"},
        {"/settings/facilities/service-areas", "/settings/facilities"},
        {"/settings/admin-users", "/today"},
        {"/settings/admin-company/3", "/today"},
        {"/auth/callback?token=t&user_id=1&impersonate=1", "/today"},
        {"/no/such/place", "not-found"},
        {"/contracts/detail", "/contracts/detail"},
    };
    for (const auto& c : cases) EXPECT_EQ(landsOn(c.location), QString(c.lands)) << c.location;
    EXPECT_EQ(landsOn("/settings/facilities/service-areas", Facility{}),
              "/settings/facilities/service-areas");
}

TEST_F(RouteTable, BackOfficeRowsOpenForTheBackOfficeRole) {
    AuthState auth = session.auth();
    auth.user->isBackoffice = true;
    session.setAuth(auth);
    EXPECT_EQ(landsOn("/settings/admin-users"), "/settings/admin-users");
    EXPECT_EQ(landsOn("/settings/admin-company/3"), "/settings/admin-company/3");
}

TEST_F(RouteTable, CallbackShowsOnlyForAStateTheAppIsWaitingFor) {
    const QString state = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::signIn);
    const ScreenRequest request = requestFor("/auth/callback?state=" + state + "&token=stolen&user_id=9");
    EXPECT_EQ(request.screen, "OAuthCallbackScreen");
    EXPECT_EQ(request.text("state"), state);
    EXPECT_FALSE(request.args.contains("token"));
    EXPECT_FALSE(request.args.contains("user_id"));
    EXPECT_EQ(AuthCallbackGate::instance().take(state), AuthCallbackGate::Kind::signIn);
    EXPECT_EQ(AuthCallbackGate::instance().take(state), std::nullopt);  // once only
}

TEST_F(RouteTable, ArgumentsFromTheLocation) {
    ScreenRequest safety = requestFor("/safety?tab=talks&new=talk");
    EXPECT_EQ(safety.text("tab"), "talks");
    EXPECT_TRUE(safety.flag("new"));
    EXPECT_FALSE(requestFor("/safety?new=Talk").flag("new"));  // exact comparison, letter case included

    EXPECT_EQ(requestFor("/job-schedule?mode=labor").args.value("mode").toInt(), 3);
    EXPECT_EQ(requestFor("/job-schedule?mode=crew").args.value("mode").toInt(), 2);
    EXPECT_EQ(requestFor("/job-schedule?mode=CREW").args.value("mode").toInt(), 0);

    EXPECT_EQ(requestFor("/pools/7/visit").text("date"), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(requestFor("/pools/7/visit?date=2024-03-01").text("date"), "2024-03-01");

    const ScreenRequest member =
        requestFor("/company/team/member-form?memberId=4&memberPermissionsJson=%7B%22all%22%3A1%7D");
    EXPECT_EQ(member.text("companyId"), "");
    EXPECT_TRUE(member.args.value("companyId").isValid());
    EXPECT_EQ(member.text("memberId"), "4");
    EXPECT_FALSE(member.has("memberPermissionsJson"));  // rights never come from a link
    InAppValues granted{{{"memberPermissionsJson", "{}"}}};
    EXPECT_EQ(requestFor("/company/team/member-form", granted).text("memberPermissionsJson"), "{}");

    EXPECT_EQ(requestFor("/global-search-results").text("q"), "");
    EXPECT_FALSE(requestFor("/projects").has("clientId"));
}

TEST_F(RouteTable, TrashTabAndPlannerDay) {
    const struct {
        const char* location;
        QVariant tab;
    } tabs[] = {
        {"/settings/trash?tab=purchaseOrders", 7},
        {"/settings/trash?tab=purchaseorders", QVariant()},
        {"/settings/trash?tab=nothing", QVariant()},
        {"/settings/trash", QVariant()},
    };
    for (const auto& c : tabs) EXPECT_EQ(requestFor(c.location).args.value("tab"), c.tab) << c.location;

    EXPECT_EQ(requestFor("/route-planner?date=2024-05-06").args.value("date").toDate(), QDate(2024, 5, 6));
    EXPECT_EQ(requestFor("/route-planner?date=2024-05-06T08:00:00Z").args.value("date").toDate(),
              QDate(2024, 5, 6));
    EXPECT_FALSE(requestFor("/route-planner?date=soon").has("date"));
    EXPECT_FALSE(requestFor("/route-planner").has("date"));
}

TEST_F(RouteTable, TypedExtrasOfAnotherKindCountAsAbsent) {
    EXPECT_FALSE(requestFor("/procurement/vendor-bills/new", QStringLiteral("text")).extra.has_value());
    EXPECT_TRUE(requestFor("/procurement/vendor-bills/new", VendorBillPrefill{}).extra.has_value());

    const ScreenRequest noMap = requestFor("/quick-payment", QStringLiteral("q-1"));
    EXPECT_FALSE(noMap.has("quote_id"));
    const ScreenRequest map = requestFor("/quick-payment", QVariantMap{{"quote_id", "q-1"}});
    EXPECT_EQ(map.text("quote_id"), "q-1");
    EXPECT_FALSE(map.has("quote_label"));

    EXPECT_EQ(requestFor("/project-estimates/detail/3", QStringLiteral("p-9")).text("refreshProjectId"),
              "p-9");
    EXPECT_FALSE(requestFor("/project-estimates/detail/3", 42).has("refreshProjectId"));
}

TEST_F(RouteTable, ChargeTakesMoneyOnlyFromInsideTheApp) {
    const auto charge = [](const char* amount, const char* client, const char* project) {
        InAppValues values;
        if (amount) values.values.insert("amount", amount);
        if (client) values.values.insert("clientId", client);
        if (project) values.values.insert("projectId", project);
        return values;
    };
    const struct {
        InAppValues values;
        const char* lands;
    } cases[] = {
        {charge("0", "c", "p"), "/payments"},           {charge("-5", "c", "p"), "/payments"},
        {charge("abc", "c", "p"), "/payments"},         {charge("nan", "c", "p"), "/payments"},
        {charge("inf", "c", "p"), "/payments"},         {charge(nullptr, "c", "p"), "/payments"},
        {charge("10", "", "p"), "/payments"},           {charge("10", "c", nullptr), "/payments"},
        {charge("12.5", "c", "p"), "/payments/charge"},
    };
    for (const auto& c : cases) EXPECT_EQ(landsOn("/payments/charge", c.values), QString(c.lands));
    // A link carrying the amount in its query reaches no charge screen.
    EXPECT_EQ(landsOn("/payments/charge?amount=900&clientId=1&projectId=2"), "/payments");

    const ScreenRequest request = requestFor("/payments/charge", charge("12.5", "c", "p"));
    EXPECT_DOUBLE_EQ(request.args.value("amount").toDouble(), 12.5);
    EXPECT_EQ(request.text("clientId"), "c");
    EXPECT_FALSE(request.has("description"));
    EXPECT_NE(pageKey("/payments/charge?x=1", charge("1", "c", "p")),
              pageKey("/payments/charge?x=2", charge("1", "c", "p")));
}

TEST_F(RouteTable, PageKeysSeparateParameterSets) {
    EXPECT_NE(pageKey("/projects/detail/5?tab=files"), pageKey("/projects/detail/5?tab=notes"));
    EXPECT_EQ(pageKey("/clients/detail/5?from=list"), pageKey("/clients/detail/5?from=search"));
    EXPECT_EQ(pageKey("/clients/detail/5"), "/clients/detail/5|/clients/detail/:id");
    EXPECT_NE(pageKey("/invoices/edit/1"), pageKey("/invoices/edit/2"));
    EXPECT_NE(pageKey("/pools/7/visit?date=2024-01-01"), pageKey("/pools/7/visit?date=2024-01-02"));
}

TEST_F(RouteTable, EveryScreenIsRegisteredOrListedAsNotBuiltYet) {
    // The areas register with the shell; without a root view in this run they are registered here.
    registerClientFormScreens();
    QSet<QString> named;
    std::function<void(const std::vector<RouteRow>&)> walk = [&](const std::vector<RouteRow>& rows) {
        for (const RouteRow& row : rows) {
            if (!row.screenName().isEmpty()) named.insert(row.screenName());
            walk(row.childRows());
        }
    };
    walk(routes::outsideShell());
    walk({routes::invite()});
    walk(routes::shellFieldAndService());
    walk(routes::shellWork());
    walk(routes::shellMoneyAndImports());
    walk(routes::shellSettings());
    walk(routes::shellIntegrations());
    walk(routes::shellCompanySettings(session));
    const QStringList shellOwn{"SplashLoader", "TodayScreen"};  // registered by the root view
    for (const QString& screen : named) {
        EXPECT_TRUE(ScreenRegistry::has(screen) || screensNotBuiltYet().contains(screen) ||
                    shellOwn.contains(screen))
            << screen.toStdString();
    }
    for (const QString& screen : screensNotBuiltYet()) {
        EXPECT_TRUE(named.contains(screen)) << screen.toStdString() << " is not in the table";
        EXPECT_FALSE(ScreenRegistry::has(screen))
            << screen.toStdString() << " is built: take it off the list";
    }
    EXPECT_EQ(requestFor("/clients").screen, "ClientsListScreen");
}

struct RouteTableWithoutSwitches : RouteTable {
    RouteTableWithoutSwitches() : RouteTable(QStringLiteral("")) {}
};

TEST_F(RouteTableWithoutSwitches, SwitchedOffAreasGoElsewhere) {
    EXPECT_EQ(landsOn("/safety/talks/3"), "/today");  // the parent's guard covers the child
    EXPECT_EQ(landsOn("/job-schedule"), "/calendar");
    EXPECT_EQ(landsOn("/calendar/schedule"), "/calendar/schedule");
    EXPECT_EQ(landsOn("/mscal-callback"), "not-found");
    EXPECT_EQ(landsOn("/settings/xero"), "not-found");
}

TEST(DeferredScreen, LoadsOnceRetriesOnFailureAndIsInstantAfterwards) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    DeferredScreen::forgetForTesting();
    std::vector<DeferredScreen::Done> pending;
    const auto loader = [&pending](DeferredScreen::Done done) { pending.push_back(std::move(done)); };
    int built = 0;
    const auto builder = [&built] {
        ++built;
        return new QLabel("screen");
    };
    DeferredScreen first("d_unit", loader, builder);
    EXPECT_FALSE(first.ready());
    ASSERT_EQ(pending.size(), 1u);
    pending.back()(false);
    auto* retry = first.findChild<QPushButton*>("deferredRetry");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), "Error loading. Tap to retry");
    retry->click();
    ASSERT_EQ(pending.size(), 2u);
    pending.back()(true);
    EXPECT_TRUE(first.ready());
    EXPECT_EQ(built, 1);

    DeferredScreen second("d_unit", loader, builder);
    EXPECT_EQ(pending.size(), 2u);  // no second load
    EXPECT_EQ(built, 2);
    EXPECT_NE(second.screen(), nullptr);
}

}  // namespace
}  // namespace hm

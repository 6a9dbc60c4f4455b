#include <gtest/gtest.h>

#include "core/router/router.h"

namespace hm::router {
namespace {

QWidget* noScreen(const RouterState&) {
    return nullptr;
}

Route page(QString path, QString name = {}, std::vector<Route> children = {}) {
    Route route;
    route.path = std::move(path);
    route.name = std::move(name);
    route.builder = noScreen;
    route.routes = std::move(children);
    return route;
}

std::vector<Route> table() {
    Route legacy;
    legacy.path = "/old-clients";
    legacy.redirect = [](const RouterState&) { return std::optional<QString>("/clients"); };
    return {
        page("/", "root"),
        page("/today", "today"),
        page("/clients", "clients", {page("detail/:id", "clientDetail"), page("create", "clientCreate")}),
        Route::shell([](const RouterState&, QWidget* navigator) { return navigator; },
                     {page("/calendar", "calendar"), page("/quotes/:quoteId/lines/:lineId", "quoteLine")}),
        legacy,
    };
}

TEST(RouteMatcher, CapturesParametersAndNestedChains) {
    const auto routes = table();
    const auto detail = matchRoutes(routes, "/clients/detail/42");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->leaf()->name, "clientDetail");
    EXPECT_EQ(detail->parameters.value("id"), "42");
    EXPECT_EQ(detail->fullPath, "/clients/detail/:id");
    EXPECT_EQ(detail->chain.size(), 2u);

    const auto line = matchRoutes(routes, "/quotes/q%201/lines/7");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->parameters.value("quoteId"), "q 1");
    EXPECT_EQ(line->parameters.value("lineId"), "7");
    EXPECT_NE(line->shell(), nullptr);

    for (const char* missing :
         {"/clients/detail", "/clients/detail/1/extra", "/nowhere", "/quotes//lines/1"}) {
        EXPECT_FALSE(matchRoutes(routes, missing)) << missing;
    }
}

TEST(Router, GoBuildsParentPagesAndPushAddsOne) {
    Router router({table(), {}, 5, "/today"});
    EXPECT_EQ(router.location(), "/today");

    router.go("/clients/detail/9?tab=files");
    ASSERT_EQ(router.pages().size(), 2u);
    EXPECT_EQ(router.pages()[0].state.location(), "/clients");
    EXPECT_EQ(router.location(), "/clients/detail/9?tab=files");
    EXPECT_EQ(router.top().state.queryParameter("tab"), "files");

    router.push("/calendar", QString("extra"));
    EXPECT_EQ(router.pages().size(), 3u);
    ASSERT_NE(router.top().state.extraAs<QString>(), nullptr);
    EXPECT_EQ(*router.top().state.extraAs<QString>(), "extra");
    EXPECT_EQ(router.top().state.extraAs<int>(), nullptr) << "an extra of another type counts as absent";

    router.replace("/today");
    EXPECT_EQ(router.pages().size(), 3u);
    EXPECT_EQ(router.location(), "/today");
    router.pop();
    router.pop();
    EXPECT_EQ(router.location(), "/clients");
    router.pop();
    EXPECT_EQ(router.location(), "/clients") << "the last page is never popped";
}

TEST(Router, APushedPageAnnouncesWhenItLeavesTheStack) {
    Router router({table(), {}, 5, "/today"});
    QList<quint64> closed;
    QObject::connect(&router, &Router::pageClosed, [&](quint64 serial) { closed << serial; });

    const quint64 first = router.push("/calendar");
    const quint64 second = router.push("/calendar");
    EXPECT_NE(first, second) << "two pages of one location are told apart";
    router.pop();
    EXPECT_EQ(closed, QList<quint64>{second});

    const quint64 replaced = router.push("/clients");
    router.replace("/today");
    EXPECT_EQ(closed.last(), replaced);

    closed.clear();
    router.go("/clients/detail/1");
    EXPECT_TRUE(closed.contains(first)) << "a new location drops every page of the old stack";
    EXPECT_EQ(closed.size(), 3);
    router.refresh();
    EXPECT_EQ(closed.size(), 3) << "an unchanged location closes nothing";
}

TEST(Router, GlobalRedirectRunsBeforeRouteRedirects) {
    QStringList seen;
    Router router({table(),
                   [&](const RouterState& state) -> std::optional<QString> {
                       seen << state.matchedLocation;
                       if (state.matchedLocation == "/") return QString("/today");
                       return std::nullopt;
                   },
                   5, "/"});
    EXPECT_EQ(router.location(), "/today");
    router.go("/old-clients");
    EXPECT_EQ(router.location(), "/clients");
    EXPECT_EQ(seen.mid(seen.indexOf("/old-clients")), (QStringList{"/old-clients", "/clients"}));
}

TEST(Router, LoopsLimitsAndUnknownLocationsGiveTheErrorPage) {
    int hops = 0;
    Router looping({table(),
                    [&](const RouterState& state) -> std::optional<QString> {
                        if (state.matchedLocation == "/today") return QString("/clients");
                        if (state.matchedLocation == "/clients") return QString("/today");
                        return std::nullopt;
                    },
                    5, "/"});
    looping.go("/today");
    EXPECT_TRUE(looping.top().isError());
    EXPECT_TRUE(looping.top().state.error->contains("redirect loop detected"));

    Router chain({table(),
                  [&](const RouterState& state) -> std::optional<QString> {
                      if (state.matchedLocation.startsWith("/clients/detail/")) {
                          return QString("/clients/detail/%1").arg(++hops);
                      }
                      return std::nullopt;
                  },
                  5, "/"});
    chain.go("/clients/detail/0");
    EXPECT_TRUE(chain.top().isError());
    EXPECT_TRUE(chain.top().state.error->contains("too many redirects"));

    chain.go("/no/such/page");
    EXPECT_TRUE(chain.top().isError());
    EXPECT_EQ(chain.top().state.location(), "/no/such/page");
}

TEST(Router, RefreshFollowsAChangedRedirect) {
    bool signedIn = false;
    Router router({table(),
                   [&](const RouterState& state) -> std::optional<QString> {
                       if (!signedIn && state.matchedLocation.startsWith("/clients"))
                           return QString("/today");
                       return std::nullopt;
                   },
                   5, "/today"});
    int changes = 0;
    QObject::connect(&router, &Router::changed, [&] { ++changes; });
    router.refresh();
    EXPECT_EQ(changes, 0) << "nothing changed, nothing to rebuild";
    signedIn = true;
    router.go("/clients");
    signedIn = false;
    router.refresh();
    EXPECT_EQ(router.location(), "/today");
}

}  // namespace
}  // namespace hm::router

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

#include "core/router/router.h"
#include "presentation/shared/navigation/deferred_keep_alive.h"
#include "presentation/shared/navigation/navigation_pulse.h"
#include "presentation/shared/navigation/page_selection_area.h"
#include "support/qt_print.h"

namespace hm {
namespace {

TEST(NavigationPulse, EventsMoveTheTopRouteAndNotifyEveryTime) {
    NavigationPulse pulse;
    int notified = 0;
    QObject::connect(&pulse, &NavigationPulse::changed, [&] { ++notified; });
    pulse.didPush("/a", std::nullopt);
    pulse.didPush("/b", QString("/a"));
    EXPECT_EQ(pulse.currentRoute(), QString("/b"));
    // Removing a route that is not on top leaves the top alone.
    pulse.didRemove("/a", std::nullopt);
    EXPECT_EQ(pulse.currentRoute(), QString("/b"));
    pulse.didReplace(QString("/x"), QString("/a"));
    EXPECT_EQ(pulse.currentRoute(), QString("/b"));
    pulse.didReplace(QString("/c"), QString("/b"));
    EXPECT_EQ(pulse.currentRoute(), QString("/c"));
    pulse.didPop("/c", QString("/a"));
    EXPECT_EQ(pulse.currentRoute(), QString("/a"));
    pulse.didRemove("/a", QString("/root"));
    EXPECT_EQ(pulse.currentRoute(), QString("/root"));
    EXPECT_EQ(notified, 7);
}

TEST(NavigationPulse, FollowsTheRoutersPageStack) {
    auto screen = [](QString path) {
        router::Route route;
        route.path = path;
        route.builder = [](const router::RouterState&) { return new QWidget; };
        return route;
    };
    router::Router router({{screen("/a"), screen("/b"), screen("/c")}, {}, 5, "/a"});
    NavigationPulse pulse;
    pulse.watch(&router);
    router.push("/b");
    EXPECT_EQ(pulse.currentRoute(), QString("/b"));
    router.replace("/c");
    EXPECT_EQ(pulse.currentRoute(), QString("/c"));
    router.pop();
    EXPECT_EQ(pulse.currentRoute(), QString("/a"));
}

TEST(DeferredKeepAlive, OnlyAPageThatWasUpForAFrameIsKeptAlive) {
    QStackedWidget host;
    auto* quick = new QLabel("quick");
    host.addWidget(quick);
    auto* quickKeep = new DeferredKeepAliveClientMixin(quick);
    // Taken out again before the frame ended: the pending settle is dropped.
    quick->setParent(nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(quickKeep->wantKeepAlive());
    delete quick;

    auto* page = new QLabel("tasks");
    host.addWidget(page);
    QList<bool> reports;
    auto* keep = new DeferredKeepAliveClientMixin(page, [&](bool wanted) { reports << wanted; });
    EXPECT_FALSE(keep->wantKeepAlive());
    QApplication::processEvents();
    EXPECT_TRUE(keep->wantKeepAlive());
    // Moved to another host: dropped at once, asked again one frame after it is back.
    QStackedWidget other;
    page->setParent(&other);
    EXPECT_FALSE(keep->wantKeepAlive());
    QApplication::processEvents();
    EXPECT_TRUE(keep->wantKeepAlive());
    EXPECT_EQ(reports, (QList<bool>{true, false, true}));
    delete page;
}

TEST(PageSelectionArea, TheFlagSettlesOneFrameAfterTheRouterKnowsALocation) {
    router::Route route;
    route.path = "/clients";
    route.builder = [](const router::RouterState&) { return new QWidget; };
    router::Router router({{route}, {}, 5, "/clients"});
    EXPECT_TRUE(PageSelectionArea::routeIsSelectable(&router));
    EXPECT_FALSE(PageSelectionArea::routeIsSelectable(nullptr));

    auto* child = new QLabel("content");
    PageSelectionArea area(nullptr, child);
    EXPECT_FALSE(area.isSelectable());
    EXPECT_EQ(child->parentWidget(), &area);
    area.setRouter(&router);
    router.go("/clients");
    EXPECT_FALSE(area.isSelectable());
    QApplication::processEvents();
    EXPECT_TRUE(area.isSelectable());
}

}  // namespace
}  // namespace hm

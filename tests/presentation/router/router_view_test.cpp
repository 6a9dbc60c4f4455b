#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "presentation/router/router_view.h"

namespace hm {
namespace {

using router::Route;
using router::RouterState;

TEST(RouterView, BuildsScreensLazilyAndKeepsTheShell) {
    QStringList built;
    int shellsBuilt = 0;
    auto screen = [&](QString name) {
        Route route;
        route.path = name;
        route.builder = [&built, name](const RouterState& state) {
            built << name;
            return new QLabel(state.location());
        };
        return route;
    };
    Route clients = screen("/clients");
    clients.routes = {screen("detail/:id")};
    Route shell = Route::shell(
        [&](const RouterState&, QWidget* navigator) {
            ++shellsBuilt;
            auto* frame = new QWidget;
            auto* layout = new QVBoxLayout(frame);
            layout->addWidget(new QLabel("rail"));
            layout->addWidget(navigator);
            return frame;
        },
        {clients, screen("/today")});
    router::Router router({{screen("/login"), shell}, {}, 5, "/login"});
    RouterView view(router, [](const RouterState& state) { return new QLabel("missing " + state.location()); });

    router.go("/clients/detail/3");
    EXPECT_EQ(built, (QStringList{"/login", "detail/:id"})) << "the list below is built only when shown";
    EXPECT_EQ(qobject_cast<QLabel*>(view.currentScreen())->text(), "/clients/detail/3");

    router.pop();
    EXPECT_EQ(qobject_cast<QLabel*>(view.currentScreen())->text(), "/clients");
    router.go("/today");
    EXPECT_EQ(shellsBuilt, 1) << "moving inside the shell keeps it";

    router.go("/nowhere");
    EXPECT_EQ(qobject_cast<QLabel*>(view.currentScreen())->text(), "missing /nowhere");
}

}  // namespace
}  // namespace hm

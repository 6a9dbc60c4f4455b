#include "presentation/app/root_view.h"

#include <QVBoxLayout>

#include "core/auth/auth_session.h"
#include "l10n/app_localizations.h"
#include "presentation/app/shell_screens.h"
#include "presentation/router/router_view.h"
#include "presentation/routing/app_router.h"
#include "presentation/routing/route_not_found_screen.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shell/hm_field_bar.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/shell/hm_door.h"

namespace hm {
namespace {

RailDoor railDoor(const HmDoor& door, const AppLocalizations& l10n) {
    RailDoor rail{door.key, door.label(l10n), door.icon, {}};
    for (const HmPage& page : door.pages) rail.pages.append({page.route, page.label(l10n), page.permission});
    return rail;
}

}  // namespace

RootView::RootView(AuthSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("RootView"));
    registerShellScreens(session);
    router_ = new AppRouter(
        session,
        [this](const router::RouterState&, QWidget* navigator) {
            scaffold_ = new AppScaffold(navigator);
            return scaffold_.data();
        },
        this);
    router_->registerWithShell();
    view_ = new RouterView(router_->router(), [&session](const router::RouterState& state) {
        return new RouteNotFoundScreen(state, session.auth().signedIn());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(&router_->router(), &router::Router::changed, this, &RootView::syncShell);
    syncShell();
}

RootView::~RootView() = default;

void RootView::syncShell() {
    if (!scaffold_) return;
    const AppLocalizations& l10n = AppLocalizations::of();
    const QString path = router_->router().top().state.matchedLocation;
    const HmLocation location = hmLocate(path);
    RailState rail;
    for (const HmDoor& door : hmDoors()) rail.doors.append(railDoor(door, l10n));
    rail.settingsDoor = railDoor(hmSettingsDoor(), l10n);
    rail.locatedDoorKey = location.door->key;
    rail.locatedPageRoute = location.page ? location.page->route : QString();
    scaffold_->setRailState(rail);
    scaffold_->setFieldBarState({path, location.door->key, 0});
}

}  // namespace hm

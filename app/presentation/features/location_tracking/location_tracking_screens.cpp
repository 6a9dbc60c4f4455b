#include "presentation/features/location_tracking/location_tracking_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/location_tracking/team_map_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerLocationTrackingScreens() {
    ScreenRegistry::add(QStringLiteral("TeamMapScreen"), [](const ScreenRequest&) -> QWidget* {
        return new TeamMapScreen(*AppMain::container());
    });
}

}  // namespace hm

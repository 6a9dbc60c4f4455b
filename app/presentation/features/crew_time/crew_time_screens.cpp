#include "presentation/features/crew_time/crew_time_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/crew_time/time_off_screen.h"
#include "presentation/routing/screen_registry.h"

namespace hm {

void registerCrewTimeScreens() {
    ScreenRegistry::add(QStringLiteral("TimeOffScreen"), [](const ScreenRequest&) -> QWidget* {
        return new TimeOffScreen(*AppMain::container());
    });
}

}  // namespace hm

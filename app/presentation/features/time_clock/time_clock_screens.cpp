#include "presentation/features/time_clock/time_clock_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/time_clock/in_app_punch.h"
#include "presentation/features/time_clock/time_clock_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerTimeClockScreens() {
    ScreenRegistry::add(QStringLiteral("TimeClockScreen"), [](const ScreenRequest& request) -> QWidget* {
        TimeClockScreen::Hooks hooks;
        hooks.push = [](const QString& route) {
            if (shellTargetRouter().push) shellTargetRouter().push(route);
        };
        // "?punch=1" from a link only opens the screen; the clock-in starts when the app itself asked.
        const bool autoPunch = request.flag(QStringLiteral("punch")) && InAppPunch::take();
        return new TimeClockScreen(*AppMain::container(), autoPunch, std::move(hooks));
    });
}

}  // namespace hm

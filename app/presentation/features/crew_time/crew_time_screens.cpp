#include "presentation/features/crew_time/crew_time_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/crew_time/crew_clock_screen.h"
#include "presentation/features/crew_time/time_off_screen.h"
#include "presentation/features/crew_time/timesheets_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerCrewTimeScreens() {
    ScreenRegistry::add(QStringLiteral("TimeOffScreen"), [](const ScreenRequest&) -> QWidget* {
        return new TimeOffScreen(*AppMain::container());
    });
    ScreenRegistry::add(QStringLiteral("CrewClockScreen"), [](const ScreenRequest&) -> QWidget* {
        return new CrewClockScreen(*AppMain::container());
    });
    ScreenRegistry::add(QStringLiteral("TimesheetsScreen"), [](const ScreenRequest&) -> QWidget* {
        TimesheetsScreen::Hooks hooks;
        hooks.push = [](const QString& route) {
            if (shellTargetRouter().push) shellTargetRouter().push(route);
        };
        return new TimesheetsScreen(*AppMain::container(), std::move(hooks));
    });
}

}  // namespace hm

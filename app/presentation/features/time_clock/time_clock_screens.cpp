#include "presentation/features/time_clock/time_clock_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/time_clock/in_app_punch.h"
#include "presentation/features/time_clock/time_clock_admin_screen.h"
#include "presentation/features/time_clock/time_clock_reports_screen.h"
#include "presentation/features/time_clock/time_clock_review_screen.h"
#include "presentation/features/time_clock/time_clock_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerTimeClockScreens() {
    const auto push = [](const QString& route) {
        if (shellTargetRouter().push) shellTargetRouter().push(route);
    };
    ScreenRegistry::add(QStringLiteral("TimeClockScreen"), [push](const ScreenRequest& request) -> QWidget* {
        TimeClockScreen::Hooks hooks;
        hooks.push = push;
        // "?punch=1" from a link only opens the screen; the clock-in starts when the app itself asked.
        const bool autoPunch = request.flag(QStringLiteral("punch")) && InAppPunch::take();
        return new TimeClockScreen(*AppMain::container(), autoPunch, std::move(hooks));
    });
    ScreenRegistry::add(QStringLiteral("TimeClockAdminScreen"), [push](const ScreenRequest&) -> QWidget* {
        TimeClockAdminScreen::Hooks hooks;
        hooks.push = push;
        return new TimeClockAdminScreen(*AppMain::container(), std::move(hooks));
    });
    ScreenRegistry::add(QStringLiteral("TimeClockReviewScreen"), [](const ScreenRequest&) -> QWidget* {
        return new TimeClockReviewScreen(*AppMain::container());
    });
    ScreenRegistry::add(QStringLiteral("TimeClockReportsScreen"), [](const ScreenRequest&) -> QWidget* {
        return new TimeClockReportsScreen(*AppMain::container());
    });
}

}  // namespace hm

#include "presentation/features/reminders/reminder_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/reminders/reminders_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerReminderScreens() {
    ScreenRegistry::add(QStringLiteral("RemindersScreen"), [](const ScreenRequest&) -> QWidget* {
        RemindersScreen::Hooks hooks;
        hooks.push = [](const QString& route) {
            if (shellTargetRouter().push) shellTargetRouter().push(route);
        };
        return new RemindersScreen(*AppMain::container(), std::move(hooks));
    });
}

}  // namespace hm

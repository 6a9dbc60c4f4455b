#include "presentation/features/notification_settings/notification_settings_screens.h"

#include "presentation/app/app_main.h"
#include "presentation/features/notification_settings/company_notification_settings_screen.h"
#include "presentation/features/notification_settings/notification_settings_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

void registerNotificationSettingsScreens(std::function<std::optional<AuthUser>()> currentUser) {
    ScreenRegistry::add(QStringLiteral("NotificationSettingsScreen"), [currentUser](const ScreenRequest&) {
        NotificationSettingsScreen::Hooks hooks;
        hooks.company = [currentUser]() -> std::optional<AuthCompany> {
            const std::optional<AuthUser> user = currentUser ? currentUser() : std::nullopt;
            return user ? user->company : std::nullopt;
        };
        hooks.push = [](const QString& route) {
            if (shellTargetRouter().push) shellTargetRouter().push(route);
        };
        return new NotificationSettingsScreen(*AppMain::container(), std::move(hooks));
    });
    ScreenRegistry::add(QStringLiteral("CompanyNotificationSettingsScreen"), [](const ScreenRequest&) {
        return new CompanyNotificationSettingsScreen(*AppMain::container());
    });
}

}  // namespace hm

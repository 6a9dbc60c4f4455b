#include "presentation/features/settings/settings_screens.h"

#include <QApplication>
#include <memory>

#include "core/utils/app_info.h"
#include "presentation/app/app_main.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/features/settings/change_password_screen.h"
#include "presentation/features/settings/company_modules_settings_screen.h"
#include "presentation/features/settings/profile_edit_screen.h"
#include "presentation/features/settings/settings_screen.h"
#include "presentation/features/sso_settings/sso_settings_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

// Opens a link only once the platform says it can; otherwise nothing happens.
QCoro::Task<void> openIfPossible(UrlLauncher launcher, QUrl url) {
    if (!launcher.canLaunch || !launcher.launch) co_return;
    const bool possible = co_await launcher.canLaunch(url);
    if (possible) co_await launcher.launch(url);
}

}  // namespace

void registerSettingsScreens(SettingsScreensServices services) {
    auto shared = std::make_shared<const SettingsScreensServices>(std::move(services));
    SettingsNavTile::setRecentSettingsRecorder(shared->recordRecent);
    ScreenRegistry::add(QStringLiteral("SettingsScreen"), [shared](const ScreenRequest&) {
        SettingsHubContext context;
        context.user = shared->currentUser;
        context.recentRoutes = shared->recentRoutes;
        context.clearRecent = shared->clearRecent;
        context.logout = shared->logout;
        if (!AppInfo::version().isEmpty()) {
            context.version = AppInfo::version();
            context.buildNumber = AppInfo::buildNumber();
        }
        context.photo = shared->photo;
        context.updateProfile = shared->updateProfile;
        context.go = &goFromShell;
        context.actions.push = &pushFromShell;
        context.actions.switchCompany = shared->switchCompany;
        context.actions.openLink = [shared](const QUrl& url) { openIfPossible(shared->launcher, url); };
        context.actions.openCompanySignIn = [] {
            if (state::ProviderContainer* container = AppMain::container()) {
                openSsoSettings(QApplication::activeWindow(), *container);
            }
        };
        return new SettingsScreen(std::move(context));
    });
    ScreenRegistry::add(QStringLiteral("ChangePasswordScreen"), [shared](const ScreenRequest&) {
        ChangePasswordScreen::Hooks hooks;
        hooks.changePassword = shared->changePassword;
        hooks.close = [] {
            if (shellTargetRouter().pop) shellTargetRouter().pop();
        };
        return new ChangePasswordScreen(std::move(hooks));
    });
    ScreenRegistry::add(QStringLiteral("ProfileEditScreen"), [shared](const ScreenRequest&) {
        ProfileEditScreen::Hooks hooks;
        hooks.user = shared->currentUser;
        hooks.updateProfile = shared->updateProfile;
        hooks.photo = shared->photo;
        hooks.startBrowserSignIn = shared->startBrowserSignIn;
        hooks.completeOAuthLogin = shared->completeOAuthLogin;
        hooks.requestDeletion = shared->requestAccountDeletion;
        hooks.cancelDeletion = shared->cancelAccountDeletion;
        hooks.push = &pushFromShell;
        hooks.close = [] {
            if (shellTargetRouter().pop) shellTargetRouter().pop();
        };
        return new ProfileEditScreen(std::move(hooks));
    });
    ScreenRegistry::add(QStringLiteral("CompanyModulesSettingsScreen"), [shared](const ScreenRequest&) {
        CompanyModulesSettingsScreen::Hooks hooks;
        hooks.company = [shared]() -> std::optional<AuthCompany> {
            const std::optional<AuthUser> user = shared->currentUser ? shared->currentUser() : std::nullopt;
            return user ? user->company : std::nullopt;
        };
        hooks.save = shared->saveDisabledModules;
        hooks.applySaved = shared->applySavedCompany;
        return new CompanyModulesSettingsScreen(std::move(hooks));
    });
}

}  // namespace hm

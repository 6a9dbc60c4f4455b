#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/services/oauth_loopback_server.h"
#include "core/services/url_launcher.h"
#include "data/models/auth_user.h"
#include "data/models/company.h"
#include "presentation/features/settings/profile_photo.h"

namespace hm {

// What the settings area needs from the session, the recent settings and the account gateways; the
// application fills it once at start-up.
struct SettingsScreensServices {
    std::function<std::optional<AuthUser>()> currentUser{};
    std::function<QStringList()> recentRoutes{};
    std::function<void(const QString& route)> recordRecent{};
    std::function<void()> clearRecent{};
    std::function<QCoro::Task<void>()> logout{};
    std::function<QCoro::Task<void>(QString current, QString next, QString confirmation)> changePassword{};
    std::function<QCoro::Task<void>(QString name, QString email, std::optional<QString> phone,
                                    std::optional<QString> avatar)>
        updateProfile{};
    ProfilePhoto photo{};
    std::function<QCoro::Task<OAuthCallbackResult>()> startBrowserSignIn{};
    std::function<QCoro::Task<void>(QString token)> completeOAuthLogin{};
    std::function<QCoro::Task<DateTime>()> requestAccountDeletion{};
    std::function<QCoro::Task<void>()> cancelAccountDeletion{};
    std::function<QCoro::Task<Company>(QString companyId, QStringList disabledModules)> saveDisabledModules{};
    std::function<void(const Company& saved)> applySavedCompany{};
    std::function<void()> switchCompany{};
    UrlLauncher launcher{};
};

// Registers the settings hub, the profile, password change and modules screens with the router's screens.
void registerSettingsScreens(SettingsScreensServices services);

}  // namespace hm

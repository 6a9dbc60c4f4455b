#include "presentation/app/settings_area.h"

#include <QApplication>
#include <QDesktopServices>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/datasources/trash_datasource.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/company_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/settings/recent_settings_state.h"
#include "presentation/app/app_main.h"
#include "presentation/features/auth/auth_screens.h"
#include "presentation/features/company/company_setup_wizard_screen.h"
#include "presentation/features/company/company_switcher.h"
#include "presentation/features/preferences/preferences_screen.h"
#include "presentation/features/settings/settings_screens.h"
#include "presentation/features/trash/trash_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

state::ProviderContainer& container() {
    return *AppMain::container();
}

std::optional<AuthUser> currentUser() {
    if (!AppMain::container()) return std::nullopt;
    return container().read(authProvider).user;
}

// The holder keeps its own failure text for the sign-in screens; callers of these actions expect a throw.
QCoro::Task<void> updateProfile(QString name, QString email, std::optional<QString> phone,
                                std::optional<QString> avatar) {
    std::shared_ptr<AuthNotifier> holder = container().notifier(authProvider);
    const bool saved = co_await holder->updateProfile(email, name, phone, avatar);
    if (saved) co_return;
    // The screen shows the failure; the sign-in holder keeps no stale text for the next screen.
    const std::optional<QString> message = container().read(authProvider).errorMessage;
    holder->clearError();
    throw AppException(message.value_or(QString()));
}

QCoro::Task<void> changePassword(QString current, QString next, QString confirmation) {
    std::shared_ptr<AuthRepository> repository = container().read(authRepositoryProvider());
    co_await repository->changePassword(current, next, confirmation);
}

QCoro::Task<DateTime> requestAccountDeletion() {
    std::shared_ptr<AuthRepository> repository = container().read(authRepositoryProvider());
    const DateTime when = co_await repository->requestAccountDeletion();
    co_await container().notifier(authProvider)->refreshUserSilently();
    co_return when;
}

QCoro::Task<void> cancelAccountDeletion() {
    std::shared_ptr<AuthRepository> repository = container().read(authRepositoryProvider());
    co_await repository->cancelAccountDeletion();
    co_await container().notifier(authProvider)->refreshUserSilently();
}

QCoro::Task<Company> saveDisabledModules(QString companyId, QStringList disabledModules) {
    std::shared_ptr<CompanyRepository> repository = container().read(companyRepositoryProvider());
    Json modules = Json::array();
    for (const QString& key : disabledModules) modules.push_back(key.toStdString());
    Json body = Json::object();
    body["disabled_modules"] = modules;
    const qint64 id = companyId.toLongLong();
    Company saved = co_await repository->updateCompany(id, body, std::nullopt, std::nullopt, false);
    co_return saved;
}

QStringList recentRoutes() {
    const state::AsyncValue<QStringList> recent = container().read(recentSettingsProvider);
    return recent.valueOrNull() ? *recent.valueOrNull() : QStringList();
}

SettingsScreensServices settingsServices() {
    SettingsScreensServices services;
    services.currentUser = &currentUser;
    services.recentRoutes = &recentRoutes;
    services.recordRecent = [](const QString& route) {
        container().notifier(recentSettingsProvider)->record(route);
    };
    services.clearRecent = [] { container().notifier(recentSettingsProvider)->clear(); };
    services.logout = [] { return container().notifier(authProvider)->logout(); };
    services.changePassword = &changePassword;
    services.updateProfile = &updateProfile;
    services.photo = ProfilePhoto::defaults();
    services.startBrowserSignIn = &browserSignIn;
    services.completeOAuthLogin = [](QString token) {
        return container().notifier(authProvider)->completeOAuthLogin(token);
    };
    services.requestAccountDeletion = &requestAccountDeletion;
    services.cancelAccountDeletion = &cancelAccountDeletion;
    services.saveDisabledModules = &saveDisabledModules;
    services.applySavedCompany = [](const Company& saved) {
        container().notifier(authProvider)->updateCompanyFromModel(saved);
    };
    services.switchCompany = [] {
        QWidget* context = QApplication::activeWindow();
        if (!context || !AppMain::container()) return;
        showCompanySwitcher(context, container(), goFromShell);
    };
    services.launcher = {
        [](const QUrl&) -> QCoro::Task<bool> { co_return true; },
        [](const QUrl& url) -> QCoro::Task<bool> { co_return QDesktopServices::openUrl(url); }};
    return services;
}

PreferencesAccount preferencesAccount() {
    PreferencesAccount account;
    const std::optional<AuthUser> user = currentUser();
    if (!user) return account;
    account.type = user->userType;
    account.hasCompany = user->company.has_value();
    account.isAdmin = user->company && user->company->isAdmin();
    return account;
}

}  // namespace

void registerSettingsArea() {
    registerSettingsScreens(settingsServices());
    ScreenRegistry::add(QStringLiteral("TrashScreen"), [](const ScreenRequest& request) {
        std::optional<TrashEntityType> tab;
        if (request.has(QStringLiteral("tab")))
            tab = static_cast<TrashEntityType>(request.args.value(QStringLiteral("tab")).toInt());
        return new TrashScreen(container().read(trashDatasourceProvider()), tab);
    });
    ScreenRegistry::add(QStringLiteral("CompanySetupWizardScreen"),
                        [](const ScreenRequest& request) -> QWidget* {
                            if (!AppMain::container()) return new QWidget;
                            std::optional<QString> next;
                            if (request.has(QStringLiteral("next")))
                                next = request.text(QStringLiteral("next"));
                            return new CompanySetupWizardScreen(
                                container(), next, request.flag(QStringLiteral("new")), goFromShell);
                        });
    ScreenRegistry::add(QStringLiteral("PreferencesScreen"), [](const ScreenRequest&) {
        return new PreferencesScreen(container(), &preferencesAccount);
    });
}

}  // namespace hm

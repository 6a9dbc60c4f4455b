#include "presentation/features/auth/auth_screens.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

#include "core/auth/auth_session.h"
#include "core/services/permission_notifier.h"
#include "core/services/social_auth_service.h"
#include "core/state/provider_container.h"
#include "data/repositories/email_verification_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/features/auth/complete_name_screen.h"
#include "presentation/features/auth/email_unverified_dialog.h"
#include "presentation/features/auth/email_verification_screen.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/features/auth/oauth_callback_screen.h"
#include "presentation/features/auth/register_screen.h"
#include "presentation/features/auth/reset_password_screen.h"
#include "presentation/features/auth/select_user_type_screen.h"
#include "presentation/features/permissions/location_permission_screen.h"
#include "presentation/features/permissions/notification_permission_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
QCoro::Task<OAuthCallbackResult> browserSignIn() {
    UrlLauncher launcher;
    launcher.canLaunch = [](const QUrl&) -> QCoro::Task<bool> { co_return true; };
    launcher.launch = [](const QUrl& url) -> QCoro::Task<bool> { co_return QDesktopServices::openUrl(url); };
    SocialAuthService service(QStringLiteral(HM_BACKEND_URL), launcher);
    const OAuthCallbackResult result = co_await service.startExternalOAuth();
    co_return result;
}

void registerAuthScreens(std::function<state::ProviderContainer*()> container) {
    ScreenRegistry::add(QStringLiteral("LoginScreen"), [container](const ScreenRequest& request) -> QWidget* {
        // Without the run's state scope (a root view built on its own) there is no session to sign in to.
        if (!container()) return new QWidget;
        LoginScreenDeps deps;
        deps.container = container();
        deps.go = goFromShell;
        deps.startBrowserSignIn = browserSignIn;
        deps.companySignInReturn = {request.text(QStringLiteral("state")),
                                    request.text(QStringLiteral("sso_code")),
                                    request.text(QStringLiteral("sso_error"))};
        return new LoginScreen(deps);
    });
    ScreenRegistry::add(QStringLiteral("RegisterScreen"), [container](const ScreenRequest&) -> QWidget* {
        if (!container()) return new QWidget;
        RegisterScreenDeps deps;
        deps.container = container();
        deps.go = goFromShell;
        deps.startBrowserSignIn = browserSignIn;
        return new RegisterScreen(deps);
    });
    ScreenRegistry::add(
        QStringLiteral("ResetPasswordScreen"), [container](const ScreenRequest& request) -> QWidget* {
            if (!container()) return new QWidget;
            const QString email = request.text(QStringLiteral("email"));
            return new ResetPasswordScreen(request.text(QStringLiteral("token")),
                                           email.isEmpty() ? std::nullopt : std::optional<QString>(email),
                                           *container(), goFromShell);
        });
    ScreenRegistry::add(QStringLiteral("EmailVerificationScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            if (!container()) return new QWidget;
                            EmailVerificationDeps deps;
                            deps.container = container();
                            deps.go = goFromShell;
                            deps.back = [] {
                                const ShellRouter& router = shellTargetRouter();
                                if (!router.canPop || !router.pop || !router.canPop()) return false;
                                router.pop();
                                return true;
                            };
                            return new EmailVerificationScreen(deps);
                        });
    ScreenRegistry::add(QStringLiteral("SelectUserTypeScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            if (!container()) return new QWidget;
                            return new SelectUserTypeScreen(*container(), goFromShell);
                        });
    ScreenRegistry::add(
        QStringLiteral("OAuthCallbackScreen"), [container](const ScreenRequest& request) -> QWidget* {
            if (!container()) return new QWidget;
            OAuthCallbackArgs args{
                request.text(QStringLiteral("state")), request.text(QStringLiteral("token")),
                request.text(QStringLiteral("error")), request.text(QStringLiteral("redirect"))};
            return new OAuthCallbackScreen(args, *container(), goFromShell);
        });
    ScreenRegistry::add(QStringLiteral("CompleteNameScreen"), [container](const ScreenRequest&) -> QWidget* {
        if (!container()) return new QWidget;
        return new CompleteNameScreen(*container(), goFromShell);
    });
    ScreenRegistry::add(QStringLiteral("LocationPermissionScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            if (!container()) return new QWidget;
                            return new LocationPermissionScreen(container()->notifier(permissionProvider),
                                                                AuthSession::instance(), goFromShell);
                        });
    ScreenRegistry::add(QStringLiteral("NotificationPermissionScreen"),
                        [container](const ScreenRequest&) -> QWidget* {
                            if (!container()) return new QWidget;
                            return new NotificationPermissionScreen(container()->notifier(permissionProvider),
                                                                    AuthSession::instance(), goFromShell);
                        });
}

QCoro::Task<void> signOut(state::ProviderContainer& container) {
    const std::shared_ptr<AuthNotifier> notifier = container.notifier(authProvider);
    co_await notifier->logout();
    goFromShell(QStringLiteral("/auth/login"));
}

void startAuthSession(state::ProviderContainer& container) {
    // A request the backend refuses until the e-mail address is confirmed opens the prompt, one at a time.
    state::ProviderContainer* scope = &container;
    EmailUnverifiedDialog::install([scope] { return scope->read(emailVerificationRepositoryProvider()); });
    AuthNotifier::setSessionSink([](const signin::AuthState& state) {
        AuthSession::instance().setAuth(signin::toSessionState(state));
    });
    // Navigation reads the device permissions from the session: it waits while they load and stops leading
    // to the permission page once the question was asked.
    static std::optional<state::ProviderSubscription> permissions;
    permissions.emplace(container.listen(
        permissionProvider, [](const PermissionState& next) { AuthSession::instance().setPermissions(next); },
        true));
    (void)container.read(authProvider);
}

}  // namespace hm

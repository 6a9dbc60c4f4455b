#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/services/oauth_loopback_server.h"
#include "core/state/provider_subscription.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/auth/sign_in_state.h"
#include "presentation/features/auth/company_sign_in_section.h"

class QLabel;

namespace hm {
class ApiClient;
}
class QPushButton;

namespace hm {

class AppFormField;
class PasswordFormField;
class SocialSignInButton;
class AppLoader;

namespace state {
class ProviderContainer;
}

// What the sign-in screen needs from outside: the session's state scope, where to go next and how the
// browser sign-in runs (the system browser and the loopback return in the app, a stand-in in tests).
struct LoginScreenDeps {
    state::ProviderContainer* container = nullptr;
    const state::NotifierProvider<AuthNotifier>* auth = &authProvider;
    std::function<void(const QString&)> go;
    std::function<QCoro::Task<OAuthCallbackResult>()> startBrowserSignIn;
    // The backend client of company sign-in; none: the run's shared one.
    std::shared_ptr<ApiClient> api;
    // What the route's query brought back from a company sign-in ("state", "sso_code", "sso_error").
    CompanySignInReturn companySignInReturn;
};

// The "/auth/login" screen: e-mail and password, Google through the browser, password recovery and the
// way to sign-up; it explains a session that ended elsewhere.
class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(LoginScreenDeps deps, QWidget* parent = nullptr);
    ~LoginScreen() override;

    AppFormField* emailField() const { return email_; }
    PasswordFormField* passwordField() const { return password_; }
    QPushButton* signInButton() const { return signIn_; }
    QWidget* sessionEndedNotice() const { return notice_; }
    CompanySignInSection* companySignIn() const { return companySignIn_; }
    QWidget* socialSection() const { return social_; }

    // Where a settled sign-in leads: onboarding steps first, then home.
    static QString routeAfterAuth(signin::SocialAuthStep step, const signin::AuthState& state);

private:
    void onStateChanged(const signin::AuthState& state);
    void handleLogin();
    QCoro::Task<void> runLogin(QString email, QString password);
    QCoro::Task<void> handleBrowserSignIn();
    void showForgotPasswordDialog();
    void applyPasswordVisibility();
    QWidget* buildSocialSection();

    LoginScreenDeps deps_;
    std::shared_ptr<AuthNotifier> notifier_;
    std::unique_ptr<state::ProviderSubscription> subscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AppFormField* email_ = nullptr;
    PasswordFormField* password_ = nullptr;
    QPushButton* signIn_ = nullptr;
    AppLoader* signInBusy_ = nullptr;
    SocialSignInButton* google_ = nullptr;
    QWidget* notice_ = nullptr;
    CompanySignInSection* companySignIn_ = nullptr;
    QWidget* social_ = nullptr;
    QPushButton* forgot_ = nullptr;
    QLabel* version_ = nullptr;
};

}  // namespace hm

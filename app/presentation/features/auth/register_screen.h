#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/services/oauth_loopback_server.h"
#include "core/state/provider_subscription.h"
#include "data/state/auth/auth_notifier.h"

class QPushButton;

namespace hm {

class SocialSignInButton;

namespace state {
class ProviderContainer;
}

// What the sign-up screen needs from outside: the session's state scope, where to go next and how the
// browser sign-in runs (the system browser and the loopback return in the app, a stand-in in tests).
struct RegisterScreenDeps {
    state::ProviderContainer* container = nullptr;
    const state::NotifierProvider<AuthNotifier>* auth = &authProvider;
    std::function<void(const QString&)> go;
    std::function<QCoro::Task<OAuthCallbackResult>()> startBrowserSignIn;
};

// "/register": the desktop app has no e-mail sign-up form of its own. A new user continues with Google
// (the backend creates the account at the first sign-in) or signs up on the web app in the browser and
// then signs in here.
class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    explicit RegisterScreen(RegisterScreenDeps deps, QWidget* parent = nullptr);
    ~RegisterScreen() override;

    QPushButton* googleButton() const;
    QPushButton* emailSignUpButton() const { return emailSignUp_; }
    QPushButton* signInButton() const { return signIn_; }

    // The web app's own sign-up page.
    static QUrl signUpPageUrl();

private:
    QCoro::Task<void> handleBrowserSignIn();

    RegisterScreenDeps deps_;
    std::unique_ptr<state::ProviderSubscription> subscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SocialSignInButton* google_ = nullptr;
    QPushButton* emailSignUp_ = nullptr;
    QPushButton* signIn_ = nullptr;
};

}  // namespace hm

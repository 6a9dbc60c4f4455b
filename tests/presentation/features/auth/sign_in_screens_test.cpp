#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/auth/auth_callback_gate.h"
#include "core/network/network_test_support.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/repositories/auth_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/features/auth/oauth_callback_screen.h"
#include "support/fake_clock.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

const QByteArray kUser =
    R"({"id": 7, "name": "Ana", "email": "ana@b.c", "company": {"id": 3, "name": "Acme"}})";

// The screens run against the app's own sign-in state holder, over a scripted backend.
struct SignInScreens : ::testing::Test {
    ClientFixture f;
    std::shared_ptr<AuthRepository> repo = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    // The app's holder with the scripted backend's repository.
    state::NotifierProvider<AuthNotifier> auth{[this] { return std::make_shared<AuthNotifier>(repo); },
                                               state::ProviderOptions{QStringLiteral("authProvider"), false}};
    state::ProviderContainer container;
    QStringList visited;

    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }

    SignInScreens() {
        f.backend.on("GET", "/api/v1/auth/user",
                     Answer::rawJson(R"({"user": )" + kUser + R"(, "settings": {}})"));
        f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson("{}"));
    }
    std::function<void(const QString&)> go() {
        return [this](const QString& location) { visited.append(location); };
    }
    LoginScreen* loginScreen() {
        LoginScreenDeps deps;
        deps.container = &container;
        deps.auth = &auth;
        deps.go = go();
        auto* screen = new LoginScreen(deps);
        screen->resize(900, 800);
        return screen;
    }
    signin::AuthState state() { return container.read(auth); }
};

TEST_F(SignInScreens, SignInValidatesThenSignsInAndGoesHome) {
    f.backend.on("POST", "/api/v1/auth/login",
                 Answer::rawJson(R"({"message": "The given data was invalid.",
                                                                   "errors": {"email": ["No such account."]}})",
                                 422));
    std::unique_ptr<LoginScreen> screen(loginScreen());
    ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::unauthenticated; }));

    struct Case {
        QString email, password, emailError, passwordError;
    };
    const std::vector<Case> local = {
        {"", "", "Please enter your email", "Please enter your password"},
        {"ana.b.c", "pw", "Please enter a valid email", ""},
    };
    for (const Case& c : local) {
        screen->emailField()->setText(c.email);
        screen->passwordField()->setText(c.password);
        screen->signInButton()->click();
        EXPECT_EQ(screen->emailField()->errorText(), c.emailError);
        EXPECT_EQ(screen->passwordField()->errorText(), c.passwordError);
    }
    EXPECT_TRUE(f.backend.requestsTo("POST", "/api/v1/auth/login").isEmpty());

    // The server's word on the e-mail shows under the field, not the local rules.
    screen->emailField()->setText("  who@b.c ");
    screen->passwordField()->setText("pw");
    screen->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::error; }));
    EXPECT_EQ(screen->emailField()->errorText(), "No such account.");
    EXPECT_TRUE(f.backend.lastRequest().body.contains("\"who@b.c\""));
    EXPECT_TRUE(visited.isEmpty());

    f.backend.on("POST", "/api/v1/auth/login",
                 Answer::rawJson(R"({"user": )" + kUser + R"(, "token": "t-1"})"));
    screen->emailField()->setText("ana@b.c");
    screen->passwordField()->lineEdit()->setText("pw");
    emit screen->passwordField()->lineEdit()->returnPressed();
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(f.store->values.value("auth_token"), "t-1");
}

TEST_F(SignInScreens, EndedSessionIsExplainedUntilTheNextSignIn) {
    FakeClock clock;
    f.store->values = {{"auth_token", "t-old"}};
    std::unique_ptr<LoginScreen> screen(loginScreen());
    ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::authenticated; }));
    EXPECT_FALSE(screen->sessionEndedNotice()->isVisibleTo(screen.get()));
    clock.advanceSecs(6);
    TokenInvalidationManager::notifyInvalidation();
    EXPECT_TRUE(screen->sessionEndedNotice()->isVisibleTo(screen.get()));
    ASSERT_TRUE(grabToPng(screen.get(), QDir::temp().filePath("hm_login_session_ended.png")));

    f.backend.on("POST", "/api/v1/auth/login",
                 Answer::rawJson(R"({"user": )" + kUser + R"(, "token": "t-1"})"));
    screen->emailField()->setText("ana@b.c");
    screen->passwordField()->setText("pw");
    screen->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_FALSE(screen->sessionEndedNotice()->isVisibleTo(screen.get()));
}

TEST_F(SignInScreens, CallbackCountsOnlyOnceAndOnlyForAStartedSignIn) {
    (void)container.read(auth);
    ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::unauthenticated; }));
    const QString started = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::signIn);
    struct Case {
        const char* name;
        OAuthCallbackArgs args;
        QString error;  // empty: signs in
        QString target;
    };
    const std::vector<Case> cases = {
        {"unknown state", {"forged", "t-1", "", ""}, "Authentication failed", ""},
        {"error from the backend", {started, "t-1", "Denied", ""}, "Denied", ""},
        {"state already spent", {started, "t-1", "", ""}, "Authentication failed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OAuthCallbackScreen screen(c.args, container, go(), auth);
        ASSERT_TRUE(waitUntil([&] { return !screen.isProcessing(); }));
        EXPECT_EQ(screen.errorText(), c.error);
    }
    EXPECT_TRUE(f.store->values.isEmpty());

    // A link can not turn a sign-in into "view as", and a full web address is no redirect.
    const QString next = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::signIn);
    OAuthCallbackScreen screen({next, "t-2", "", "https://evil.test/x"}, container, go(), auth);
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_FALSE(state().isImpersonating);
    EXPECT_EQ(f.store->values.value("auth_token"), "t-2");
}

}  // namespace
}  // namespace hm::test

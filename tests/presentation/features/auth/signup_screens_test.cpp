#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include "core/auth/auth_callback_gate.h"
#include "core/log/debug_console.h"
#include "core/network/email_unverified_manager.h"
#include "core/network/network_test_support.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "core/utils/screen_tracker.h"
#include "data/json/json.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/email_verification_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/auth/sso_sign_in.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/features/auth/busy_button.h"
#include "presentation/features/auth/company_sign_in_section.h"
#include "presentation/features/auth/email_unverified_dialog.h"
#include "presentation/features/auth/email_verification_screen.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/features/auth/register_screen.h"
#include "presentation/features/auth/reset_password_screen.h"
#include "presentation/features/auth/select_user_type_screen.h"
#include "presentation/features/auth/user_type_card.h"
#include "presentation/features/auth/user_type_selector.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

const QByteArray kSignupUser =
    R"({"id": 7, "name": "Ana", "email": "ana@b.c", "company": {"id": 3, "name": "Acme"}})";
const QByteArray kUserWithoutCompany = R"({"id": 8, "name": "Bo", "email": "bo@b.c"})";

QString shotDir() {
    const QString dir = QDir::temp().filePath(QStringLiteral("wip-signup"));
    QDir().mkpath(dir);
    return dir;
}

// The flow's screens over the app's own sign-in holder and a scripted backend, inside a window with a
// message area so their messages can be read.
struct SignUpScreens : ::testing::Test {
    ClientFixture f;
    std::shared_ptr<AuthRepository> repo = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    state::NotifierProvider<AuthNotifier> auth{[this] { return std::make_shared<AuthNotifier>(repo); },
                                               state::ProviderOptions{QStringLiteral("authProvider"), false}};
    state::ProviderContainer container;
    QStringList visited;
    QWidget window;
    SnackBarHost* host = nullptr;

    SignUpScreens() {
        f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson("{}"));
        signInAs(kSignupUser);
    }
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
        window.resize(1000, 820);
        host = SnackBarHost::install(&window);
        window.show();
    }
    void TearDown() override { AuthCallbackGate::instance().clear(); }
    void signInAs(const QByteArray& user) {
        f.backend.on("GET", "/api/v1/auth/user",
                     Answer::rawJson(R"({"user": )" + user + R"(, "settings": {}})"));
    }
    // A signed-in session as the start-up check leaves it.
    void startSignedIn() {
        f.store->values = {{"auth_token", "t-ana"}, {"user_id", "7"}};
        (void)container.read(auth);
        ASSERT_TRUE(waitUntil([&] { return container.read(auth).status == AuthStatus::authenticated; }));
    }
    std::function<void(const QString&)> go() {
        return [this](const QString& location) { visited.append(location); };
    }
    template <class W>
    W* place(W* screen) {
        screen->setParent(&window);
        screen->resize(window.size());
        screen->show();
        return screen;
    }
    QString message() const { return host->current() ? host->current()->text : QString(); }
    Json lastBody() { return Json::parse(f.backend.lastRequest().body.toStdString()); }
};

TEST_F(SignUpScreens, ResetPasswordChecksItsFieldsThenSendsTheLinkToken) {
    QStringList logged;
    const DebugConsole::Sink before =
        DebugConsole::setSink([&](const QString& line) { logged.append(line); });
    std::unique_ptr<ResetPasswordScreen> screen(
        place(new ResetPasswordScreen("tok-secret-42", std::nullopt, container, go(), auth)));
    EXPECT_TRUE(screen->emailField()->isEnabled());

    struct Case {
        QString email, password, confirmation, emailError, passwordError, confirmationError;
    };
    const std::vector<Case> invalid = {
        {"", "", "", "Please enter your email", "Please enter a new password",
         "Please confirm your password"},
        {" ana@b.co", "1234567", "1234567", "Please enter a valid email",
         "Password must be at least 8 characters", ""},
        {"ana@b", "12345678", "12345679", "Please enter a valid email", "", "Passwords do not match"},
    };
    for (const Case& c : invalid) {
        screen->emailField()->setText(c.email);
        screen->passwordField()->setText(c.password);
        screen->confirmationField()->setText(c.confirmation);
        screen->resetButton()->click();
        EXPECT_EQ(screen->emailField()->errorText(), c.emailError) << c.email.toStdString();
        EXPECT_EQ(screen->passwordField()->errorText(), c.passwordError) << c.password.toStdString();
        EXPECT_EQ(screen->confirmationField()->errorText(), c.confirmationError);
    }
    EXPECT_TRUE(f.backend.requests().isEmpty());

    // A refused token leaves the form usable and says why.
    f.backend.on("POST", "/api/v1/auth/reset-password",
                 Answer::rawJson(R"({"message": "This password reset token is invalid."})", 422));
    screen->emailField()->setText("ana@b.co");
    screen->passwordField()->setText(" pass word");
    screen->confirmationField()->setText(" pass word");
    screen->resetButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), "Error: This password reset token is invalid.");
    EXPECT_FALSE(screen->isDone());
    EXPECT_TRUE(screen->resetButton()->isEnabled());
    EXPECT_EQ(lastBody(), Json::parse(R"({"email": "ana@b.co", "token": "tok-secret-42",
                                          "password": " pass word", "password_confirmation": " pass word"})"));

    f.backend.on("POST", "/api/v1/auth/reset-password", Answer::rawJson(R"({"message": "Reset"})"));
    screen->resetButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->isDone(); }));
    EXPECT_EQ(container.read(auth).status, AuthStatus::unauthenticated);
    EXPECT_TRUE(f.store->values.value("auth_token").isEmpty());
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/reset_password_done.png"));
    ASSERT_TRUE(clickText(screen.get(), "Back to Sign In"));
    EXPECT_EQ(visited, QStringList{"/auth/login"});
    DebugConsole::setSink(before);
    // The screen route goes out with every request, without the link's token.
    ScreenTracker::instance().updateFromRoute("/reset-password/tok-secret-42?email=ana@b.co");
    EXPECT_EQ(ScreenTracker::instance().route(), "/reset-password");
    ScreenTracker::instance().reset();
    for (const QString& line : logged) EXPECT_FALSE(line.contains("tok-secret-42")) << line.toStdString();
}

TEST_F(SignUpScreens, ResetPasswordWithTheLinksAddressKeepsItFixed) {
    std::unique_ptr<ResetPasswordScreen> screen(
        place(new ResetPasswordScreen("t", QStringLiteral("ana@b.co"), container, go(), auth)));
    EXPECT_EQ(screen->emailField()->text(), "ana@b.co");
    EXPECT_FALSE(screen->emailField()->isEnabled());
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/reset_password_form.png"));
    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("pt"), QStringLiteral("BR")});
    ResetPasswordScreen portuguese("t", std::nullopt, container, go(), auth);
    EXPECT_EQ(portuguese.emailField()->options().label, "Email");
}

struct EmailVerification : SignUpScreens {
    std::shared_ptr<EmailVerificationRepository> verification =
        std::make_shared<EmailVerificationRepository>(f.api);
    bool canGoBack = false;
    int wentBack = 0;

    EmailVerificationScreen* open() {
        EmailVerificationDeps deps;
        deps.container = &container;
        deps.auth = &auth;
        deps.repository = verification;
        deps.go = go();
        deps.back = [this] {
            if (canGoBack) ++wentBack;
            return canGoBack;
        };
        auto* screen = place(new EmailVerificationScreen(deps));
        screen->setIntervals(40, 2);
        return screen;
    }
    static QByteArray status(bool verified) {
        return QByteArray(R"({"data": {"email": "ana@b.c", "email_verified": )") +
               (verified ? "true" : "false") + "}}";
    }
};

TEST_F(EmailVerification, AnAlreadyVerifiedAddressLeadsOnWithoutAMessage) {
    struct Case {
        QByteArray user;
        QString target;
    };
    for (const Case& c : {Case{kSignupUser, "/today"}, Case{kUserWithoutCompany, "/company/setup"}}) {
        visited.clear();
        signInAs(c.user);
        startSignedIn();
        f.backend.on("GET", "/api/v1/email/verification-status", Answer::rawJson(status(true)));
        std::unique_ptr<EmailVerificationScreen> screen(open());
        ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
        EXPECT_EQ(visited, QStringList{c.target});
        EXPECT_TRUE(message().isEmpty());
    }
}

TEST_F(EmailVerification, PollingNoticesTheConfirmationOnce) {
    startSignedIn();
    f.backend.on("GET", "/api/v1/email/verification-status", Answer::rawJson(status(false)));
    f.backend.on("GET", "/api/v1/email/refresh",
                 QList<Answer>{Answer::error(400, "down"), Answer::rawJson(status(false)),
                               Answer::rawJson(status(true))});
    std::unique_ptr<EmailVerificationScreen> screen(open());
    ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
    EXPECT_TRUE(screen->isPolling());
    EXPECT_TRUE(findByText(screen.get(),
                           "We sent a verification link to ana@b.c. Click the link to verify your email."));
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/email_verification_waiting.png"));
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }, 4000));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_EQ(message(), "Email verified successfully!");
    EXPECT_FALSE(screen->isPolling());
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/email_verification_done.png"));
    // Polling has stopped, and a poll answered late does not lead on a second time.
    const qsizetype polls = f.backend.requestsTo("GET", "/api/v1/email/refresh").size();
    EXPECT_GE(polls, 3);
    QTest::qWait(150);
    EXPECT_EQ(visited.size(), 1);
    EXPECT_EQ(f.backend.requestsTo("GET", "/api/v1/email/refresh").size(), polls);
}

TEST_F(EmailVerification, ResendWaitsOutItsCooldownAndAFailureShowsInTheBox) {
    startSignedIn();
    f.backend.on("GET", "/api/v1/email/verification-status", Answer::rawJson(status(false)));
    f.backend.on("GET", "/api/v1/email/refresh", Answer::rawJson(status(false)));
    f.backend.on("POST", "/api/v1/email/send-verification",
                 QList<Answer>{Answer::rawJson(R"({"message": "No mail server"})", 400),
                               Answer::rawJson(R"({"data": {}, "message": "Sent"})"),
                               Answer::rawJson(R"({"data": {"already_verified": true}})")});
    std::unique_ptr<EmailVerificationScreen> screen(open());
    ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));

    screen->resendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->errorLabel()->isVisibleTo(screen.get()); }));
    EXPECT_EQ(screen->cooldown(), 0);
    EXPECT_TRUE(screen->resendButton()->isEnabled());
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/email_verification_error.png"));

    screen->setIntervals(40, 1000);
    screen->resendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->cooldown() > 0; }));
    EXPECT_EQ(screen->resendButton()->text(), "Resend in 60 s");
    EXPECT_FALSE(screen->resendButton()->isEnabled());
    EXPECT_FALSE(screen->errorLabel()->isVisibleTo(screen.get()));
    EXPECT_EQ(message(), "Verification email sent!");
    screen->resendButton()->click();  // pressed during the cool-down: nothing is sent
    EXPECT_EQ(f.backend.requestsTo("POST", "/api/v1/email/send-verification").size(), 2);
    screen->setIntervals(40, 1);
    ASSERT_TRUE(waitUntil([&] { return screen->resendButton()->isEnabled(); }));
    EXPECT_EQ(screen->resendButton()->text(), "Resend verification email");

    screen->resendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(message(), "Email verified successfully!");
    EXPECT_EQ(visited, QStringList{"/today"});
}

TEST_F(EmailVerification, AFailedCheckStopsPollingAndTheBackArrowLeadsOn) {
    startSignedIn();
    f.backend.on("GET", "/api/v1/email/verification-status",
                 QList<Answer>{Answer::rawJson(R"({"message": "Server trouble"})", 400),
                               Answer::rawJson(status(false))});
    std::unique_ptr<EmailVerificationScreen> screen(open());
    ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
    EXPECT_TRUE(screen->errorLabel()->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->isPolling());
    screen->checkButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->isPolling(); }));
    EXPECT_FALSE(screen->errorLabel()->isVisibleTo(screen.get()));

    screen->titleBar()->backButton()->click();
    EXPECT_EQ(visited, QStringList{"/today"});
    canGoBack = true;
    screen->titleBar()->backButton()->click();
    EXPECT_EQ(wentBack, 1);
    EXPECT_EQ(visited.size(), 1);
}

TEST_F(EmailVerification, TheUnverifiedPromptOpensOnceAndResends) {
    EmailUnverifiedDialog::install([this] { return verification; });
    const auto openDialogs = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<EmailUnverifiedDialog*>(w) && w->isVisible()) ++n;
        }
        return n;
    };
    EmailUnverifiedManager::handle(Json::parse(R"({"code": "forbidden", "message": "No"})"));
    EXPECT_EQ(openDialogs(), 0);
    const Json refused =
        Json::parse(R"({"code": "email_unverified", "message": "Confirm your address first."})");
    EmailUnverifiedManager::handle(refused);
    EmailUnverifiedManager::handle(refused);
    ASSERT_EQ(openDialogs(), 1);
    EmailUnverifiedDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<EmailUnverifiedDialog*>(w); d && d->isVisible()) dialog = d;
    }
    ASSERT_TRUE(findByText(dialog, "Confirm your address first."));

    f.backend.on("POST", "/api/v1/email/send-verification",
                 QList<Answer>{Answer::rawJson(R"({"message": "Mail is down"})", 400),
                               Answer::rawJson(R"({"data": {"already_verified": true}})")});
    dialog->resendButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] { return dialog->resultLabel()->isVisibleTo(dialog) && dialog->resendButton()->isEnabled(); }));
    EXPECT_EQ(dialog->resultLabel()->text(), "Mail is down");
    dialog->resendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->resultLabel()->text() != "Mail is down"; }));
    EXPECT_EQ(dialog->resultLabel()->text(), "Your email is confirmed. Send it again.");
    EXPECT_FALSE(dialog->resendButton()->isEnabled());
    ASSERT_TRUE(grabToPng(dialog, shotDir() + "/email_unverified_dialog.png"));
    dialog->reject();
    ASSERT_TRUE(waitUntil([] { return !EmailUnverifiedDialog::isOpen(); }));
    EmailUnverifiedManager::setOnEmailUnverified({});
}

struct UserTypeChoice : SignUpScreens {
    SelectUserTypeScreen* open() { return place(new SelectUserTypeScreen(container, go(), auth)); }
    void answerUser(const QByteArray& user) {
        f.backend.on("PUT", "/api/v1/auth/user-type", Answer::rawJson(R"({"user": )" + user + "}"));
    }
};

TEST_F(UserTypeChoice, EachChoiceIsStoredAndLeadsWhereItBelongs) {
    startSignedIn();
    struct Case {
        const char* name;
        std::function<void(SelectUserTypeScreen*)> act;
        QByteArray user;
        const char* body;
        QString target;
    };
    const std::vector<Case> cases = {
        {"continue at once", [](SelectUserTypeScreen* s) { s->continueButton()->click(); }, kSignupUser,
         R"({"user_type": "fabricator"})", "/company/setup"},
        {"sub",
         [](SelectUserTypeScreen* s) {
             clickText(s, "Sub");
             s->continueButton()->click();
         },
         kSignupUser, R"({"user_type": "professional"})", "/today"},
        {"homeowner without company",
         [](SelectUserTypeScreen* s) {
             clickText(s, "Homeowner");
             s->continueButton()->click();
         },
         kUserWithoutCompany, R"({"user_type": "homeowner"})", "/company/setup"},
        {"skip",
         [](SelectUserTypeScreen* s) {
             clickText(s, "Homeowner");
             s->skipButton()->click();
         },
         kSignupUser, R"({"skip_settings": true})", "/today"},
        {"skip without company", [](SelectUserTypeScreen* s) { s->skipButton()->click(); },
         kUserWithoutCompany, R"({"skip_settings": true})", "/company/setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        visited.clear();
        answerUser(c.user);
        std::unique_ptr<SelectUserTypeScreen> screen(open());
        c.act(screen.get());
        ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
        EXPECT_EQ(visited, QStringList{c.target});
        EXPECT_EQ(lastBody(), Json::parse(c.body));
        EXPECT_FALSE(container.read(auth).needsUserType);
    }
}

TEST_F(UserTypeChoice, AFailureIsShownOnceAndTheScreenStays) {
    startSignedIn();
    f.backend.on("PUT", "/api/v1/auth/user-type", Answer::rawJson(R"({"message": "Try again later"})", 400));
    std::unique_ptr<SelectUserTypeScreen> screen(open());
    screen->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
    EXPECT_FALSE(container.read(auth).errorMessage);
    EXPECT_TRUE(visited.isEmpty());
    EXPECT_TRUE(screen->continueButton()->isEnabled());

    // A validation answer names fields this screen has none of: nothing is shown.
    host->hideCurrent();
    f.backend.on("PUT", "/api/v1/auth/user-type",
                 Answer::rawJson(R"({"message": "Invalid.", "errors": {"user_type": ["Bad type"]}})", 422));
    screen->continueButton()->click();
    ASSERT_TRUE(waitUntil([&] { return container.read(auth).status == AuthStatus::error; }));
    EXPECT_TRUE(message().isEmpty());
    EXPECT_TRUE(visited.isEmpty());
}

TEST_F(UserTypeChoice, NarrowWindowsShowOnlyTheSelectedCardsList) {
    startSignedIn();
    std::unique_ptr<SelectUserTypeScreen> screen(open());
    const std::vector<UserTypeCard*>& cards = screen->selector()->cards();
    auto expanded = [&] {
        std::vector<bool> out;
        for (UserTypeCard* card : cards) out.push_back(card->isExpanded());
        return out;
    };
    screen->resize(600, 900);
    ASSERT_TRUE(waitUntil([&] { return !screen->selector()->isWide(); }));
    EXPECT_EQ(expanded(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/user_type_narrow.png"));
    clickText(screen.get(), "Sub");
    EXPECT_EQ(screen->selected(), hm::UserType::professional);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(cards[1]->isSelected());
    EXPECT_FALSE(cards[0]->isSelected());

    screen->resize(1100, 820);
    ASSERT_TRUE(waitUntil([&] { return screen->selector()->isWide(); }));
    EXPECT_EQ(expanded(), (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/user_type_wide.png"));

    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("pt"), QStringLiteral("BR")});
    std::unique_ptr<SelectUserTypeScreen> portuguese(open());
    portuguese->resize(1100, 820);
    ASSERT_TRUE(grabToPng(portuguese.get(), shotDir() + "/user_type_pt.png"));
}

TEST_F(SignUpScreens, SignUpOpensTheWebPageAndSignsInWithGoogle) {
    QList<QUrl> opened;
    contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                   [&](const QUrl& url) {
                                       opened.append(url);
                                       return true;
                                   }});
    (void)container.read(auth);
    ASSERT_TRUE(waitUntil([&] { return container.read(auth).status == AuthStatus::unauthenticated; }));
    std::optional<OAuthCallbackResult> browserAnswer;
    int browserRuns = 0;
    RegisterScreenDeps deps;
    deps.container = &container;
    deps.auth = &auth;
    deps.go = go();
    deps.startBrowserSignIn = [&]() -> QCoro::Task<OAuthCallbackResult> {
        ++browserRuns;
        co_return browserAnswer.value_or(OAuthCallbackResult{});
    };
    std::unique_ptr<RegisterScreen> screen(place(new RegisterScreen(deps)));
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/register.png"));

    screen->emailSignUpButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened.front(), RegisterScreen::signUpPageUrl());
    EXPECT_TRUE(opened.front().toString().endsWith("/register"));
    EXPECT_TRUE(visited.isEmpty());

    screen->googleButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), "Authentication failed");
    EXPECT_TRUE(visited.isEmpty());

    browserAnswer = OAuthCallbackResult{QStringLiteral("t-new"), {}, {}, {}};
    screen->googleButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_EQ(f.store->values.value("auth_token"), "t-new");
    EXPECT_EQ(browserRuns, 2);
    contact_links::setUrlLauncher({});

    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("pt"), QStringLiteral("BR")});
    std::unique_ptr<RegisterScreen> portuguese(place(new RegisterScreen(deps)));
    ASSERT_TRUE(grabToPng(portuguese.get(), shotDir() + "/register_pt.png"));
}

struct CompanySignIn : SignUpScreens {
    QList<QUrl> opened;

    void SetUp() override {
        SignUpScreens::SetUp();
        contact_links::setUrlLauncher({[](const QUrl&) { return true; },
                                       [this](const QUrl& url) {
                                           opened.append(url);
                                           return true;
                                       }});
        f.backend.on("POST", "/api/v1/sso/discover", [](const RecordedRequest& request) {
            const bool acme = request.body.contains("@acme.com");
            return Answer::rawJson(acme ? R"({"data": {"sso": true, "required": true, "recovery": false,
                                                       "start_url": "https://api.test/sso/start?c=4"}})"
                                        : R"({"data": {"sso": false}})");
        });
        f.backend.on("POST", "/api/v1/sso/exchange", Answer::rawJson(R"({"data": {"token": "t-sso"}})"));
    }
    void TearDown() override {
        contact_links::setUrlLauncher({});
        SignUpScreens::TearDown();
    }
    LoginScreen* open(CompanySignInReturn returned = {}) {
        LoginScreenDeps deps;
        deps.container = &container;
        deps.auth = &auth;
        deps.api = f.api;
        deps.go = go();
        deps.companySignInReturn = std::move(returned);
        auto* screen = place(new LoginScreen(deps));
        screen->companySignIn()->setDebounceMs(20);
        return screen;
    }
};

TEST_F(CompanySignIn, DiscoveryFollowsTheTypedAddress) {
    std::unique_ptr<LoginScreen> screen(open());
    CompanySignInSection* section = screen->companySignIn();
    for (const char* text : {"ana@acme", "@acme.com"}) {
        screen->emailField()->setText(text);
        QTest::qWait(60);
    }
    EXPECT_TRUE(f.backend.requestsTo("POST", "/api/v1/sso/discover").isEmpty());

    // Typing on within the wait sends only the last address.
    screen->emailField()->setText("ana@other.com");
    screen->emailField()->setText("ana@acme.com");
    ASSERT_TRUE(waitUntil([&] { return section->isVisibleTo(screen.get()); }));
    EXPECT_EQ(f.backend.requestsTo("POST", "/api/v1/sso/discover").size(), 1);
    EXPECT_FALSE(screen->passwordField()->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->signInButton()->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->socialSection()->isVisibleTo(screen.get()));
    EXPECT_TRUE(section->requiredNote()->isVisibleTo(screen.get()));
    ASSERT_TRUE(grabToPng(screen.get(), shotDir() + "/login_company_required.png"));

    // Removing the "@" hides company sign-in at once.
    screen->emailField()->setText("anaacme.com");
    EXPECT_FALSE(section->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->passwordField()->isVisibleTo(screen.get()));

    screen->emailField()->setText("ana@acme.com");
    ASSERT_TRUE(waitUntil([&] { return section->isVisibleTo(screen.get()); }));
    section->button()->click();
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(opened.front());
    EXPECT_EQ(query.queryItemValue("c"), "4");
    EXPECT_TRUE(AuthCallbackGate::instance().isPending(query.queryItemValue("state")));
}

TEST_F(CompanySignIn, AReturnCountsOnlyForASignInStartedHereAndOnlyOnce) {
    (void)container.read(auth);
    ASSERT_TRUE(waitUntil([&] { return container.read(auth).status == AuthStatus::unauthenticated; }));
    const std::optional<QUrl> started = SsoSignIn::begin(QStringLiteral("https://api.test/sso/start"));
    ASSERT_TRUE(started);
    const QString state = QUrlQuery(*started).queryItemValue("state");
    const QString other = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::socialSignIn);
    struct Case {
        const char* name;
        CompanySignInReturn returned;
        QString message;  // empty: signs in
    };
    const std::vector<Case> cases = {
        {"no state", {"", "code-1", ""}, "Company sign-in did not accept that response."},
        {"forged state", {"forged", "code-1", ""}, "Company sign-in did not accept that response."},
        {"state of another sign-in", {other, "code-1", ""}, "Company sign-in did not accept that response."},
        {"started here", {state, "code-1", ""}, ""},
        {"used again", {state, "code-1", ""}, "Company sign-in did not accept that response."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->hideCurrent();
        visited.clear();
        std::unique_ptr<LoginScreen> screen(open(c.returned));
        if (c.message.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return !visited.isEmpty(); }));
            EXPECT_EQ(visited, QStringList{"/today"});
        } else {
            ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
            EXPECT_EQ(message(), c.message);
            EXPECT_TRUE(visited.isEmpty());
        }
    }
    EXPECT_EQ(f.backend.requestsTo("POST", "/api/v1/sso/exchange").size(), 1);
    EXPECT_EQ(f.store->values.value("auth_token"), "t-sso");
}

TEST_F(CompanySignIn, ErrorsFromTheBackendAreNamed) {
    struct Case {
        QString error;
        QString message;
    };
    const std::vector<Case> cases = {
        {"replay", "That sign-in was already used."},
        {"domain", "That email is outside the verified domain."},
        {"whatever", "Company sign-in did not accept that response."},
    };
    for (const Case& c : cases) {
        host->hideCurrent();
        const QString state =
            QUrlQuery(*SsoSignIn::begin(QStringLiteral("https://api.test/s"))).queryItemValue("state");
        std::unique_ptr<LoginScreen> screen(open({state, "", c.error}));
        ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
        EXPECT_EQ(message(), c.message);
    }
    // A failed exchange says the same as an unknown error and stores nothing.
    f.backend.on("POST", "/api/v1/sso/exchange", Answer::rawJson(R"({"data": {"token": ""}})"));
    host->hideCurrent();
    const QString state =
        QUrlQuery(*SsoSignIn::begin(QStringLiteral("https://api.test/s"))).queryItemValue("state");
    std::unique_ptr<LoginScreen> screen(open({state, "code-2", ""}));
    ASSERT_TRUE(waitUntil([&] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), "Company sign-in did not accept that response.");
    EXPECT_TRUE(f.store->values.value("auth_token").isEmpty());
    EXPECT_TRUE(visited.isEmpty());
}

}  // namespace
}  // namespace hm::test

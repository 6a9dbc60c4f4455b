#include <gtest/gtest.h>

#include <QHostAddress>
#include <QUrl>

#include "core/auth/auth_session.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "core/utils/app_state_tracker.h"
#include "data/datasources/datasource_test_support.h"
#include "data/models/user_settings.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/app/root_reactions.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/app_theme.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QByteArray kUser = R"({"user": {"id": 7, "name": "Ana", "email": "ana@b.c", "company": {"id": 3,
    "name": "Acme"}}, "settings": {"theme": "dark", "custom_theme": {"font_scale": 1.2}}})";

void awaitDone(QCoro::Task<void> task) {
    auto wrapped = [](QCoro::Task<void> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    };
    test::runTask(wrapped(std::move(task)));
}

// The app's own holders over a scripted backend, signed in from a stored token.
class RootReactionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureStorageService::instance().resetForTesting();
        SecureStorageService::instance().setBackend(store);
        const QUrl url(QStringLiteral(HM_BACKEND_URL));
        backend = std::make_unique<test::FakeBackend>(QHostAddress::LocalHost, quint16(url.port()));
        if (!backend->isListening()) GTEST_SKIP() << "backend port busy";
        backend->setRecording(true);
        backend->on("GET", "/api/v1/auth/user", Answer::rawJson(kUser));
        backend->on(
            "GET", "/api/v1/auth/settings",
            Answer::rawJson(R"({"settings": {"theme": "dark", "custom_theme": {"font_scale": 1.2}}})"));
        backend->on("POST", "/api/v1/sessions/start", Answer::rawJson(R"({"id": "s1"})"));
        awaitDone(
            SecureStorageService::instance().write(QStringLiteral("auth_token"), QStringLiteral("tok")));
        RootReactions::setUpdateCheckEnabled(false);
        // As in the app, the navigation session follows the sign-in holder and the settings follow it.
        AuthNotifier::setSessionSink([](const signin::AuthState& state) {
            AuthSession::instance().setAuth(signin::toSessionState(state));
        });
        container = std::make_unique<state::ProviderContainer>();
        reactions = std::make_unique<RootReactions>(*container, RootReactions::Hooks{});
        reactions->setClock([this] { return now; });
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }
    void TearDown() override {
        reactions.reset();
        if (container) container->dispose();
        RootReactions::setUpdateCheckEnabled(true);
        AuthNotifier::setSessionSink({});
        AuthSession::instance().setAuth(AuthState{});
        AppTheme::apply(AppTheme::lightTheme());
        SecureStorageService::instance().resetForTesting();
    }
    int userLoads() const {
        return int(backend->requestsTo("GET", QStringLiteral("/api/v1/auth/user")).size());
    }

    test::TempAppSupport support;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<test::FakeBackend> backend;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<RootReactions> reactions;
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
};

TEST_F(RootReactionsTest, TheSavedAppearanceIsAppliedOncePerSignIn) {
    ASSERT_TRUE(
        test::waitUntil([this] { return container->read(appThemeProvider).mode == AppThemeMode::dark; }));
    EXPECT_TRUE(reactions->appearanceApplied());
    EXPECT_TRUE(reactions->sessionActive());
    EXPECT_TRUE(AppTheme::current().isDark());
    EXPECT_TRUE(test::waitUntil([this] { return container->read(appThemeProvider).fontScale == 1.2; }));

    // A local choice made afterwards stays, even when the settings arrive again.
    awaitDone(container->notifier(appThemeProvider)->setThemeMode(AppThemeMode::light));
    UserSettings again;
    again.theme = QStringLiteral("dark");
    container->notifier(userSettingsProvider)->setLoaded(again);
    QCoreApplication::processEvents();
    EXPECT_EQ(container->read(appThemeProvider).mode, AppThemeMode::light);
}

TEST_F(RootReactionsTest, ComingBackRefreshesTheUserAtMostOnceAMinute) {
    const int before = userLoads();
    reactions->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(test::waitUntil([&] { return userLoads() == before + 1; }));
    now = now.addSecs(30);
    reactions->applicationStateChanged(Qt::ApplicationInactive);
    reactions->applicationStateChanged(Qt::ApplicationActive);
    now = now.addSecs(31);
    reactions->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(test::waitUntil([&] { return userLoads() == before + 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(userLoads(), before + 2);
}

TEST_F(RootReactionsTest, AMinimisedWindowCountsAsTheBackground) {
    QWidget window;
    window.show();
    reactions->watchWindow(&window);
    ASSERT_TRUE(AppStateTracker::instance().isForeground());
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(AppStateTracker::instance().isForeground());
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(AppStateTracker::instance().isForeground());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(AppStateTracker::instance().isForeground());
    AppStateTracker::instance().markForeground();
}

TEST_F(RootReactionsTest, TheStartUpSettlesOnceTheSignInCheckEnds) {
    EXPECT_TRUE(reactions->startupDone());
    // Signing out ends the tracked session; the next user gets their own appearance.
    awaitDone(container->notifier(authProvider)->logout());
    ASSERT_TRUE(test::waitUntil(
        [this] { return container->read(authProvider).status == AuthStatus::unauthenticated; }));
    EXPECT_FALSE(reactions->sessionActive());
    EXPECT_FALSE(reactions->appearanceApplied());
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Cancelling the desktop keyring's prompt after a good sign-in signs the user in for this run and says so
// once, instead of leaving them on the sign-in page with nothing said.
TEST_F(RootReactionsTest, ASignInTheCredentialStoreRefusedIsKeptForTheRunAndSaidOnce) {
    QWidget window;
    window.resize(800, 600);
    SnackBarHost* host = SnackBarHost::install(&window);
    RootReactions::Hooks hooks;
    hooks.dialogParent = [&window]() -> QWidget* { return &window; };
    reactions = std::make_unique<RootReactions>(*container, hooks);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->current(), nullptr);
    EXPECT_FALSE(container->read(authProvider).sessionNotRemembered);

    backend->on("POST", "/api/v1/auth/login",
                Answer::rawJson(R"({"user": {"id": 7, "name": "Ana", "email": "ana@b.c"}, "token": "t2"})"));
    store->failWith = QStringLiteral("The prompt was dismissed");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto signedIn = test::runTask(container->notifier(authProvider)->login("ana@b.c", "pw"));
        ASSERT_TRUE(signedIn.value && *signedIn.value) << signedIn.failureText();
        const signin::AuthState auth = container->read(authProvider);
        EXPECT_EQ(auth.status, AuthStatus::authenticated);
        EXPECT_TRUE(auth.sessionNotRemembered);
        EXPECT_FALSE(auth.errorMessage);
        if (attempt == 0) {
            ASSERT_TRUE(test::waitUntil([host] { return host->current() != nullptr; }, 2000));
            EXPECT_TRUE(host->current()->text.contains(QStringLiteral("this session only")));
            host->hideCurrent();
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(host->current(), nullptr) << "said once per run";
    EXPECT_TRUE(reactions->toldSessionNotRemembered());
}

}  // namespace
}  // namespace hm

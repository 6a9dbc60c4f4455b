#include "data/state/auth/auth_notifier.h"

#include <gtest/gtest.h>

#include "core/auth/auth_session.h"
#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"
#include "data/models/company.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "support/fake_clock.h"
#include "support/widget_helpers.h"

namespace hm::test {
namespace {

using signin::AuthState;
using signin::LogoutReason;

const QByteArray kUser =
    R"({"id": 7, "name": "Ana", "email": "ana@b.c", "company": {"id": 3, "name": "Acme"}})";
const QByteArray kAdmin = R"({"id": 1, "name": "Root", "email": "root@b.c", "is_admin": true,
                              "company": {"id": 9, "name": "Back office"}})";

QByteArray userAnswer(const QByteArray& user, const QByteArray& extra = R"(, "settings": {"locale": "en"})") {
    return R"({"user": )" + user + extra + "}";
}

struct AuthNotifierTest : ::testing::Test {
    ClientFixture f;
    FakeClock clock;
    std::shared_ptr<AuthRepository> repo = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    state::NotifierProvider<AuthNotifier> provider{
        [this] { return std::make_shared<AuthNotifier>(repo); },
        state::ProviderOptions{QStringLiteral("authProvider"), false}};
    state::ProviderContainer container;
    QList<hm::AuthState> published;

    AuthNotifierTest() {
        AuthNotifier::setRetryUnit(std::chrono::milliseconds(5));
        AuthNotifier::setSessionSink(
            [this](const AuthState& s) { published.append(signin::toSessionState(s)); });
        f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"locale": "en"})"));
        f.backend.on("POST", "/api/v1/auth/logout", Answer::rawJson("{}"));
    }
    ~AuthNotifierTest() override {
        AuthNotifier::setSessionSink({});
        AuthNotifier::setRetryUnit(std::chrono::milliseconds(1000));
    }

    std::shared_ptr<AuthNotifier> start() { return container.notifier(provider); }
    AuthState state() { return container.read(provider); }
    bool settlesOn(AuthStatus status) {
        return waitUntil([&] { return state().status == status; }, 5000);
    }
    template <class T>
    T await(QCoro::Task<T> task) {
        auto result = runTask(std::move(task));
        EXPECT_FALSE(result.failure) << result.failureText();
        return result.value.value_or(T{});
    }
    void awaitVoid(QCoro::Task<void> task) {
        auto wrapped = [](QCoro::Task<void> inner) -> QCoro::Task<bool> {
            co_await std::move(inner);
            co_return true;
        };
        await(wrapped(std::move(task)));
    }
    std::optional<QString> companyId() { return container.read(currentCompanyIdProvider); }
    // A signed-in session past the grace period that keeps 401 answers of a fresh sign-in harmless.
    std::shared_ptr<AuthNotifier> signedIn(const QByteArray& user = kUser) {
        f.store->values = {{"auth_token", "t-ana"}, {"user_id", "7"}};
        f.backend.on("GET", "/api/v1/auth/user", Answer::rawJson(userAnswer(user)));
        auto notifier = start();
        EXPECT_TRUE(settlesOn(AuthStatus::authenticated));
        clock.advanceSecs(6);
        return notifier;
    }
};

TEST_F(AuthNotifierTest, StartWithoutTokenSignsOutWithoutAskingTheBackend) {
    start();
    EXPECT_EQ(published.first().status, AuthStatus::loading);
    ASSERT_TRUE(settlesOn(AuthStatus::unauthenticated));
    EXPECT_TRUE(f.backend.requests().isEmpty());
    EXPECT_FALSE(state().user);
    EXPECT_EQ(published.last().status, AuthStatus::unauthenticated);
}

TEST_F(AuthNotifierTest, StoredTokenSignsInAndPublishesUserAndCompany) {
    signedIn();
    const AuthState now = state();
    EXPECT_EQ(now.user->email, "ana@b.c");
    EXPECT_FALSE(now.isImpersonating);
    EXPECT_EQ(companyId(), QStringLiteral("3"));
    ASSERT_TRUE(published.last().user);
    EXPECT_TRUE(published.last().user->hasCompany);
    // The answer carried the settings, so they are not fetched again, and they are handed on once.
    EXPECT_TRUE(f.backend.requestsTo("GET", "/api/v1/auth/settings").isEmpty());
    EXPECT_TRUE(AuthNotifier::takePrefetchedUserSettings());
    EXPECT_FALSE(AuthNotifier::takePrefetchedUserSettings());
}

TEST_F(AuthNotifierTest, StartUpRetriesOnlyPassingFailures) {
    struct Case {
        const char* name;
        QList<Answer> answers;
        AuthStatus settled;
        int attempts;
    };
    const Answer ok = Answer::rawJson(userAnswer(kUser, ""));
    const Answer busy = Answer::rawJson(R"({"message": "Bad gateway"})", 502);
    const std::vector<Case> cases = {
        {"lasting 502", {busy}, AuthStatus::unauthenticated, 5},
        {"401 is final",
         {Answer::rawJson(R"({"message": "Unauthenticated."})", 401)},
         AuthStatus::unauthenticated,
         1},
        {"403 is final", {Answer::rawJson(R"({"message": "No"})", 403)}, AuthStatus::unauthenticated, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state::ProviderContainer fresh;
        f.backend.clearRequests();
        f.store->values = {{"auth_token", "t-ana"}, {"user_id", "7"}};
        f.backend.on("GET", "/api/v1/auth/user", c.answers);
        fresh.notifier(provider);
        ASSERT_TRUE(waitUntil([&] { return fresh.read(provider).status != AuthStatus::loading; }, 5000));
        EXPECT_EQ(fresh.read(provider).status, c.settled);
        EXPECT_EQ(f.backend.requestsTo("GET", "/api/v1/auth/user").size(), c.attempts);
        EXPECT_FALSE(fresh.read(provider).logoutReason);
        // Passing failures never delete the stored session; the next start tries it again.
        if (c.attempts > 1) {
            EXPECT_EQ(f.store->values.value("auth_token"), "t-ana");
        }
        if (c.settled == AuthStatus::authenticated) {  // the settings were missing: loaded once
            EXPECT_EQ(f.backend.requestsTo("GET", "/api/v1/auth/settings").size(), 1);
        }
    }
}

TEST_F(AuthNotifierTest, FailedSignInReportsAndTheNextOneSignsIn) {
    auto notifier = start();
    ASSERT_TRUE(settlesOn(AuthStatus::unauthenticated));
    f.backend.on("POST", "/api/v1/auth/login",
                 Answer::rawJson(R"({"message": "The given data was invalid.",
                                    "errors": {"email": ["Unknown e-mail.", "second"], "password": [], "x": "y"}})",
                                 422));
    EXPECT_FALSE(await(notifier->login("who@b.c", "pw")));
    AuthState failed = state();
    EXPECT_EQ(failed.status, AuthStatus::error);
    ASSERT_TRUE(failed.errorMessage);
    EXPECT_TRUE(f.store->values.isEmpty());

    f.backend.on("POST", "/api/v1/auth/login",
                 Answer::rawJson(R"({"user": )" + kUser + R"(, "token": "t-new"})"));
    f.backend.on("GET", "/api/v1/auth/user", Answer::rawJson(userAnswer(kUser)));
    EXPECT_TRUE(await(notifier->login("ana@b.c", "pw")));
    const AuthState ok = state();
    EXPECT_EQ(ok.status, AuthStatus::authenticated);
    EXPECT_FALSE(ok.errorMessage);
    EXPECT_FALSE(ok.fieldErrors);
    EXPECT_EQ(f.store->values.value("auth_token"), "t-new");
    EXPECT_EQ(companyId(), QStringLiteral("3"));
    EXPECT_TRUE(TokenInvalidationManager::isInGracePeriod());
}

TEST_F(AuthNotifierTest, RejectedTokenEndsTheSessionOnce) {
    signedIn();
    TokenInvalidationManager::notifyInvalidation();
    const AuthState ended = state();
    EXPECT_EQ(ended.status, AuthStatus::unauthenticated);
    EXPECT_FALSE(ended.user);
    EXPECT_EQ(ended.logoutReason, LogoutReason::sessionReplaced);
    EXPECT_TRUE(waitUntil([&] { return f.store->values.isEmpty(); }));
    EXPECT_FALSE(companyId());
    EXPECT_EQ(AuthSession::instance().takeSignedOutEmail(), QStringLiteral("ana@b.c"));

    // A second rejection finds nobody signed in and changes nothing.
    const qsizetype count = published.size();
    TokenInvalidationManager::setToken(QStringLiteral("t"), std::nullopt);
    TokenInvalidationManager::notifyInvalidation();
    EXPECT_EQ(published.size(), count);
}

TEST_F(AuthNotifierTest, SignOutClearsEverythingEvenWithTheBackendDown) {
    auto notifier = signedIn();
    f.backend.on("POST", "/api/v1/auth/logout", Answer::rawJson(R"({"message": "Down"})", 503));
    awaitVoid(notifier->logout());
    AuthState fresh;
    fresh.status = AuthStatus::unauthenticated;
    EXPECT_EQ(state(), fresh);
    EXPECT_TRUE(f.store->values.isEmpty());
    EXPECT_FALSE(TokenInvalidationManager::cachedToken());
    EXPECT_FALSE(TokenInvalidationManager::isLoggingOut());
    EXPECT_FALSE(companyId());
    EXPECT_EQ(published.last().status, AuthStatus::unauthenticated);
}

TEST_F(AuthNotifierTest, ViewAsStartsAndStops) {
    auto notifier = signedIn(kAdmin);
    f.backend.on("GET", "/api/v1/auth/user", [](const RecordedRequest& request) {
        const bool asAna = request.header("Authorization") == "Bearer t-ana";
        return Answer::rawJson(userAnswer(asAna ? kUser : kAdmin));
    });
    f.store->values["auth_token"] = "t-admin";
    EXPECT_TRUE(await(notifier->startImpersonation("t-ana", "")));
    AuthState viewing = state();
    EXPECT_TRUE(viewing.isImpersonating);
    EXPECT_EQ(viewing.impersonatedUserName, QStringLiteral("Ana"));
    EXPECT_EQ(viewing.originalToken, QStringLiteral("t-admin"));
    EXPECT_EQ(companyId(), QStringLiteral("3"));
    EXPECT_EQ(f.store->values.value("impersonation_admin_token"), "t-admin");

    // A rejected token while viewing returns to the administrator instead of signing out.
    clock.advanceSecs(6);
    TokenInvalidationManager::notifyInvalidation();
    ASSERT_TRUE(waitUntil([&] { return !state().isImpersonating; }));
    EXPECT_EQ(state().status, AuthStatus::authenticated);
    EXPECT_EQ(state().user->email, "root@b.c");
    EXPECT_EQ(f.store->values.value("auth_token"), "t-admin");
    EXPECT_FALSE(f.store->values.contains("impersonation_admin_token"));
    EXPECT_EQ(companyId(), QStringLiteral("9"));
}

TEST_F(AuthNotifierTest, FailedViewAsRestoresTheAdministrator) {
    auto notifier = signedIn(kAdmin);
    f.store->values["auth_token"] = "t-admin";
    f.backend.on("GET", "/api/v1/auth/user", [](const RecordedRequest& request) {
        if (request.header("Authorization") == "Bearer t-bad")
            return Answer::rawJson(R"({"message": "Server Error"})", 500);
        return Answer::rawJson(userAnswer(kAdmin));
    });
    const AuthState before = state();
    EXPECT_FALSE(await(notifier->startImpersonation("t-bad", "Bo")));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(f.store->values.value("auth_token"), "t-admin");
    EXPECT_EQ(TokenInvalidationManager::cachedToken(), QStringLiteral("t-admin"));
    EXPECT_FALSE(f.store->values.contains("impersonation_admin_token"));

    // Without a stored token there is no session to come back to, so "view as" does not start.
    f.store->values.clear();
    EXPECT_FALSE(await(notifier->startImpersonation("t-ana", "")));
    EXPECT_FALSE(state().isImpersonating);
}

TEST_F(AuthNotifierTest, SilentRefreshPublishesOnlyChanges) {
    auto notifier = signedIn();
    const qsizetype count = published.size();
    awaitVoid(notifier->refreshUserSilently());
    EXPECT_EQ(published.size(), count);
    f.backend.on("GET", "/api/v1/auth/user", Answer::rawJson(userAnswer(kUser, R"(, "needs_name": true)")));
    awaitVoid(notifier->refreshUserSilently());
    EXPECT_TRUE(state().needsName);
    EXPECT_EQ(published.size(), count + 1);
}

TEST_F(AuthNotifierTest, SavedCompanyReplacesOnlyItsOwnFields) {
    auto notifier =
        signedIn(R"({"id": 7, "name": "Ana", "email": "ana@b.c", "company": {"id": 3, "name": "Acme",
        "country": "BR", "user_time_clock_only": true, "user_role": "member", "timezone": "America/Recife"}})");
    Company saved;
    saved.id = QStringLiteral("3");
    saved.name = QStringLiteral("Acme Stone");
    saved.country = QStringLiteral("US");
    saved.quoteNumberStart = 500;
    notifier->updateCompanyFromModel(saved);
    const AuthCompany company = *state().user->company;
    EXPECT_EQ(company.name, "Acme Stone");
    EXPECT_EQ(company.quoteNumberStart, 500);
    EXPECT_EQ(company.country, QStringLiteral("BR"));  // the session's own value until the next reload
    EXPECT_TRUE(company.userTimeClockOnly);
    EXPECT_EQ(company.userRole, QStringLiteral("member"));
    EXPECT_EQ(company.timezone, QStringLiteral("America/Recife"));

    // A user who had no company owns the one they just saved, and the session reloads the user.
    signin::AuthState noCompany = state();
    noCompany.user->company.reset();
    notifier->setState(noCompany);
    f.backend.clearRequests();
    notifier->updateCompanyFromModel(saved);
    EXPECT_EQ(state().user->company->userRole, QStringLiteral("owner"));
    EXPECT_TRUE(state().user->company->userPermissions->at("delete_company"));
    EXPECT_EQ(companyId(), QStringLiteral("3"));
    EXPECT_TRUE(f.backend.waitForRequests(1));
    EXPECT_EQ(f.backend.requestsTo("GET", "/api/v1/auth/user").size(), 1);
}

TEST(SignInStateTest, CopyWithKeepsAbsentValuesAndFlagsEmptyFields) {
    AuthState full;
    full.status = AuthStatus::error;
    full.errorMessage = QStringLiteral("x");
    full.fieldErrors = QMap<QString, QString>{{"email", "y"}};
    full.logoutReason = LogoutReason::sessionReplaced;
    full.isImpersonating = true;
    full.impersonatedUserName = QStringLiteral("Bo");
    full.originalToken = QStringLiteral("t");
    EXPECT_EQ(full.copyWith({}), full);
    signin::AuthStateChange clearAll;
    clearAll.clearErrors = true;
    clearAll.clearLogoutReason = true;
    clearAll.clearImpersonation = true;
    clearAll.errorMessage = QStringLiteral("ignored");
    const AuthState cleared = full.copyWith(clearAll);
    EXPECT_FALSE(cleared.errorMessage);
    EXPECT_FALSE(cleared.fieldErrors);
    EXPECT_FALSE(cleared.logoutReason);
    EXPECT_FALSE(cleared.isImpersonating);
    EXPECT_FALSE(cleared.impersonatedUserName);
    EXPECT_FALSE(cleared.originalToken);
    EXPECT_EQ(cleared.status, AuthStatus::error);
}

}  // namespace
}  // namespace hm::test

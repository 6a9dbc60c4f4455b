#include "data/repositories/auth_repository.h"

#include <gtest/gtest.h>

#include "core/network/token_invalidation_manager.h"
#include "core/services/secure_storage_service.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

const QByteArray kSignIn = R"({"success": true, "data": {"user": {"id": 7, "name": "Ana", "email": "a@b.c"},
                                                          "token": "new-token"}})";

struct AuthRepositoryTest : ::testing::Test {
    ClientFixture f;
    AuthRepository repo{std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance()};

    // A previous session with a support login-as running.
    void storeOldSession() {
        f.store->values = {{"auth_token", "old"},
                           {"user_id", "3"},
                           {"impersonation_admin_token", "admin"},
                           {"impersonation_user_name", "Bo"}};
    }
};

TEST_F(AuthRepositoryTest, SignInStoresTheSessionAndEndsALoginAs) {
    storeOldSession();
    f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(kSignIn));
    const auto login = runTask(repo.login("a@b.c", "pw"));
    ASSERT_TRUE(login.value) << login.failureText();
    EXPECT_EQ(f.store->values, (QHash<QString, QString>{{"auth_token", "new-token"}, {"user_id", "7"}}));
    EXPECT_EQ(TokenInvalidationManager::cachedToken(), QStringLiteral("new-token"));
    EXPECT_EQ(TokenInvalidationManager::cachedUserId(), QStringLiteral("7"));

    // The outside sign-in does the same.
    storeOldSession();
    f.backend.on("POST", "/api/v1/auth/social/login", Answer::rawJson(kSignIn));
    ASSERT_FALSE(taskFailure(repo.socialLogin("idt", "", "n")));
    EXPECT_EQ(f.store->values, (QHash<QString, QString>{{"auth_token", "new-token"}, {"user_id", "7"}}));
}

// A user who cancels the desktop keyring's prompt is still signed in, from memory, for this run only; the
// store is not asked again (each ask would show the prompt again).
TEST_F(AuthRepositoryTest, ARefusedCredentialStoreKeepsTheSessionInMemoryForTheRun) {
    f.backend.on("POST", "/api/v1/auth/login", Answer::rawJson(kSignIn));
    EXPECT_TRUE(repo.sessionRemembered());
    f.store->failWith = QStringLiteral("The user cancelled the prompt");
    const auto login = runTask(repo.login("a@b.c", "pw"));
    ASSERT_TRUE(login.value) << login.failureText();
    EXPECT_FALSE(repo.sessionRemembered());
    EXPECT_EQ(TokenInvalidationManager::cachedToken(), QStringLiteral("new-token"));
    EXPECT_EQ(TokenInvalidationManager::cachedUserId(), QStringLiteral("7"));
    EXPECT_EQ(f.store->calls.filter(QStringLiteral("write:")),
              QStringList{QStringLiteral("write:auth_token")});
    const auto token = runTask(repo.getToken());
    EXPECT_EQ(*token.value, std::optional<QString>(QStringLiteral("new-token")));
    EXPECT_TRUE(*runTask(repo.isAuthenticated()).value);
}

TEST_F(AuthRepositoryTest, AFailedSignInStoresNothing) {
    const std::vector<Answer> answers = {
        Answer::rawJson(R"({"message": "Wrong password"})", 401),
        Answer::rawJson(R"({"user": {"id": 7, "name": "Ana", "email": "a@b.c"}, "token": ""})"),
        Answer::rawJson(R"({"user": {"id": 7, "name": "Ana", "email": "a@b.c"}})"),
    };
    for (const Answer& answer : answers) {
        storeOldSession();
        const auto before = f.store->values;
        f.backend.on("POST", "/api/v1/auth/login", answer);
        EXPECT_TRUE(runTask(repo.login("a@b.c", "pw")).failedWith<AppException>());
        EXPECT_EQ(f.store->values, before);
        EXPECT_FALSE(TokenInvalidationManager::cachedToken());
    }
}

TEST_F(AuthRepositoryTest, StoredTokenDecidesTheSession) {
    auto authenticated = runTask(repo.isAuthenticated());
    EXPECT_FALSE(*authenticated.value);

    f.store->values = {{"auth_token", "t"}, {"user_id", "9"}};
    ASSERT_FALSE(taskFailure(repo.saveToken("login-as")));
    EXPECT_EQ(f.store->values, (QHash<QString, QString>{{"auth_token", "login-as"}}));
    TokenInvalidationManager::resetForTesting();
    authenticated = runTask(repo.isAuthenticated());
    EXPECT_TRUE(*authenticated.value);
    EXPECT_EQ(TokenInvalidationManager::cachedToken(), QStringLiteral("login-as"));
    EXPECT_FALSE(TokenInvalidationManager::cachedUserId());
    EXPECT_EQ(*runTask(repo.getToken()).value, QStringLiteral("login-as"));

    // An empty stored token is no session and never reaches the requests.
    f.store->values = {{"auth_token", ""}, {"user_id", "9"}};
    EXPECT_FALSE(*runTask(repo.isAuthenticated()).value);
    EXPECT_FALSE(TokenInvalidationManager::cachedToken());
}

TEST_F(AuthRepositoryTest, LoginAsSessionIsKeptUntilCleared) {
    EXPECT_FALSE(*runTask(repo.readImpersonationSession()).value);
    ASSERT_FALSE(taskFailure(repo.saveImpersonationSession("admin", "Bo")));
    const auto session = runTask(repo.readImpersonationSession());
    ASSERT_TRUE(session.value && *session.value);
    EXPECT_EQ((*session.value)->adminToken, QStringLiteral("admin"));
    EXPECT_EQ((*session.value)->userName, QStringLiteral("Bo"));

    f.store->values = {{"impersonation_admin_token", ""}, {"impersonation_user_name", "Bo"}};
    EXPECT_FALSE(*runTask(repo.readImpersonationSession()).value);
    f.store->values = {{"impersonation_admin_token", "admin"}};
    EXPECT_EQ((*runTask(repo.readImpersonationSession()).value)->userName, QString());

    ASSERT_FALSE(taskFailure(repo.clearImpersonationSession()));
    EXPECT_TRUE(f.store->values.isEmpty());
}

TEST_F(AuthRepositoryTest, SignOutClearsEverythingEvenWhenTheServerIsGone) {
    for (const Answer& answer : {Answer::drop(), Answer::rawJson("{}")}) {
        storeOldSession();
        TokenInvalidationManager::setToken(QStringLiteral("old"), QStringLiteral("3"));
        f.backend.on("POST", "/api/v1/auth/logout", answer);
        EXPECT_FALSE(taskFailure(repo.logout()));
        EXPECT_TRUE(f.store->values.isEmpty());
        EXPECT_FALSE(TokenInvalidationManager::cachedToken());
    }
    storeOldSession();
    ASSERT_FALSE(taskFailure(repo.clearStoredSession()));
    EXPECT_TRUE(f.store->values.isEmpty());
    EXPECT_TRUE(f.backend.requestsTo("*", "/api/v1/auth/logout").size() == 2);
}

TEST_F(AuthRepositoryTest, SettingsAndDeletionAnswers) {
    f.backend.on("GET", "/api/v1/auth/settings",
                 Answer::rawJson(R"({"success": true, "data": {"settings": {"currency": "EUR"}}})"));
    const auto settings = runTask(repo.getSettings());
    ASSERT_TRUE(settings.value) << settings.failureText();
    EXPECT_EQ(settings.value->currency, QStringLiteral("EUR"));

    f.backend.on("POST", "/api/v1/auth/request-deletion",
                 Answer::rawJson(R"({"data": {"deletion_scheduled_at": "2026-02-03T04:05:06Z"}})"));
    const auto when = runTask(repo.requestAccountDeletion());
    ASSERT_TRUE(when.value) << when.failureText();
    EXPECT_EQ(*when.value, *DateTime::parseIso8601(QStringLiteral("2026-02-03T04:05:06Z")));
    for (const QByteArray& answer :
         {QByteArray("{}"), QByteArray(R"({"data": {"deletion_scheduled_at": "soon"}})")}) {
        f.backend.on("POST", "/api/v1/auth/request-deletion", Answer::rawJson(answer));
        const auto failed = runTask(repo.requestAccountDeletion());
        EXPECT_TRUE(failed.failure && !failed.failedWith<AppException>()) << failed.failureText();
    }
}

}  // namespace
}  // namespace hm::test

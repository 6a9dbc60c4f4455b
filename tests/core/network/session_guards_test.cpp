#include <gtest/gtest.h>

#include "core/network/network_test_support.h"
#include "support/fake_clock.h"

namespace hm::test {
namespace {

struct GuardFixture : ClientFixture {
    FakeClock clock;
    int signOuts = 0;
    std::optional<QString> prompt;
    QList<UnexpectedErrorContext> reports;

    GuardFixture() {
        TokenInvalidationManager::setOnTokenInvalidated([this] { ++signOuts; });
        EmailUnverifiedManager::setOnEmailUnverified(
            [this](const std::optional<QString>& m) { prompt = m.value_or(""); });
        UnexpectedErrorManager::setOnUnexpectedError(
            [this](const UnexpectedErrorContext& c) { reports.append(c); });
        MaintenanceModeManager::setBaseUrl(backend.apiUrl());
    }
    ~GuardFixture() {
        TokenInvalidationManager::setOnTokenInvalidated(nullptr);
        EmailUnverifiedManager::setOnEmailUnverified(nullptr);
        UnexpectedErrorManager::setOnUnexpectedError(nullptr);
        MaintenanceModeManager::dismiss();
    }
    void signedIn(const QString& token = QStringLiteral("old")) {
        TokenInvalidationManager::setToken(token, QStringLiteral("u1"));
        TokenInvalidationManager::markAuthenticated();
        clock.advanceSecs(6);
    }
};

TEST(SessionGuardsTest, RejectedTokenEndsSessionOnlyWhenItShould) {
    struct Case {
        const char* name;
        QString path;
        bool withToken;
        bool inGrace;
        bool loggingOut;
        std::optional<QString> storedToken;
        std::optional<QString> storedUser;
        int signOuts;
        QString tokenAfter;  // empty: none
    };
    const QList<Case> cases = {
        {"plain 401", "/clients", true, false, false, QStringLiteral("old"), QStringLiteral("u1"), 1, {}},
        {"wrong password", "/auth/login", true, false, false, std::nullopt, std::nullopt, 0, "old"},
        {"no token sent", "/clients", false, false, false, std::nullopt, std::nullopt, 0, {}},
        {"just confirmed", "/clients", true, true, false, std::nullopt, std::nullopt, 0, "old"},
        {"signing out", "/auth/logout", true, false, true, std::nullopt, std::nullopt, 0, "old"},
        {"newer token same user", "/clients", true, false, false, QStringLiteral("new"), QStringLiteral("u1"),
         0, "new"},
        {"newer token other user",
         "/clients",
         true,
         false,
         false,
         QStringLiteral("new"),
         QStringLiteral("u2"),
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardFixture f;
        f.backend.on("*", "/api/v1" + c.path, Answer::error(401, QStringLiteral("Unauthenticated.")));
        if (c.withToken) f.signedIn();
        if (c.inGrace) TokenInvalidationManager::markAuthenticated();
        if (c.loggingOut) TokenInvalidationManager::markLoggingOut();
        if (c.storedToken) f.store->values.insert(QStringLiteral("auth_token"), *c.storedToken);
        if (c.storedUser) f.store->values.insert(QStringLiteral("user_id"), *c.storedUser);

        const Outcome out = await(f.api->get(c.path));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->httpStatus(), 401);  // the caller always gets the error
        QCoreApplication::processEvents();
        EXPECT_EQ(f.signOuts, c.signOuts);
        EXPECT_EQ(TokenInvalidationManager::cachedToken().value_or(QString()), c.tokenAfter);
    }
}

TEST(SessionGuardsTest, RejectedTokenDeletesStoredSessionEvenWhileSigningOut) {
    GuardFixture f;
    f.backend.on("POST", "/api/v1/auth/logout", Answer::error(401, QStringLiteral("Unauthenticated.")));
    f.signedIn();
    f.store->values.insert(QStringLiteral("auth_token"), QStringLiteral("old"));
    f.store->values.insert(QStringLiteral("user_id"), QStringLiteral("u1"));
    TokenInvalidationManager::markLoggingOut();
    await(f.api->post(QStringLiteral("/auth/logout")));
    EXPECT_TRUE(f.store->values.isEmpty());
    EXPECT_EQ(f.signOuts, 0);
}

TEST(SessionGuardsTest, EmailUnverifiedRaisesPromptByCodeOnly) {
    GuardFixture f;
    f.backend.on(
        "GET", "/api/v1/a",
        Answer::json(QJsonObject{{"code", "email_unverified"}, {"message", "Verify your e-mail"}}, 403));
    f.backend.on("GET", "/api/v1/b", Answer::json(QJsonObject{{"error_code", "email_unverified"}}, 403));
    await(f.api->get(QStringLiteral("/b")));
    EXPECT_FALSE(f.prompt);
    await(f.api->get(QStringLiteral("/a")));
    EXPECT_EQ(f.prompt, QStringLiteral("Verify your e-mail"));
    EXPECT_TRUE(EmailUnverifiedManager::justShown(QStringLiteral("Error: Verify your e-mail")));
    f.clock.advanceSecs(10);
    EXPECT_FALSE(EmailUnverifiedManager::justShown(QStringLiteral("Verify your e-mail")));
}

TEST(SessionGuardsTest, MaintenanceOn503WithoutCodeAndHealthProbeEndsIt) {
    GuardFixture f;
    f.backend.on("GET", "/api/v1/coded", Answer::json(QJsonObject{{"error_code", "queue_full"}}, 503));
    f.backend.on("GET", "/api/v1/html", Answer::html("<html>down</html>", 503));
    f.backend.on("GET", "/api/v1/system/health", Answer::json(QJsonObject{{"status", "ok"}}));
    await(f.api->get(QStringLiteral("/coded")));
    EXPECT_FALSE(MaintenanceModeManager::isInMaintenance());
    await(f.api->get(QStringLiteral("/html")));
    EXPECT_TRUE(MaintenanceModeManager::isInMaintenance());
    EXPECT_TRUE(MaintenanceModeManager::isPolling());
    QCoro::waitFor(MaintenanceModeManager::checkHealth());
    EXPECT_FALSE(MaintenanceModeManager::isInMaintenance());
    EXPECT_FALSE(f.backend.requestsTo("GET", "/api/v1/system/health").isEmpty());
    EXPECT_TRUE(f.reports.isEmpty());  // infrastructure statuses are never reported
}

TEST(SessionGuardsTest, UnexpectedServerErrorsReportedWithoutSecrets) {
    GuardFixture f;
    f.backend.on("POST", "/api/v1/invoices",
                 Answer::json(QJsonObject{{"message", "Undefined index"}, {"api_key", "k"}}, 500));
    f.backend.on("POST", "/api/v1/payments/charge", Answer::error(500, QStringLiteral("gateway")));
    f.backend.on("POST", "/api/v1/support/tickets", Answer::error(500, QStringLiteral("x")));
    f.backend.on(
        "POST", "/api/v1/deploy",
        Answer::error(500, QStringLiteral("file_put_contents(routes-v7.php): No such file or directory")));

    await(f.api->post(QStringLiteral("/invoices"),
                      Json{{"total", 10}, {"password", "hunter2"}, {"card_number", "4242"}}));
    await(f.api->post(QStringLiteral("/invoices"), Json{{"total", 10}}));  // same key within a minute
    await(f.api->post(QStringLiteral("/payments/charge"), Json{{"amount", 5}}));
    await(f.api->post(QStringLiteral("/support/tickets"), Json{{"a", 1}}));
    await(f.api->post(QStringLiteral("/deploy")));
    ASSERT_EQ(f.reports.size(), 2);
    const UnexpectedErrorContext& first = f.reports[0];
    EXPECT_EQ(first.method, QStringLiteral("POST"));
    EXPECT_EQ(first.path, QStringLiteral("/invoices"));
    EXPECT_EQ(first.statusCode, 500);
    EXPECT_EQ(first.requestData->dump(), R"({"total":10,"password":"***","card_number":"***"})");
    EXPECT_EQ((*first.responseData)["api_key"], "***");
    EXPECT_EQ(f.reports[1].path, QStringLiteral("/payments/charge"));
    EXPECT_FALSE(f.reports[1].requestData);
}

TEST(SessionGuardsTest, ATokenInThePathNeverReachesTheReport) {
    GuardFixture f;
    f.backend.on("POST", "/api/v1/invitations/:token/accept", Answer::error(500, QStringLiteral("boom")));
    await(f.api->post(QStringLiteral("/invitations/Hq7-xK2p9/accept?token=again")));
    ASSERT_EQ(f.reports.size(), 1);
    EXPECT_EQ(f.reports[0].path, QStringLiteral("/invitations/***/accept?token=***"));
}

TEST(SessionGuardsTest, ReportsStopAfterTenAndRepeatAfterAMinute) {
    GuardFixture f;
    for (int i = 0; i < 12; ++i)
        UnexpectedErrorManager::notify(
            {QStringLiteral("GET"), QStringLiteral("/p%1").arg(i), 500, {}, {}, {}});
    EXPECT_EQ(f.reports.size(), 10);

    UnexpectedErrorManager::resetForTesting();
    UnexpectedErrorManager::setOnUnexpectedError(
        [&](const UnexpectedErrorContext& c) { f.reports.append(c); });
    f.reports.clear();
    const UnexpectedErrorContext same{QStringLiteral("GET"), QStringLiteral("/x"), 500, {}, {}, {}};
    UnexpectedErrorManager::notify(same);
    f.clock.advanceSecs(59);
    UnexpectedErrorManager::notify(same);
    f.clock.advanceSecs(1);
    UnexpectedErrorManager::notify(same);
    EXPECT_EQ(f.reports.size(), 2);
}

TEST(SessionGuardsTest, TokenCacheRules) {
    GuardFixture f;
    TokenInvalidationManager::setToken(std::nullopt, QStringLiteral("u1"));
    EXPECT_FALSE(TokenInvalidationManager::cachedUserId());
    TokenInvalidationManager::setToken(QStringLiteral("t"), QStringLiteral("u1"));
    TokenInvalidationManager::markAuthenticated();
    f.clock.advanceMs(4999);
    TokenInvalidationManager::notifyInvalidation();
    EXPECT_EQ(f.signOuts, 0);
    f.clock.advanceMs(1);
    EXPECT_FALSE(TokenInvalidationManager::isInGracePeriod());
    TokenInvalidationManager::markLoggingOut();
    TokenInvalidationManager::notifyInvalidation();
    EXPECT_EQ(f.signOuts, 0);
    TokenInvalidationManager::setLoggingOut(false);
    TokenInvalidationManager::notifyInvalidation();
    EXPECT_EQ(f.signOuts, 1);
    EXPECT_FALSE(TokenInvalidationManager::cachedToken());
}

}  // namespace
}  // namespace hm::test

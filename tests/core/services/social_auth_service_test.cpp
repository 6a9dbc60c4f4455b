#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

#include "core/services/social_auth_service.h"
#include "service_test_helpers.h"
#include "support/http_fetch.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

// Plays the system browser: remembers the address it was asked to open.
struct FakeBrowser {
    bool canOpen = true;
    QUrl opened;

    UrlLauncher launcher() {
        return {[this](const QUrl&) -> QCoro::Task<bool> { co_return canOpen; },
                [this](const QUrl& url) -> QCoro::Task<bool> {
                    opened = url;
                    co_return true;
                }};
    }
    // The callback address the backend would send the browser back to.
    QUrl callback() const {
        return QUrl(QUrlQuery(opened).queryItemValue("redirect_to", QUrl::FullyDecoded));
    }
};

class SocialAuthServiceTest : public ::testing::Test {
protected:
    // Starts the flow; the coroutine runs until it waits for the browser.
    void begin() {
        flow = std::make_unique<QCoro::Task<OAuthCallbackResult>>(wrapFlow());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.opened.isEmpty() || finished; }, 2000));
    }
    QCoro::Task<OAuthCallbackResult> wrapFlow() {
        try {
            auto result = co_await service.startExternalOAuth();
            finished = true;
            outcome = result;
            co_return result;
        } catch (const std::exception& e) {
            finished = true;
            error = e.what();
            co_return OAuthCallbackResult{};
        }
    }
    test::HttpResult browse(const QString& pathAndQuery, QByteArray method = "GET") {
        const QUrl base = browser.callback();
        return test::httpFetch(
            network, {method, QStringLiteral("http://127.0.0.1:%1").arg(base.port()) + pathAndQuery});
    }
    QString state() const { return QUrlQuery(browser.callback()).queryItemValue("state"); }

    FakeBrowser browser;
    SocialAuthService service{"http://backend.test/api/v1", browser.launcher()};
    QNetworkAccessManager network;
    std::unique_ptr<QCoro::Task<OAuthCallbackResult>> flow;
    bool finished = false;
    std::optional<OAuthCallbackResult> outcome;
    std::string error;
};

TEST_F(SocialAuthServiceTest, SignInAddressCarriesALoopbackCallbackWithOurState) {
    begin();
    EXPECT_EQ(browser.opened.toString(QUrl::RemoveQuery),
              "http://backend.test/api/v1/auth/social/google/redirect");
    const QUrl callback = browser.callback();
    EXPECT_EQ(callback.host(), "localhost");
    EXPECT_EQ(callback.path(), "/callback");
    EXPECT_GE(state().size(), 32);  // unguessable: at least 192 random bits
    browse("/callback?state=" + state() + "&token=t");
}

TEST_F(SocialAuthServiceTest, OtherPathsAndForgedCallbacksAreRefusedThenTheRealOneEndsTheFlow) {
    begin();
    EXPECT_EQ(browse("/favicon.ico").status, 404);
    EXPECT_EQ(browse("/callback?token=stolen").status, 400);            // no state
    EXPECT_EQ(browse("/callback?state=abc&token=stolen").status, 400);  // not our state
    EXPECT_EQ(browse("/callback?state=" + state() + "&token=x", "POST").status, 405);
    EXPECT_FALSE(finished);

    const auto page = browse("/callback?state=" + state() + "&token=tok%201&user_id=7&name=Ana");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("Login Successful!"));
    EXPECT_TRUE(page.body.contains("#2e7d32"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 2000));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, (OAuthCallbackResult{"tok 1", "7", "Ana", std::nullopt}));
    EXPECT_TRUE(outcome->isSuccess());

    // The server is gone after the one callback.
    EXPECT_NE(browse("/callback?state=" + state() + "&token=second").error, QNetworkReply::NoError);
}

TEST_F(SocialAuthServiceTest, TheGreenPageNeedsAToken) {
    const std::vector<std::tuple<QString, bool, std::optional<QString>>> cases = {
        {"", false, std::nullopt},        // neither token nor error: not a success
        {"&error=", false, QString("")},  // an empty error is still an error
        {"&error=denied&token=t", false, QString("denied")},
    };
    for (const auto& [extra, success, errorText] : cases) {
        finished = false;
        outcome.reset();
        browser.opened.clear();
        begin();
        const auto page = browse("/callback?state=" + state() + extra);
        EXPECT_TRUE(page.body.contains(success ? "Login Successful!" : "Authentication Failed"))
            << extra.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 2000));
        EXPECT_EQ(outcome->isSuccess(), success);
        EXPECT_EQ(outcome->error, errorText);
    }
}

TEST_F(SocialAuthServiceTest, TimeOutAndUnopenableBrowserFail) {
    service.setTimeoutMsForTesting(100);
    begin();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 2000));
    EXPECT_EQ(error, "OAuth login timed out. Please try again.");
    EXPECT_NE(browse("/callback?state=" + state() + "&token=late").error, QNetworkReply::NoError);

    finished = false;
    browser.canOpen = false;
    browser.opened.clear();
    begin();
    EXPECT_TRUE(finished);
    EXPECT_EQ(error, "Could not launch OAuth URL");
}

TEST_F(SocialAuthServiceTest, AppleSignInIsNotOffered) {
    EXPECT_FALSE(service.isAppleSignInAvailable());
    EXPECT_FALSE(service.isAppleSignInAvailable());
    EXPECT_EQ(test::runTask(service.signInWithApple()).error,
              std::optional<std::string>("Sign in with Apple is not available on this device."));
}

}  // namespace
}  // namespace hm

#include "data/datasources/sso_api.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "core/auth/auth_callback_gate.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/auth_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/auth/sso_sign_in.h"
#include "l10n/app_localizations.h"
#include "l10n/sso_l10n.h"

namespace hm::test {
namespace {

const QByteArray kConnection = R"({"data": {"enabled": true, "require_sso": false, "email_domain": "acme.com",
    "domain_verified": true, "dns_host": null, "cert_fingerprint": "AB:CD", "default_role": "admin",
    "roles": ["member", "admin"], "acs_url": "https://api/acs", "metadata_url": "https://api/meta",
    "entity_id": "urn:acme", "login_url": "https://api/login", "company_name": "Acme",
    "idp_entity_id": null, "idp_sso_url": "https://idp/sso"}})";

struct SsoApiTest : ::testing::Test {
    ClientFixture f;
    SsoApi api{f.api};

    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    Json sentBody() { return Json::parse(f.backend.lastRequest().body.toStdString()); }
};

TEST(SsoConnectionViewParse, DefaultsAndStrictReading) {
    const SsoConnectionView empty = SsoConnectionView::parse(SsoApi::dataOf(Json::parse(R"({"ok": true})")));
    EXPECT_EQ(empty, SsoConnectionView{});
    EXPECT_EQ(empty.defaultRole, "member");
    EXPECT_FALSE(empty.hasMetadata());
    // A list where the data object should be reads as absent too.
    EXPECT_EQ(SsoConnectionView::parse(SsoApi::dataOf(Json::parse(R"({"data": [1]})"))), SsoConnectionView{});

    const SsoConnectionView loose = SsoConnectionView::parse(Json::parse(
        R"({"enabled": "true", "require_sso": 1, "roles": [1, "admin"], "cert_fingerprint": ""})"));
    EXPECT_FALSE(loose.enabled);
    EXPECT_FALSE(loose.requireSso);
    EXPECT_EQ(loose.roles, (QStringList{"1", "admin"}));
    EXPECT_FALSE(loose.hasMetadata());

    for (const char* bad : {R"({"acs_url": 5})", R"({"roles": "admin"})", R"({"idp_sso_url": 1})"}) {
        EXPECT_THROW(SsoConnectionView::parse(Json::parse(bad)), JsonReadError) << bad;
    }
    EXPECT_THROW(SsoDiscover::parse(Json::parse(R"({"company_name": false})")), JsonReadError);
}

TEST_F(SsoApiTest, EachOperationSendsItsRequestAndReadsTheConnection) {
    f.backend.on("*", "/api/v1/sso/:what", Answer::rawJson(kConnection));
    struct Case {
        const char* name;
        std::function<QCoro::Task<SsoConnectionView>()> call;
        QByteArray method;
        QString path;
        const char* body;  // null: no body expected
    };
    const std::vector<Case> cases = {
        {"load", [&] { return api.load(); }, "GET", "/api/v1/sso/connection", nullptr},
        {"save", [&] { return api.save(Json::parse(R"({"enabled": false, "require_sso": false})")); }, "PUT",
         "/api/v1/sso/connection", R"({"enabled": false, "require_sso": false})"},
        {"metadata url only", [&] { return api.saveMetadata(std::nullopt, QStringLiteral("https://idp/m")); },
         "POST", "/api/v1/sso/metadata", R"({"url": "https://idp/m"})"},
        {"metadata xml only", [&] { return api.saveMetadata(QStringLiteral(" <x/> "), std::nullopt); },
         "POST", "/api/v1/sso/metadata", R"({"xml": " <x/> "})"},
        {"verify", [&] { return api.verify(Json::parse(R"({"method": "dns"})")); }, "POST",
         "/api/v1/sso/verify-domain", R"({"method": "dns"})"},
    };
    for (const Case& c : cases) {
        auto result = runTask(c.call());
        ASSERT_FALSE(result.failure) << c.name << ": " << result.failureText();
        const SsoConnectionView view = *result.value;
        EXPECT_TRUE(view.enabled && view.domainVerified && view.hasMetadata()) << c.name;
        EXPECT_EQ(view.roles, (QStringList{"member", "admin"})) << c.name;
        EXPECT_EQ(view.companyName, "Acme") << c.name;
        const RecordedRequest sent = f.backend.lastRequest();
        EXPECT_EQ(sent.method, c.method) << c.name;
        EXPECT_EQ(sent.path, c.path) << c.name;
        if (c.body) {
            EXPECT_EQ(sentBody(), Json::parse(c.body)) << c.name;
        }
    }
}

TEST_F(SsoApiTest, DiscoveryAndExchange) {
    f.backend.on("POST", "/api/v1/sso/discover",
                 Answer::rawJson(R"({"data": {"sso": true, "required": true, "recovery": "yes",
                                              "start_url": "https://api/sso/start", "company_name": null}})"));
    auto found = runTask(api.discover(QStringLiteral("ana@acme.com")));
    ASSERT_TRUE(found.value) << found.failureText();
    EXPECT_EQ(*found.value, (SsoDiscover{true, true, false, QStringLiteral("https://api/sso/start")}));
    EXPECT_EQ(sentBody(), Json::parse(R"({"email": "ana@acme.com"})"));

    struct Case {
        QByteArray answer;
        int status;
        QString token;  // empty: fails
    };
    const std::vector<Case> cases = {
        {R"({"data": {"token": "t-9"}})", 200, "t-9"},    {R"({"data": {"token": ""}})", 200, ""},
        {R"({"data": {"token": 7}})", 200, ""},           {R"({"token": "t-9"})", 200, ""},
        {R"({"message": "Code already used"})", 410, ""},
    };
    for (const Case& c : cases) {
        f.backend.on("POST", "/api/v1/sso/exchange", Answer::rawJson(c.answer, c.status));
        auto result = runTask(api.exchange(QStringLiteral("code-1")));
        EXPECT_EQ(sentBody(), Json::parse(R"({"code": "code-1"})"));
        if (!c.token.isEmpty()) {
            EXPECT_EQ(result.value, c.token) << c.answer.constData();
            continue;
        }
        ASSERT_TRUE(result.failedWith<TransportError>()) << c.answer.constData();
        if (c.status == 200) {
            try {
                std::rethrow_exception(result.failure);
            } catch (const TransportError& e) {
                EXPECT_EQ(e.message(), "missing token") << c.answer.constData();
            }
        }
    }
    EXPECT_TRUE(f.store->values.value("auth_token").isEmpty());
}

TEST_F(SsoApiTest, ReturnCountsOnlyForAStartedCompanySignInAndOnlyOnce) {
    AuthCallbackGate::instance().clear();
    EXPECT_FALSE(SsoSignIn::begin(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(SsoSignIn::begin(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(AuthCallbackGate::instance().isWaiting());

    const std::optional<QUrl> start = SsoSignIn::begin(QStringLiteral("https://api/sso/start?c=4&state=x"));
    ASSERT_TRUE(start);
    const QUrlQuery query(*start);
    EXPECT_EQ(query.queryItemValue("c"), "4");
    const QString state = query.queryItemValue("state");
    EXPECT_GE(state.size(), 30);
    EXPECT_EQ(query.allQueryItemValues("state").size(), 1);

    const QString googleState = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::socialSignIn);
    EXPECT_FALSE(SsoSignIn::acceptReturn(QStringLiteral("forged")));
    EXPECT_FALSE(SsoSignIn::acceptReturn(QString()));
    EXPECT_FALSE(SsoSignIn::acceptReturn(googleState));
    EXPECT_TRUE(SsoSignIn::acceptReturn(state));
    EXPECT_FALSE(SsoSignIn::acceptReturn(state));
    AuthCallbackGate::instance().clear();
}

TEST_F(SsoApiTest, FinishSignsInWithTheExchangedToken) {
    auto repo = std::make_shared<AuthRepository>(std::make_shared<AuthDataSource>(f.api),
                                                 SecureStorageService::instance());
    state::NotifierProvider<AuthNotifier> auth{[repo] { return std::make_shared<AuthNotifier>(repo); },
                                               state::ProviderOptions{QStringLiteral("authProvider"), false}};
    state::ProviderContainer container;
    f.backend.on(
        "GET", "/api/v1/auth/user",
        Answer::rawJson(R"({"user": {"id": 7, "name": "Ana", "email": "ana@acme.com"}, "settings": {}})"));
    f.backend.on("POST", "/api/v1/sso/exchange", Answer::rawJson(R"({"data": {"token": "t-sso"}})"));
    std::shared_ptr<AuthNotifier> notifier = container.notifier(auth);
    auto done = runTask([](SsoApi a, std::shared_ptr<AuthNotifier> n) -> QCoro::Task<bool> {
        co_await SsoSignIn::finish(a, *n, QStringLiteral("c-1"));
        co_return true;
    }(api, notifier));
    ASSERT_TRUE(done.value) << done.failureText();
    EXPECT_EQ(f.store->values.value("auth_token"), "t-sso");
    EXPECT_EQ(container.read(auth).status, AuthStatus::authenticated);
}

TEST(SsoTexts, KeysByLanguageAndUnknownKeys) {
    struct Case {
        const char* language;
        const char* key;
        QString text;
    };
    const std::vector<Case> cases = {
        {"en", "error-replay", "That sign-in was already used."},
        {"pt", "title", "Acesso da empresa"},
        {"es", "title", "Acceso de la empresa"},
        {"en", "no-such-key", "Company sign-in did not accept that response."},
        {"pt", "error-nope", "O acesso da empresa não aceitou essa resposta."},
    };
    for (const Case& c : cases) {
        const AppLocalizations l10n(LocaleId{QString::fromLatin1(c.language), QString()});
        EXPECT_EQ(SsoL10n::sso(l10n, QString::fromLatin1(c.key)), c.text) << c.language << " " << c.key;
    }
}

}  // namespace
}  // namespace hm::test

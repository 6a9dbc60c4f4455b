#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/network/api_mutation_events.h"
#include "core/network/cancel_token.h"
#include "core/network/network_test_support.h"
#include "core/network/offline_request_engine.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

using Kind = TransportError::Kind;

QStringList headerNames(const RecordedRequest& request) {
    QStringList names;
    for (const auto& [name, value] : request.headers) names.append(QString::fromLatin1(name).toLower());
    return names;
}

TEST(ApiClientTest, SendsTokenAndContextHeadersInOrder) {
    ClientFixture f;
    f.backend.on("GET", "/api/v1/clients", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    TokenInvalidationManager::setToken(QStringLiteral("tok-1"), QStringLiteral("7"));
    ScreenTracker::instance().updateFromRoute(QStringLiteral("/clients?tab=all"));
    ScreenTracker::instance().setContextOverride(QStringLiteral("Import \u2014 mapping \U0001F600"));
    AppStateTracker::instance().markBackground();
    FacilityScopeCache::setActiveFacility(QStringLiteral("12"));
    SharedPositionCache::set(-23.55052, -46.633308, 12.5);
    LocaleHeaderCache::setLocale(QStringLiteral("pt_BR"));
    TimezoneHeaderCache::setTimezone(QStringLiteral("America/Sao_Paulo"));

    const Outcome out =
        await(f.api->get(QStringLiteral("/clients"), {{QStringLiteral("page"), QStringLiteral("2")}}));
    ASSERT_TRUE(out.response) << out.error->what();
    const RecordedRequest request = f.backend.lastRequest();
    EXPECT_EQ(request.queryValue(QStringLiteral("page")), QStringLiteral("2"));
    const QStringList names = headerNames(request);
    const QStringList ordered = {"authorization",   "x-screen",   "x-screen-route", "x-app-state",
                                 "x-facility-id",   "x-latitude", "x-longitude",    "x-accuracy",
                                 "accept-language", "x-timezone"};
    qsizetype last = -1;
    for (const QString& name : ordered) {
        const qsizetype at = names.indexOf(name);
        ASSERT_GT(at, last) << name.toStdString() << " missing or out of order in "
                            << names.join(u',').toStdString();
        last = at;
    }
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(request.header("X-Screen"), "Import - mapping --");
    EXPECT_EQ(request.header("X-Screen-Route"), "/clients");
    EXPECT_EQ(request.header("X-App-State"), "background");
    EXPECT_EQ(request.header("X-Facility-Id"), "12");
    EXPECT_EQ(request.header("X-Latitude"), "-23.5505200");
    EXPECT_EQ(request.header("X-Longitude"), "-46.6333080");
    EXPECT_EQ(request.header("X-Accuracy"), "12.50");
    EXPECT_EQ(request.header("Accept-Language"), "pt-BR");
    EXPECT_EQ(request.header("Accept"), "application/json");
}

TEST(ApiClientTest, CallerHeadersAndMissingContext) {
    ClientFixture f;
    f.backend.on("GET", "/api/v1/me", Answer::json(QJsonObject{}));
    SharedPositionCache::set(1.0, std::nullopt, 3.0);  // a latitude alone sends no position
    FacilityScopeCache::setActiveFacility(QString());
    LocaleHeaderCache::setLocale(QStringLiteral("pt-BR"));
    Options options;
    options.headers.set("Accept-Language", "es-ES");
    options.headers.set("X-App-State", "made-up");
    ASSERT_TRUE(await(f.api->get(QStringLiteral("/me"), {}, options)).response);
    const RecordedRequest request = f.backend.lastRequest();
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_FALSE(request.hasHeader("X-Latitude"));
    EXPECT_FALSE(request.hasHeader("X-Facility-Id"));
    EXPECT_EQ(request.header("Accept-Language"), "es-ES");
    EXPECT_EQ(request.header("X-App-State"), "foreground");

    TokenInvalidationManager::setToken(QString(), std::nullopt);
    ASSERT_TRUE(await(f.api->get(QStringLiteral("/me"))).response);
    // An empty token still sends the header ("Bearer " with the space the server trims off).
    EXPECT_EQ(f.backend.lastRequest().header("Authorization").trimmed(), "Bearer");
}

TEST(ApiClientTest, TokenNeverTravelsToAnotherHost) {
    ClientFixture f;
    FakeBackend other;
    other.on("GET", "/elsewhere", Answer::json(QJsonObject{}));
    TokenInvalidationManager::setToken(QStringLiteral("secret-token"), QStringLiteral("1"));
    ASSERT_TRUE(await(f.api->get(other.baseUrl() + QStringLiteral("/elsewhere"))).response);
    EXPECT_FALSE(other.lastRequest().hasHeader("Authorization"));
}

TEST(ApiClientTest, MutationEventsOnlyAfterSuccessfulChanges) {
    ClientFixture f;
    QStringList heard;
    QObject context;
    ApiMutationEvents::listen(&context, [&](const QString& path) { heard.append(path); });
    f.backend.on("*", "/api/v1/clients/:id", Answer::json(QJsonObject{{"ok", true}}));
    f.backend.on("POST", "/api/v1/fails", Answer::error(500, QStringLiteral("boom")));

    await(f.api->get(QStringLiteral("/clients/1")));
    await(f.api->post(QStringLiteral("/clients/1"), Json{{"name", "A"}}));
    await(f.api->put(QStringLiteral("/clients/2")));
    await(f.api->patch(QStringLiteral("/clients/3")));
    await(f.api->del(QStringLiteral("/clients/4"), {}, {{QStringLiteral("force"), QStringLiteral("1")}}));
    EXPECT_TRUE(await(f.api->post(QStringLiteral("/fails"))).error);
    spinUntil([&] { return heard.size() >= 4; }, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, (QStringList{"/clients/1", "/clients/2", "/clients/3", "/clients/4"}));
}

TEST(ApiClientTest, DownloadWritesFileAndFailureLeavesNone) {
    ClientFixture f;
    QTemporaryDir dir;
    const QByteArray pdf(200000, 'p');
    f.backend.on("GET", "/api/v1/invoices/9/pdf", Answer::text(pdf, "application/pdf"));
    f.backend.on("GET", "/api/v1/invoices/10/pdf", Answer::truncated("partial", 5000));
    const QString good = dir.filePath(QStringLiteral("a.pdf"));
    const QString bad = dir.filePath(QStringLiteral("b.pdf"));

    ASSERT_TRUE(await(f.api->download(QStringLiteral("/invoices/9/pdf"), good)).response);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), pdf);
    EXPECT_TRUE(await(f.api->download(QStringLiteral("/invoices/10/pdf"), bad)).error);
    EXPECT_FALSE(QFile::exists(bad));
}

TEST(ApiClientTest, CancelTokenCancels) {
    ClientFixture f;
    f.backend.on("POST", "/api/v1/slow", Answer::json(QJsonObject{}).withDelay(1000));
    auto token = CancelToken::create();
    QTimer::singleShot(50, token.get(), [token] { token->cancel(); });
    const Outcome out = await(f.api->post(QStringLiteral("/slow"), {}, std::nullopt, token));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind(), Kind::Cancel);
}

// An offline engine that answers every request itself and records what it was asked.
class RecordingEngine : public OfflineRequestEngine {
public:
    bool enabled = true;
    QStringList asked;
    bool isEnabled() const override { return enabled; }
    QCoro::Task<HttpResponse> request(QByteArray method, QString path, RequestBody, std::optional<Options>,
                                      QueryParameters) override {
        asked.append(QString::fromLatin1(method) + u' ' + path);
        HttpResponse answer;
        answer.statusCode = 202;
        answer.headers.set("X-Offline", "queued");
        answer.isRedirect = true;
        co_return answer;
    }
};

TEST(ApiClientTest, OfflineRouteTakesGetPostPutOnly) {
    ClientFixture f;
    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::json(QJsonObject{}); });
    auto engine = std::make_shared<RecordingEngine>();
    ApiClient api(f.http, engine);

    const Outcome got = await(api.get(QStringLiteral("/a")));
    ASSERT_TRUE(got.response);
    EXPECT_EQ(got.response->statusCode, 202);
    EXPECT_EQ(got.response->headers.value("X-Offline"), "queued");
    EXPECT_FALSE(got.response->isRedirect);
    await(api.post(QStringLiteral("/b")));
    await(api.put(QStringLiteral("/c")));
    await(api.postFormData(QStringLiteral("/d"),
                           MultipartBody().addField(QStringLiteral("x"), QStringLiteral("1"))));
    await(api.post(QStringLiteral("/e"), {}, std::nullopt, CancelToken::create()));
    await(api.patch(QStringLiteral("/f")));
    await(api.del(QStringLiteral("/g")));
    EXPECT_EQ(engine->asked, (QStringList{"GET /a", "POST /b", "PUT /c", "POST /d"}));
    EXPECT_EQ(f.backend.requests().size(), 3);

    engine->enabled = false;
    await(api.get(QStringLiteral("/h")));
    EXPECT_EQ(engine->asked.size(), 4);
    EXPECT_EQ(f.backend.requests().size(), 4);
}

}  // namespace
}  // namespace hm::test

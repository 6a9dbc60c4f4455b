#include "support/fake_backend.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "support/fake_backend_multipart.h"
#include "support/http_fetch.h"

namespace hm::test {
namespace {

HttpResult get(QNetworkAccessManager& network, const QString& url) {
    return httpFetch(network, {.url = url});
}

class FakeBackendTest : public ::testing::Test {
protected:
    FakeBackend backend;
    QNetworkAccessManager network;
};

TEST_F(FakeBackendTest, ListensOnLoopbackWithApiBase) {
    ASSERT_TRUE(backend.isListening());
    EXPECT_EQ(backend.baseUrl(), QStringLiteral("http://127.0.0.1:%1").arg(backend.port()));
    EXPECT_EQ(backend.apiUrl(), backend.baseUrl() + "/api/v1");
}

TEST_F(FakeBackendTest, QueueGivesAnswersInOrderAndRepeatsTheLast) {
    backend.on("GET", "/api/v1/clients",
               QList<Answer>{Answer::json(QJsonObject{{"n", 1}}), Answer::error(500, "Server down")});

    const HttpResult first = get(network, backend.apiUrl() + "/clients");
    const HttpResult second = get(network, backend.apiUrl() + "/clients");
    const HttpResult third = get(network, backend.apiUrl() + "/clients");

    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, R"({"n":1})");
    EXPECT_EQ(first.contentType, "application/json");
    EXPECT_EQ(second.status, 500);
    EXPECT_EQ(third.status, 500);
    EXPECT_EQ(third.body, R"({"message":"Server down"})");
}

TEST_F(FakeBackendTest, UnscriptedRequestsAnswer404WithJsonMessage) {
    backend.on("GET", "/api/v1/clients", Answer::json(QJsonObject{}));

    const HttpResult wrongPath = get(network, backend.apiUrl() + "/projects");
    const HttpResult wrongMethod =
        httpFetch(network, {.method = "DELETE", .url = backend.apiUrl() + "/clients"});

    for (const HttpResult& fetched : {wrongPath, wrongMethod}) {
        EXPECT_EQ(fetched.status, 404);
        EXPECT_EQ(QJsonDocument::fromJson(fetched.body).object().value("message").toString(), "Not found");
    }
    EXPECT_EQ(backend.requests().size(), 2);
}

TEST_F(FakeBackendTest, RecordsQueryHeadersAndBodyAsSentOnAReusedConnection) {
    backend.on("POST", "/api/v1/items", Answer::json(QJsonObject{}, 201));
    backend.on("GET", "/api/v1/items", Answer::json(QJsonObject{}));

    const QByteArray body = "{\"name\":\"Ana\",\"bytes\":\"\\r\\n\\r\\n\"}";
    httpFetch(network, {.method = "POST",
                        .url = backend.apiUrl() + "/items?b=2&a=1&a=3&q=hello%20world&plus=a+b&flag",
                        .body = body,
                        .headers = {{"X-Zeta", "z"},
                                    {"Content-Type", "application/json"},
                                    {"X-Alpha", "a"},
                                    {"X-Request-Id", "r"},
                                    {"X-Screen", "clients"},
                                    {"X-Beta", "b"},
                                    {"X-Timezone", "America/Sao_Paulo"}}});
    httpFetch(network, {.url = backend.apiUrl() + "/items?page=2", .headers = {{"X-Mid", "m"}}});

    ASSERT_EQ(backend.requests().size(), 2);
    const RecordedRequest post = backend.requests().at(0);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/api/v1/items");
    EXPECT_EQ(post.rawQuery, "b=2&a=1&a=3&q=hello%20world&plus=a+b&flag");
    const QList<QPair<QString, QString>> expectedQuery{{"b", "2"},           {"a", "1"},      {"a", "3"},
                                                       {"q", "hello world"}, {"plus", "a+b"}, {"flag", ""}};
    EXPECT_EQ(post.query, expectedQuery);
    EXPECT_EQ(post.queryValue("a"), "1");
    EXPECT_TRUE(post.hasQuery("flag"));
    EXPECT_TRUE(post.queryValue("missing").isNull());
    EXPECT_EQ(post.body, body);
    EXPECT_EQ(post.jsonObject().value("name").toString(), "Ana");
    EXPECT_EQ(post.header("x-zeta"), "z");
    EXPECT_EQ(post.header("CONTENT-TYPE"), "application/json");
    QList<QByteArray> order;
    for (const auto& [name, value] : post.headers) {
        if (name.startsWith("X-")) order.append(name);
    }
    EXPECT_EQ(order,
              (QList<QByteArray>{"X-Zeta", "X-Alpha", "X-Request-Id", "X-Screen", "X-Beta", "X-Timezone"}));

    // The second request on the same connection gets its own head, not the first one's leftovers.
    const RecordedRequest second = backend.lastRequest();
    EXPECT_EQ(second.method, "GET");
    EXPECT_EQ(second.query, (QList<QPair<QString, QString>>{{"page", "2"}}));
    EXPECT_EQ(second.header("X-Mid"), "m");
    EXPECT_FALSE(second.hasHeader("X-Zeta"));
    EXPECT_TRUE(second.body.isEmpty());
}

TEST_F(FakeBackendTest, PatternRoutesGiveParamsAndTheLatestMatchingRouteWins) {
    backend.on("GET", "/api/v1/clients/:id/projects/:projectId", [](const RecordedRequest& request) {
        return Answer::json(QJsonObject{{"client", request.params.value("id")},
                                        {"project", request.params.value("projectId")}});
    });
    backend.on("*", "/api/v1/clients/:id", Answer::json(QJsonObject{{"general", true}}));
    backend.on("GET", "/api/v1/clients/7", Answer::json(QJsonObject{{"special", true}}));

    const HttpResult nested = get(network, backend.apiUrl() + "/clients/12/projects/40");
    const HttpResult special = get(network, backend.apiUrl() + "/clients/7");
    const HttpResult general =
        httpFetch(network, {.method = "PUT", .url = backend.apiUrl() + "/clients/8", .body = "{}"});
    const HttpResult emptySegment = get(network, backend.apiUrl() + "/clients//projects/40");

    EXPECT_EQ(nested.body, R"({"client":"12","project":"40"})");
    EXPECT_EQ(special.body, R"({"special":true})");
    EXPECT_EQ(general.body, R"({"general":true})");
    EXPECT_EQ(emptySegment.status, 404);
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/clients/:id/projects/:projectId").size(), 1);
    EXPECT_EQ(backend.requestsTo("*", "/api/v1/clients/:id").size(), 2);
    EXPECT_EQ(backend.requestsTo("PUT", "/api/v1/clients/8").first().params.value("id"), "8");
}

TEST_F(FakeBackendTest, CatchAllAnswersWhatNoRouteMatches) {
    backend.setCatchAll([](const RecordedRequest& request) {
        return Answer::json(QJsonObject{{"path", request.path}}, 418);
    });
    const HttpResult fetched = get(network, backend.baseUrl() + "/anything/here");
    EXPECT_EQ(fetched.status, 418);
    EXPECT_EQ(fetched.body, R"({"path":"/anything/here"})");
}

struct FailureCase {
    const char* name;
    Answer answer;
    int transferTimeoutMs;
    QNetworkReply::NetworkError expectedError;
};

TEST_F(FakeBackendTest, FailureModesReachTheClientAsTransportErrors) {
    const QList<FailureCase> cases{
        {"hang", Answer::hang(), 300, QNetworkReply::OperationCanceledError},
        {"slow past the time-out", Answer::json(QJsonObject{}).withDelay(1500), 300,
         QNetworkReply::OperationCanceledError},
        {"drop", Answer::drop(), 0, QNetworkReply::RemoteHostClosedError},
        {"truncated", Answer::truncated(R"({"data":[{"id":"1"},)", 4000), 0,
         QNetworkReply::RemoteHostClosedError},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        backend.on("GET", "/api/v1/fail", failure.answer);
        const HttpResult fetched = httpFetch(
            network, {.url = backend.apiUrl() + "/fail", .transferTimeoutMs = failure.transferTimeoutMs});
        EXPECT_EQ(fetched.error, failure.expectedError);
        EXPECT_LT(fetched.elapsedMs, 5000);
    }
    // The server is still healthy after every failure.
    backend.on("GET", "/api/v1/fail", Answer::json(QJsonObject{}));
    EXPECT_EQ(get(network, backend.apiUrl() + "/fail").status, 200);
}

TEST_F(FakeBackendTest, SlowAnswerArrivesAfterTheDelay) {
    backend.on("GET", "/api/v1/slow", Answer::json(QJsonObject{{"ok", true}}).withDelay(250));
    const HttpResult fetched = get(network, backend.apiUrl() + "/slow");
    EXPECT_EQ(fetched.error, QNetworkReply::NoError);
    EXPECT_EQ(fetched.body, R"({"ok":true})");
    EXPECT_GE(fetched.elapsedMs, 240);
}

TEST_F(FakeBackendTest, HtmlAndHugeBodiesArriveWhole) {
    backend.on("GET", "/api/v1/html", Answer::html("<html><body>Maintenance</body></html>"));
    backend.on("GET", "/api/v1/huge", Answer::huge(6 * 1024 * 1024));

    const HttpResult html = get(network, backend.apiUrl() + "/html");
    const HttpResult huge = get(network, backend.apiUrl() + "/huge");

    EXPECT_EQ(html.status, 200);
    EXPECT_TRUE(html.contentType.startsWith("text/html"));
    EXPECT_TRUE(QJsonDocument::fromJson(html.body).isNull());
    EXPECT_EQ(huge.error, QNetworkReply::NoError);
    EXPECT_EQ(huge.body.size(), 6 * 1024 * 1024);
    EXPECT_TRUE(QJsonDocument::fromJson(huge.body).isObject());
}

TEST_F(FakeBackendTest, AnswerHeadersAreSentAsScripted) {
    backend.on("GET", "/api/v1/h",
               Answer::empty(204).withHeader("Retry-After", "30").withHeader("retry-after", "60"));
    QNetworkRequest request{QUrl(backend.apiUrl() + "/h")};
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);
    EXPECT_EQ(reply->rawHeader("Retry-After"), "60");
    delete reply;
}

TEST_F(FakeBackendTest, WaitForRequestsRunsTheLoopUntilEnoughArrive) {
    backend.on("GET", "/api/v1/ping", Answer::json(QJsonObject{}));
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(backend.apiUrl() + "/ping")));
    EXPECT_TRUE(backend.waitForRequests(1, 3000));
    EXPECT_FALSE(backend.waitForRequests(2, 50));
    backend.clearRequests();
    EXPECT_TRUE(backend.requests().isEmpty());
    reply->deleteLater();
}

TEST_F(FakeBackendTest, MultipartUploadSplitsIntoParts) {
    backend.on("POST", "/api/v1/files", Answer::json(QJsonObject{}, 201));
    const QByteArray fileBytes("%PDF-1.4\r\n--not-a-boundary\r\n\x00\x01 end", 36);

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="category")");
    field.setBody("contract");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   R"(form-data; name="file"; filename="Contrato São.pdf")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "application/pdf");
    file.setBody(fileBytes);
    multipart->append(field);
    multipart->append(file);
    QNetworkReply* reply = network.post(QNetworkRequest(QUrl(backend.apiUrl() + "/files")), multipart);
    multipart->setParent(reply);
    ASSERT_TRUE(backend.waitForRequests(1, 3000));

    const QList<MultipartPart> parts = parseMultipart(backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "category");
    EXPECT_TRUE(parts[0].filename.isEmpty());
    EXPECT_EQ(parts[0].data, "contract");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].filename, QStringLiteral("Contrato São.pdf"));
    EXPECT_EQ(parts[1].contentType, "application/pdf");
    EXPECT_EQ(parts[1].data, fileBytes);
    reply->deleteLater();
}

TEST(FakeBackendMultipart, BodyWithoutBoundaryGivesNoParts) {
    EXPECT_TRUE(parseMultipart("--x\r\n\r\nabc\r\n--x--", "multipart/form-data").isEmpty());
    EXPECT_TRUE(parseMultipart("garbage", "multipart/form-data; boundary=x").isEmpty());
}

}  // namespace
}  // namespace hm::test

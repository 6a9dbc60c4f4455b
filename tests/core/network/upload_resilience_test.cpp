#include <gtest/gtest.h>

#include "core/network/api_mutation_events.h"
#include "core/network/network_test_support.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

using Kind = TransportError::Kind;

MultipartBody photoUpload() {
    MultipartBody body;
    body.addField(QStringLiteral("folder"), QStringLiteral("site photos"));
    body.addFile({QStringLiteral("file"),
                  QStringLiteral("roof \"north\".jpg"),
                  "image/jpeg",
                  QByteArray(3000, 'j'),
                  {}});
    return body;
}

TEST(UploadResilienceTest, ResendsAfterDroppedConnectionWithSameContent) {
    ClientFixture f;
    QStringList heard;
    QObject context;
    ApiMutationEvents::listen(&context, [&](const QString& path) { heard.append(path); });
    f.backend.on(
        "POST", "/api/v1/projects/:id/files",
        QList<Answer>{Answer::drop(), Answer::json(QJsonObject{{"url", "https://files/1.jpg"}}, 201)});

    const Outcome out = await(f.api->postFormData(QStringLiteral("/projects/5/files"), photoUpload()));
    ASSERT_TRUE(out.response) << out.error->what();
    EXPECT_EQ(out.response->statusCode, 201);
    EXPECT_EQ(out.response->requestOptions.extra.value(QStringLiteral("upload_retry")).toInt(), 1);
    const auto requests = f.backend.requestsTo("POST", "/api/v1/projects/5/files");
    ASSERT_EQ(requests.size(), 2);
    const auto first = parseMultipart(requests[0]);
    const auto second = parseMultipart(requests[1]);
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].filename, second[i].filename);
        EXPECT_EQ(first[i].data, second[i].data);
    }
    EXPECT_EQ(second[1].data, QByteArray(3000, 'j'));
    EXPECT_EQ(requests[1].header("X-App-State"), "foreground");  // the resend passed the whole chain
    spinUntil([&] { return !heard.isEmpty(); }, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, QStringList{"/projects/5/files"});
}

TEST(UploadResilienceTest, WhatIsNotResent) {
    struct Case {
        const char* name;
        bool multipart;
        QList<Answer> answers;
        int expectedRequests;
        Kind kind;
    };
    const QList<Case> cases = {
        {"json request that drops", false, {Answer::drop()}, 1, Kind::ConnectionError},
        {"upload answered 500", true, {Answer::error(500, QStringLiteral("x"))}, 1, Kind::BadResponse},
        {"upload dropping every time", true, {Answer::drop()}, 3, Kind::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientFixture f;
        f.backend.on("POST", "/api/v1/up", c.answers);
        const Outcome out = c.multipart ? await(f.api->postFormData(QStringLiteral("/up"), photoUpload()))
                                        : await(f.api->post(QStringLiteral("/up"), Json{{"a", 1}}));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->kind(), c.kind);
        EXPECT_EQ(f.backend.requests().size(), c.expectedRequests);
    }
}

TEST(UploadResilienceTest, UploadTimeOuts) {
    FakeBackend unused;
    HttpClient client(HttpClient::Config{unused.apiUrl()});
    UploadResilienceInterceptor interceptor(client);
    for (const auto& [given, expected] :
         QList<QPair<int, int>>{{120000, 120000}, {30000, 60000}, {0, 60000}}) {
        RequestOptions options = client.prepare("POST", QStringLiteral("/x"));
        options.body = photoUpload();
        if (given)
            options.receiveTimeout = std::chrono::milliseconds(given);
        else
            options.receiveTimeout.reset();
        options.sendTimeout = std::chrono::milliseconds(1000);
        interceptor.onRequest(options);
        EXPECT_EQ(options.receiveTimeout->count(), expected);
        EXPECT_EQ(options.sendTimeout->count(), 180000);
    }
    RequestOptions json = client.prepare("POST", QStringLiteral("/x"));
    interceptor.onRequest(json);
    EXPECT_EQ(json.sendTimeout->count(), 30000);
}

}  // namespace
}  // namespace hm::test

#include "data/datasources/account_requests_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/email_verification_repository.h"

namespace hm::test {
namespace {

TEST(AccountRequestsTest, Requests) {
    ClientFixture f;
    const auto access = std::make_shared<AccessRequestDataSource>(f.api);
    const auto notes = std::make_shared<NotificationDataSource>(f.api);
    const auto changelog = std::make_shared<ChangelogInteractionsDataSource>(f.api);
    const auto email = std::make_shared<EmailVerificationRepository>(f.api);
    using Message = std::optional<QString>;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getStatus", ignoring<EmailVerificationStatus>([=] { return email->getStatus(); }), "GET", "/api/v1/email/verification-status", "", ""},
        {"refresh", ignoring<EmailVerificationStatus>([=] { return email->refresh(); }), "GET", "/api/v1/email/refresh", "", ""},
        {"sendVerificationEmail", ignoring<SendVerificationResult>([=] { return email->sendVerificationEmail(); }), "POST", "/api/v1/email/send-verification", "", "{}"},
        {"requestAccess", ignoring<Message>([=] { return access->requestAccess(QStringLiteral("quotes.view")); }), "POST", "/api/v1/access-requests", "", R"({"permission": "quotes.view"})"},
        {"requestAccess empty", ignoring<Message>([=] { return access->requestAccess(QString()); }), "POST", "/api/v1/access-requests", "", "{}"},
        {"decide", ignoring<Message>([=] { return access->decide("r1", false); }), "POST", "/api/v1/access-requests/r1/decide", "", R"({"approve": false})"},
        {"getNotifications", ignoring<QList<AppNotification>>([=] { return notes->getNotifications(); }), "GET", "/api/v1/notifications", "", ""},
        {"markAsRead", ignoring<void>([=] { return notes->markAsRead("n1"); }), "PUT", "/api/v1/notifications/n1/read", "", ""},
        {"markAllAsRead", ignoring<void>([=] { return notes->markAllAsRead(); }), "PUT", "/api/v1/notifications/read-all", "", ""},
        {"deleteNotification", ignoring<void>([=] { return notes->deleteNotification("n1"); }), "DELETE", "/api/v1/notifications/n1", "", ""},
        {"getSummaries", ignoring<std::map<QString, ChangelogInteractionSummary>>([=] { return changelog->getSummaries({"1.2", "1.3"}); }),
         "GET", "/api/v1/changelog/interactions", "versions=1.2&versions=1.3", ""},
        {"updateComment", ignoring<ChangelogInteractionSummary>([=] { return changelog->updateComment("1.2", QStringLiteral("Nice")); }),
         "PUT", "/api/v1/changelog/interactions/1.2/comment", "", R"({"comment": "Nice"})"},
        {"updateReaction none", ignoring<ChangelogInteractionSummary>([=] { return changelog->updateReaction("1.2", std::nullopt); }),
         "PUT", "/api/v1/changelog/interactions/1.2/reaction", "", R"({"reaction": null})"},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(AccountRequestsTest, VerificationStatusAnswers) {
    ClientFixture f;
    EmailVerificationRepository repo(f.api);
    struct Case {
        QByteArray data;
        QString email;
        bool verified;
    };
    const std::vector<Case> cases = {
        {R"({"email": "a@b.c", "email_verified": true, "email_verified_at": "2026-01-01T00:00:00Z"})",
         "a@b.c", true},
        {R"({"user": {"email": "u@b.c"}})", "u@b.c", false},
        {"{}", "", false},
    };
    for (const Case& c : cases) {
        f.backend.on("GET", "/api/v1/email/verification-status",
                     Answer::rawJson(R"({"data": )" + c.data + "}"));
        const auto status = runTask(repo.getStatus());
        ASSERT_TRUE(status.value) << c.data.toStdString() << status.failureText();
        EXPECT_EQ(*status.value, (EmailVerificationStatus{c.email, c.verified}));
    }
    for (const QByteArray& bad :
         {QByteArray(R"({"data": {"email_verified_at": "later"}})"), QByteArray("{}"), QByteArray("[]")}) {
        f.backend.on("GET", "/api/v1/email/verification-status", Answer::rawJson(bad));
        const auto failed = runTask(repo.getStatus());
        EXPECT_TRUE(failed.failure && !failed.failedWith<AppException>()) << bad.toStdString();
    }
    // Transport errors reach the caller unmapped.
    f.backend.on("GET", "/api/v1/email/refresh", Answer::rawJson("{}", 500));
    EXPECT_TRUE(runTask(repo.refresh()).failedWith<TransportError>());
}

TEST(AccountRequestsTest, AnswerShapes) {
    ClientFixture f;
    AccessRequestDataSource access(f.api);
    f.backend.on("POST", "/api/v1/access-requests", Answer::rawJson(R"({"message": "Asked"})"));
    EXPECT_EQ(*runTask(access.requestAccess(QStringLiteral("x"))).value, QStringLiteral("Asked"));
    f.backend.on("POST", "/api/v1/access-requests", Answer::empty(204));
    const auto none = runTask(access.requestAccess(QStringLiteral("x")));
    ASSERT_TRUE(none.value) << none.failureText();
    EXPECT_FALSE(*none.value);

    NotificationDataSource notes(f.api);
    const QByteArray list =
        R"([{"id": "n1", "title": "Hi", "body": "b", "created_at": "2026-01-01T00:00:00Z"}])";
    for (const QByteArray& answer : {list, R"({"data": )" + list + "}"}) {
        f.backend.on("GET", "/api/v1/notifications", Answer::rawJson(answer));
        const auto result = runTask(notes.getNotifications());
        ASSERT_TRUE(result.value) << result.failureText();
        ASSERT_EQ(result.value->size(), 1);
        EXPECT_EQ(result.value->front().id, QStringLiteral("n1"));
    }
    f.backend.on("GET", "/api/v1/notifications", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(notes.getNotifications()).failedWith<JsonReadError>());

    ChangelogInteractionsDataSource changelog(f.api);
    const QByteArray map = R"({"1.2": {"version": "1.2", "likes_count": 3}})";
    for (const QByteArray& answer : {map, R"({"data": )" + map + "}"}) {
        f.backend.on("GET", "/api/v1/changelog/interactions", Answer::rawJson(answer));
        const auto result = runTask(changelog.getSummaries({"1.2", "9.9"}));
        ASSERT_TRUE(result.value) << result.failureText();
        ASSERT_EQ(result.value->size(), 1u);
        EXPECT_EQ(result.value->at("1.2").likesCount, 3);
    }
    f.backend.on("GET", "/api/v1/changelog/interactions", Answer::rawJson(R"({"1.2": 3})"));
    EXPECT_TRUE(runTask(changelog.getSummaries({"1.2"})).failedWith<JsonReadError>());
}

}  // namespace
}  // namespace hm::test

#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/email_log_datasource.h"
#include "data/datasources/sms_log_datasource.h"
#include "data/datasources/sms_service_datasource.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(SmsServiceDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<SmsServiceDataSource>(f.api);
    const Json form = Json::parse(R"({"brand": "Acme"})");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"thread", ignoring<Json>([=] { return source->thread("s1"); }), "GET", "/api/v1/service-calls/s1/texts", "", ""},
        {"text invoice", ignoring<QString>([=] { return source->textInvoice("s1"); }), "POST", "/api/v1/service-calls/s1/text-invoice", "", ""},
        {"registration", ignoring<Json>([=] { return source->registration(); }), "GET", "/api/v1/settings/sms/registration", "", ""},
        {"save", ignoring<Json>([=] { return source->saveRegistration(form); }), "PUT", "/api/v1/settings/sms/registration", "", R"({"brand": "Acme"})"},
        {"submit", ignoring<Json>([=] { return source->submitRegistration(form); }), "POST", "/api/v1/settings/sms/registration/submit", "", R"({"brand": "Acme"})"},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {}})");
}

TEST(SmsLogDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<SmsLogDataSource>(f.api);
    const std::vector<CallCase> rows = {
        {"invoice texts", ignoring<QList<SmsLog>>([=] { return source->getSmsLogs("inv1"); }), "GET",
         "/api/v1/sms-logs", "project_id=inv1&type=invoice", ""},
    };
    expectRequests(f, rows, R"({"data": []})");
}

TEST(EmailLogDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<EmailLogDataSource>(f.api);
    CustomEmail bare;
    bare.recipientEmail = "a@b.c";
    bare.subject = "Hi";
    bare.body = "Body";
    CustomEmail full = bare;
    full.projectId = "p1";
    full.clientId = "c1";
    full.attachmentIds = {"f1"};
    full.cc = {"x@y.z"};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"all", ignoring<QList<EmailLog>>([=] { return source->getEmailLogs(); }), "GET", "/api/v1/email-logs", "", ""},
        {"invoice", ignoring<QList<EmailLog>>([=] { return source->getEmailLogs(QStringLiteral("inv1"), std::nullopt, QStringLiteral("invoice")); }),
         "GET", "/api/v1/email-logs", "project_id=inv1&type=invoice", ""},
        {"client", ignoring<QList<EmailLog>>([=] { return source->getEmailLogs(std::nullopt, QStringLiteral("c1")); }),
         "GET", "/api/v1/email-logs", "client_id=c1", ""},
        {"detail", ignoring<EmailLog>([=] { return source->getEmailDetail("e1"); }), "GET", "/api/v1/email-logs/e1", "", ""},
        {"resend", ignoring<void>([=] { return source->resendEmail("e1"); }), "POST", "/api/v1/email-logs/e1/resend", "", ""},
        {"send bare", ignoring<void>([=] { return source->sendCustomEmail(bare); }), "POST", "/api/v1/email-logs/send", "",
         R"({"recipient_email": "a@b.c", "subject": "Hi", "body": "Body"})"},
        {"send full", ignoring<void>([=] { return source->sendCustomEmail(full); }), "POST", "/api/v1/email-logs/send", "",
         R"({"project_id": "p1", "client_id": "c1", "recipient_email": "a@b.c", "subject": "Hi", "body": "Body",
             "attachment_ids": ["f1"], "cc": ["x@y.z"]})"},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": []})");
}

TEST(CommunicationDataSourcesTest, AnswersRead) {
    ClientFixture f;
    SmsServiceDataSource sms(f.api);
    SmsLogDataSource smsLogs(f.api);
    EmailLogDataSource emailLogs(f.api);
    f.backend.on("POST", "/api/v1/service-calls/s1/text-invoice",
                 Answer::rawJson(R"({"data": {"sms": "opted_out"}})"));
    EXPECT_EQ(runTask(sms.textInvoice("s1")).value, QStringLiteral("opted_out"));
    f.backend.on("POST", "/api/v1/service-calls/s2/text-invoice", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(sms.textInvoice("s2")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/settings/sms/registration", Answer::rawJson(R"({"data": []})"));
    EXPECT_TRUE(runTask(sms.registration()).failedWith<JsonReadError>());

    f.backend.on("GET", "/api/v1/sms-logs", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(smsLogs.getSmsLogs("i1")).value->isEmpty());
    f.backend.on(
        "GET", "/api/v1/email-logs",
        Answer::rawJson(
            R"({"data": [{"id": "e1", "recipient_email": "a@b.c", "type": "invoice", "status": "sent",
                                               "created_at": "2024-01-01T00:00:00Z"}]})"));
    const auto logs = runTask(emailLogs.getEmailLogs());
    ASSERT_TRUE(logs.value) << logs.failureText();
    ASSERT_EQ(logs.value->size(), 1);
    EXPECT_EQ(logs.value->at(0).recipientEmail, "a@b.c");
    f.backend.on("POST", "/api/v1/email-logs/e1/resend", Answer::error(500, "down"));
    EXPECT_TRUE(isFailureOf<AppException>(taskFailure(emailLogs.resendEmail("e1"))));
}

}  // namespace
}  // namespace hm::test

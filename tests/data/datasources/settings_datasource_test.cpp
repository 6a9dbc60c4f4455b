#include "data/datasources/settings_datasource.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(SettingsDataSourceTest, Requests) {
    ClientFixture f;
    const auto s = std::make_shared<SettingsDataSource>(f.api);
    const QString e = QStringLiteral("/api/v1/companies/c1/settings/email-template");
    const QString t = QStringLiteral("/api/v1/companies/c1/settings/sms");
    // clang-format off
    const std::vector<CallCase> rows = {
        {"getEmailSettings", ignoring<EmailSettingsResponse>([=] { return s->getEmailSettings("c1"); }), "GET", e, "", ""},
        {"updateEmailSettings", ignoring<EmailSettings>([=] { return s->updateEmailSettings("c1", Json{{"header_color", "#000"}}); }), "PUT", e, "", R"({"header_color": "#000"})"},
        {"resetEmailSettings", ignoring<EmailSettings>([=] { return s->resetEmailSettings("c1"); }), "POST", e + "/reset", "", ""},
        {"getEmailPreview without overrides", ignoring<QString>([=] { return s->getEmailPreview("c1", std::nullopt); }), "POST", e + "/preview", "", ""},
        {"getEmailPreview with overrides", ignoring<QString>([=] { return s->getEmailPreview("c1", Json{{"footer", "x"}}); }),
         "POST", e + "/preview", "", R"({"settings": {"footer": "x"}})"},
        {"getEmailWrapper", ignoring<QString>([=] { return s->getEmailWrapper("c1"); }), "GET", e + "/wrapper", "", ""},
        {"uploadEmailLogo", ignoring<QString>([=] { return s->uploadEmailLogo("c1", "png", "l.png"); }), "POST", e + "/upload-logo", "", std::nullopt},
        {"removeEmailLogo", ignoring<void>([=] { return s->removeEmailLogo("c1"); }), "DELETE", e + "/logo", "", ""},
        {"sendTestEmail", ignoring<void>([=] { return s->sendTestEmail("c1", "a@b.c"); }), "POST", e + "/send-test", "", R"({"email": "a@b.c"})"},
        {"updateSmtpSettings", ignoring<SmtpSettings>([=] { return s->updateSmtpSettings("c1", Json{{"host", "smtp.test"}}); }), "PUT", e + "/smtp", "", R"({"host": "smtp.test"})"},
        {"deleteSmtpSettings", ignoring<void>([=] { return s->deleteSmtpSettings("c1"); }), "DELETE", e + "/smtp", "", ""},
        {"testSmtpSettings", ignoring<void>([=] { return s->testSmtpSettings("c1"); }), "POST", e + "/smtp/test", "", ""},
        {"getSmsSettings", ignoring<Json>([=] { return s->getSmsSettings("c1"); }), "GET", t, "", ""},
        {"updateSmsSettings", ignoring<Json>([=] { return s->updateSmsSettings("c1", true, {"job_scheduled"}); }), "PUT", t, "", R"({"enabled": true, "events": ["job_scheduled"]})"},
        {"requestSandboxVerification", ignoring<void>([=] { return s->requestSandboxVerification("c1", "+1555"); }),
         "POST", t + "/sandbox/request-verification", "", R"({"phone": "+1555"})"},
        {"confirmSandboxVerification", ignoring<QStringList>([=] { return s->confirmSandboxVerification("c1", "+1555", "123456"); }),
         "POST", t + "/sandbox/confirm-verification", "", R"({"phone": "+1555", "code": "123456"})"},
        {"removeSandboxVerifiedNumber", ignoring<QStringList>([=] { return s->removeSandboxVerifiedNumber("c1", "+1555"); }),
         "DELETE", t + "/sandbox/verified-numbers", "", R"({"phone": "+1555"})"},
        {"sendTestSms", ignoring<void>([=] { return s->sendTestSms("c1", "+1555"); }), "POST", t + "/send-test", "", R"({"phone": "+1555"})"},
    };
    // clang-format on
    expectRequests(f, rows, "{}");
}

TEST(SettingsDataSourceTest, AnswerShapes) {
    ClientFixture f;
    SettingsDataSource s(f.api);
    const QString e = QStringLiteral("/api/v1/companies/c1/settings/email-template");
    const QString t = QStringLiteral("/api/v1/companies/c1/settings/sms");
    const auto failure = [](const std::exception_ptr& error) {
        const auto app = appFailure(error);
        return app ? app->message().toStdString() : std::string("not an AppException");
    };

    f.backend.on("GET", e, Answer::rawJson("[]"));
    EXPECT_EQ(failure(runTask(s.getEmailSettings("c1")).failure), "Invalid email settings response format");
    f.backend.on("PUT", e, Answer::rawJson(R"({"success": true, "data": {"settings": 3}})"));
    EXPECT_EQ(failure(runTask(s.updateEmailSettings("c1", Json::object())).failure),
              "Invalid email settings response format");
    f.backend.on("GET", e + "/wrapper", Answer::rawJson("{}"));
    EXPECT_EQ(*runTask(s.getEmailWrapper("c1")).value, QString());
    f.backend.on("POST", e + "/preview",
                 Answer::rawJson(R"({"success": true, "data": {"html": "<p>x</p>"}})"));
    EXPECT_EQ(*runTask(s.getEmailPreview("c1", std::nullopt)).value, QStringLiteral("<p>x</p>"));

    f.backend.on("POST", e + "/upload-logo", Answer::rawJson(R"({"success": false})"));
    EXPECT_EQ(failure(runTask(s.uploadEmailLogo("c1", "x", "l.png")).failure), "Failed to upload logo");
    f.backend.on("POST", e + "/upload-logo",
                 Answer::rawJson(R"({"success": true, "url": "https://cdn/l.png"})"));
    EXPECT_EQ(*runTask(s.uploadEmailLogo("c1", "x", "l.png")).value, QStringLiteral("https://cdn/l.png"));

    struct TestCase {
        QByteArray answer;
        std::string failure;  // empty: sent
    };
    const std::vector<TestCase> tests = {{R"({"success": false, "message": "No sender"})", "No sender"},
                                         {R"({"success": false})", "Failed to send test email"},
                                         {R"({"success": "yes"})", "Failed to send test email"},
                                         {R"({"success": true})", ""},
                                         {"", ""}};
    for (const TestCase& c : tests) {
        f.backend.on("POST", e + "/send-test",
                     c.answer.isEmpty() ? Answer::empty(200) : Answer::rawJson(c.answer));
        const std::exception_ptr error = taskFailure(s.sendTestEmail("c1", "a@b.c"));
        EXPECT_EQ(error ? failure(error) : std::string(), c.failure) << c.answer.toStdString();
    }
    f.backend.on("POST", t + "/send-test", Answer::rawJson(R"({"success": false})"));
    EXPECT_EQ(failure(taskFailure(s.sendTestSms("c1", "+1"))), "Failed to send test SMS");

    const std::vector<std::pair<QByteArray, QStringList>> numbers = {
        {R"({"data": ["+1", "+2"]})", {"+1", "+2"}},
        {R"({"data": {"sandbox_verified_numbers": ["+3"]}})", {"+3"}},
        {R"({"data": {}})", {}},
        {"[]", {}},
    };
    for (const auto& [answer, expected] : numbers) {
        f.backend.on("POST", t + "/sandbox/confirm-verification", Answer::rawJson(answer));
        EXPECT_EQ(*runTask(s.confirmSandboxVerification("c1", "+1", "1")).value, expected)
            << answer.toStdString();
    }

    const std::vector<std::pair<QByteArray, Json>> sms = {
        {R"({"data": {"settings": {"enabled": true}}})", Json{{"enabled", true}}},
        {R"({"enabled": false, "events": []})", Json{{"enabled", false}, {"events", Json::array()}}},
    };
    for (const auto& [answer, expected] : sms) {
        f.backend.on("PUT", t, Answer::rawJson(answer));
        EXPECT_EQ(*runTask(s.updateSmsSettings("c1", true, {})).value, expected);
    }
    f.backend.on("GET", t, Answer::rawJson("[]"));
    EXPECT_EQ(failure(runTask(s.getSmsSettings("c1")).failure), "Invalid SMS settings response format");
    f.backend.on("GET", t, Answer::rawJson(R"({"data": 3})"));
    EXPECT_TRUE(runTask(s.getSmsSettings("c1")).failedWith<JsonReadError>());
}

}  // namespace
}  // namespace hm::test

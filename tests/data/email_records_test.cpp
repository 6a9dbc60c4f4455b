#include <gtest/gtest.h>

#include "data/models/email_log.h"
#include "data/models/email_settings.h"
#include "data/models/sms_log.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(EmailSettings, DefaultsMapsAndNesting) {
    const EmailSettings s = EmailSettings::fromJson(Json::object());
    EXPECT_EQ(s, EmailSettings{});
    EXPECT_EQ(s.headerLogoSize, 50);
    EXPECT_EQ(s.headerBackgroundColor, QStringLiteral("#15181B"));
    EXPECT_EQ(s.buttonTextColor, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(s.replyToMode, QStringLiteral("company"));
    EXPECT_TRUE(s.mailRouting.empty() && s.replyToRouting.empty());
    EXPECT_EQ(s.toJson().size(), 21u);
    EXPECT_TRUE(s.toJson()["footer_social_links"].is_null());

    EXPECT_EQ(EmailSettings::fromJson(parse(R"({"header_logo_size": 72.8})")).headerLogoSize, 72);
    EXPECT_TRUE(EmailSettings::fromJson(parse(R"({"mail_routing": null})")).mailRouting.empty());
    EXPECT_EQ(readError<EmailSettings>(R"({"mail_routing": {"quote": 1}})"),
              "mail_routing.quote: expected text, found an integer");
    EXPECT_EQ(readError<EmailSettings>(R"({"send_from_mailbox": "no"})"),
              "send_from_mailbox: expected a boolean, found text");

    const EmailSettings linked = EmailSettings::fromJson(parse(R"({"footer_social_links": {"facebook": "fb"},
        "mail_routing": {"quote": "own"}, "header_logo_url": "l.png"})"));
    EXPECT_EQ(linked.toJson()["footer_social_links"].size(), 4u);
    EXPECT_EQ(test::roundTrip(linked), linked);
    EmailSettings removed = linked;
    removed.headerLogoUrl.reset();
    EXPECT_TRUE(removed.toJson()["header_logo_url"].is_null());
    EXPECT_EQ(removed.mailRouting, linked.mailRouting);
}

TEST(EmailSettings, ServerAndResponse) {
    const SmtpSettings smtp = SmtpSettings::fromJson(Json::object());
    EXPECT_FALSE(smtp.configured);
    EXPECT_EQ(smtp.port, 587);
    EXPECT_EQ(smtp.encryption, QStringLiteral("tls"));
    EXPECT_FALSE(smtp.toJson().contains("password"));

    EXPECT_EQ(readError<EmailSettingsResponse>(R"({"settings": {}})"), "defaults: a value is required");
    EXPECT_EQ(readError<EmailSettingsResponse>(R"({"settings": [], "defaults": {}})"),
              "settings: expected an object, found an array");
    const auto response = EmailSettingsResponse::fromJson(parse(R"({"settings": {}, "defaults": {}})"));
    EXPECT_FALSE(response.smtp);
    EXPECT_TRUE(response.availableVariables.empty());
    const auto full = EmailSettingsResponse::fromJson(parse(R"({"settings": {"header_text_color": "#000000"},
        "defaults": {}, "has_custom_settings": true, "available_variables": {"client_name": "Client name"},
        "smtp": {"configured": true, "host": "smtp.x.io"}})"));
    EXPECT_EQ(test::roundTrip(full), full);
}

TEST(EmailLog, LabelsStatusAndFailures) {
    const char* base = R"({"id": "e", "recipient_email": "a@x.io", "status": "sent",
        "created_at": "2024-01-01T00:00:00Z", "type": )";
    auto read = [&](const char* type) {
        return EmailLog::fromJson(Json::parse(std::string(base) + type + "}"));
    };
    EXPECT_EQ(read(R"("magic_link")").typeLabel(), QStringLiteral("Portal Access"));
    EXPECT_EQ(read(R"("newsletter")").typeLabel(), QStringLiteral("newsletter"));
    const EmailLog log = read(R"("quote")");
    EXPECT_FALSE(log.resendable);
    EXPECT_FALSE(log.sentAt);
    EXPECT_FALSE(log.isFailed());

    EmailLog failed = log;
    failed.status = QStringLiteral("Failed");
    EXPECT_FALSE(failed.isFailed());
    failed.status = QStringLiteral("failed");
    EXPECT_TRUE(failed.isFailed());
    failed.status = QStringLiteral("queued");
    EXPECT_TRUE(failed.isQueued());

    EXPECT_EQ(readError<EmailLog>(R"({"id": "e", "recipient_email": "a", "type": "t", "status": "s"})"),
              "created_at: a value is required");
    EXPECT_EQ(readError<EmailLog>(R"({"id": "e", "recipient_email": "a", "type": "t", "status": "s",
        "created_at": "2024-01-01", "project_id": 5})"),
              "project_id: expected text, found an integer");
}

TEST(SmsLog, LabelsAndRequiredUnheldKeys) {
    const char* good =
        R"({"id": "s", "recipient_phone": "+1", "type": "appointment_reminder", "status": "sent",
        "created_at": "2024-01-01T00:00:00Z", "company_id": "c", "message": "Hi"})";
    EXPECT_EQ(SmsLog::fromJson(parse(good)).typeLabel(), QStringLiteral("Appointment"));
    Json other = parse(good);
    other["type"] = "promo";
    EXPECT_EQ(SmsLog::fromJson(other).typeLabel(), QStringLiteral("SMS"));
    Json noMessage = parse(good);
    noMessage.erase("message");
    EXPECT_EQ(readError<SmsLog>(noMessage), "message: a value is required");
    Json badMetadata = parse(good);
    badMetadata["metadata"] = "x";
    EXPECT_EQ(readError<SmsLog>(badMetadata), "metadata: expected an object, found text");
}

TEST(SmsTemplate, ReadingAndWriting) {
    const char* base = R"({"id": "t", "name": "Reminder", "slug": "reminder", "body": "Hi {name}",
        "trigger_event": "quote_sent")";
    auto with = [&](const char* extra) { return Json::parse(std::string(base) + extra + "}"); };
    const SmsTemplate t = SmsTemplate::fromJson(with(""));
    EXPECT_TRUE(t.isActive);
    EXPECT_EQ(
        t.toJson().dump(),
        R"({"name":"Reminder","body":"Hi {name}","trigger_event":"quote_sent","is_active":true,"sort_order":0})");
    EXPECT_EQ(SmsTemplate::fromJson(with(R"(, "sort_order": 3)")).sortOrder, 3);
    EXPECT_EQ(readError<SmsTemplate>(with(R"(, "sort_order": 2.0)")),
              "sort_order: expected a whole number, found a real number");
    EXPECT_EQ(readError<SmsTemplate>(with(R"(, "available_variables": [])")),
              "available_variables: expected an object, found an array");
    EXPECT_EQ(readError<SmsTemplate>(with(R"(, "updated_at": "later")")),
              "updated_at: invalid date format: later");
    EXPECT_EQ(readError<SmsTemplate>(with(R"(, "available_variables": {"a": 1, "b": [2]})")), "read");
}

}  // namespace
}  // namespace hm

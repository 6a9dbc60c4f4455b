#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/app_notification.h"
#include "record_test_helpers.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(AppNotificationTest, InnerDataWinsOverTopLevelKeys) {
    const auto n = AppNotification::fromJson(parse(R"({
        "id": 41, "user_id": "u1", "type": "message", "title": "Top", "body": "Body text",
        "created_at": "2024-05-01T10:00:00Z", "quoteId": "top-quote", "activity_id": "a-top",
        "data": {"type": "quote_accepted", "quote_id": 7, "title": "Inner", "remindable_id": "r9"}
    })"));
    EXPECT_EQ(n.id, "41");
    EXPECT_EQ(n.userId, "u1");
    EXPECT_EQ(n.type, NotificationType::quoteAccepted);
    EXPECT_EQ(n.title, "Inner");
    EXPECT_EQ(n.message, "Body text");
    EXPECT_EQ(n.quoteId, QString("7"));
    // "remindable_id" inside "data" comes before the top-level keys.
    EXPECT_EQ(n.activityId, QString("r9"));
    ASSERT_TRUE(n.data.has_value());
    EXPECT_EQ(n.data->get().at("quote_id"), 7);
}

TEST(AppNotificationTest, FallbacksForMissingFields) {
    test::FakeClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30), Qt::UTC));
    const auto n = AppNotification::fromJson(parse(R"({"data": {}, "read_at": "2024-01-01T00:00:00Z"})"));
    EXPECT_EQ(n.id, "");
    EXPECT_EQ(n.type, NotificationType::system);
    EXPECT_EQ(n.createdAt.toQDateTime().toUTC(), clock.now().toUTC());
    EXPECT_TRUE(n.read);
    EXPECT_FALSE(n.data.has_value());  // an empty object is stored as absent

    EXPECT_FALSE(AppNotification::fromJson(parse("{}")).read);
    EXPECT_TRUE(AppNotification::fromJson(parse(R"({"read": true, "read_at": null})")).read);
}

TEST(AppNotificationTest, MalformedEventTimeIsDroppedButOtherBadShapesFail) {
    const auto n = AppNotification::fromJson(parse(R"({"event_at": "tomorrow-ish"})"));
    EXPECT_FALSE(n.eventAt.has_value());

    for (const char* bad : {R"({"data": "text"})", R"({"created_at": "not a date"})", R"({"createdAt": 12})",
                            R"({"event_at": 5})", R"({"read": "yes"})", R"({"title": 3})"}) {
        EXPECT_NE(readError<AppNotification>(bad), "read") << bad;
    }
}

TEST(AppNotificationTest, BackendTypeStringsMapExactly) {
    const std::vector<std::pair<const char*, NotificationType>> cases = {
        {"quote_rejected", NotificationType::quoteFollowUp},
        {"project_assigned", NotificationType::projectStageChanged},
        {"time_clock", NotificationType::timeClockReminder},
        {"time_clock_reminder",
         NotificationType::system},             // the local reminder payload is not a backend type
        {"Message", NotificationType::system},  // case-sensitive
        {"admin_company_pending", NotificationType::companyPending},
        {"clock_out", NotificationType::timeClockCheckedOut},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(notificationTypeFromBackend(QString::fromLatin1(text)), type) << text;
    EXPECT_EQ(notificationTypeFromBackend(std::nullopt), NotificationType::system);
}

TEST(AppNotificationTest, WritesCamelCaseKeysWithoutEventTime) {
    auto n = AppNotification::fromJson(parse(R"({
        "id": "n1", "userId": "u", "type": "quoteAccepted", "createdAt": "2024-05-01T10:00:00.000Z",
        "eventAt": "2024-05-02T08:00:00.000Z", "invoice_id": 5, "image_url": "https://x/y.png"})"));
    const Json out = n.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "userId", "type", "title", "message", "createdAt", "read",
                                              "invoiceId", "imageUrl"}));
    EXPECT_EQ(out.at("type"), "quoteAccepted");

    const auto marked = n.copyWith(true);
    EXPECT_TRUE(marked.read);
    EXPECT_EQ(marked.eventAt, n.eventAt);
}

TEST(AppNotificationTest, ActionLabelsByLanguagePrefix) {
    EXPECT_EQ(NotificationTypeExtension::getActionLabel(NotificationType::message, "pt_BR"), "Responder");
    EXPECT_EQ(NotificationTypeExtension::getActionLabel(NotificationType::quoteStatus, "es"),
              "Ver presupuesto");
    EXPECT_EQ(NotificationTypeExtension::getActionLabel(NotificationType::timeClockReminder, "en"),
              "Clock in");
    for (const char* language : {"en", "pt", "es"})
        EXPECT_EQ(NotificationTypeExtension::getActionLabel(NotificationType::review, language), "");
}

}  // namespace
}  // namespace hm

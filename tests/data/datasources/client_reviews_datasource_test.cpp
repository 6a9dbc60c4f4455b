#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "data/datasources/client_reviews_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

const std::string kStatistics =
    R"({"total": 9, "pending": 1, "average": 4.5, "nps": 60, "distribution": {"5": {"count": 7, "percentage": 77.7}},
        "google": {"invited": 3, "clicked": 2}, "invitations": {"total": 4, "pending": 1, "sent": 2, "completed": 1, "expired": 0}})";

TEST(ClientReviewsDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<ClientReviewsDataSource>(f.api);
    ReviewSettings settings;
    settings.googlePlaceId = QStringLiteral("place");
    settings.googleReviewUrl = QStringLiteral("https://review");
    settings.canRequestReview = true;
    settings.reviewWidgetMaxReviews = 6;
    // clang-format off
    const std::vector<CallCase> rows = {
        {"reviews unfiltered", ignoring<QList<ClientReview>>([=] { return source->getReviews(); }),
         "GET", "/api/v1/client-reviews", "", ""},
        {"reviews not featured", ignoring<QList<ClientReview>>([=] { return source->getReviews(QStringLiteral("c1"), false, QStringLiteral("pending")); }),
         "GET", "/api/v1/client-reviews", "client_id=c1&status=pending", ""},
        {"reviews featured", ignoring<QList<ClientReview>>([=] { return source->getReviews(std::nullopt, true); }),
         "GET", "/api/v1/client-reviews", "featured=true", ""},
        {"statistics", ignoring<ClientReviewStatistics>([=] { return source->getStatistics(); }),
         "GET", "/api/v1/client-reviews/statistics", "", ""},
        {"settings", ignoring<ReviewSettings>([=] { return source->getSettings(); }),
         "GET", "/api/v1/client-reviews/settings", "", ""},
        {"update settings", ignoring<void>([=] { return source->updateSettings(settings); }),
         "PUT", "/api/v1/client-reviews/settings", "",
         R"({"google_place_id": "place", "review_request_enabled": true, "review_request_delay_hours": 24,
             "review_minimum_rating": 4, "review_auto_ticket_enabled": true, "review_widget_enabled": false,
             "review_custom_message": null, "review_widget_theme": "light", "review_widget_layout": null,
             "review_widget_max_reviews": 6, "review_widget_show_rating": null, "review_widget_show_date": null,
             "review_email_subject": null})"},
        {"test invitation", ignoring<void>([=] { return source->sendTestInvitation(); }),
         "POST", "/api/v1/client-reviews/send-test-invitation", "", ""},
        {"approve", ignoring<void>([=] { return source->approve(QStringLiteral("r/1")); }),
         "POST", "/api/v1/client-reviews/r%2F1/approve", "", ""},
        {"reject without reason", ignoring<void>([=] { return source->reject(QStringLiteral("r1")); }),
         "POST", "/api/v1/client-reviews/r1/reject", "", R"({"reason": null})"},
        {"reject", ignoring<void>([=] { return source->reject(QStringLiteral("r1"), QStringLiteral("spam")); }),
         "POST", "/api/v1/client-reviews/r1/reject", "", R"({"reason": "spam"})"},
        {"feature", ignoring<void>([=] { return source->toggleFeatured(QStringLiteral("r1")); }),
         "POST", "/api/v1/client-reviews/r1/toggle-featured", "", ""},
        {"delete", ignoring<void>([=] { return source->remove(QStringLiteral("r1")); }),
         "DELETE", "/api/v1/client-reviews/r1", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": []})");
}

TEST(ClientReviewsDataSourceTest, RecordEnvelopes) {
    ClientFixture f;
    ClientReviewsDataSource source(f.api);
    const std::vector<std::pair<const char*, std::string>> shapes = {
        {"bare", kStatistics},
        {"named", R"({"statistics": )" + kStatistics + "}"},
        {"success envelope", R"({"success": true, "data": {"statistics": )" + kStatistics + "}}"},
        {"success envelope, bare", R"({"success": false, "data": )" + kStatistics + "}"},
    };
    for (const auto& [name, answer] : shapes) {
        SCOPED_TRACE(name);
        f.backend.on("GET", "/api/v1/client-reviews/statistics",
                     Answer::rawJson(QByteArray::fromStdString(answer)));
        const auto stats = runTask(source.getStatistics());
        ASSERT_TRUE(stats.value) << stats.failureText();
        EXPECT_EQ(stats.value->total, 9);
        EXPECT_EQ(stats.value->nps, 60);
    }

    // Without "success" the "data" map is not entered: the settings are read (as defaults) from the top.
    f.backend.on("GET", "/api/v1/client-reviews/settings",
                 Answer::rawJson(R"({"data": {"review_widget_theme": "dark", "review_minimum_rating": 2}})"));
    const auto settings = runTask(source.getSettings());
    ASSERT_TRUE(settings.value) << settings.failureText();
    EXPECT_EQ(settings.value->reviewWidgetTheme, QStringLiteral("light"));
    EXPECT_EQ(settings.value->reviewMinimumRating, 4);
    f.backend.on(
        "GET", "/api/v1/client-reviews/settings",
        Answer::rawJson(R"({"success": true, "data": {"settings": {"review_widget_theme": "dark"}}})"));
    EXPECT_EQ(runTask(source.getSettings()).value->reviewWidgetTheme, QStringLiteral("dark"));

    f.backend.on("GET", "/api/v1/client-reviews",
                 Answer::rawJson(R"({"data": [{"id": "a", "rating": 5, "status": "approved", "created_at": "2025-01-01", "updated_at": "2025-01-01"},
                                              {"id": "b", "rating": 2, "status": "pending", "created_at": "2025-01-01", "updated_at": "2025-01-01"}]})"));
    const auto reviews = runTask(source.getReviews());
    ASSERT_TRUE(reviews.value) << reviews.failureText();
    ASSERT_EQ(reviews.value->size(), 2);
    EXPECT_EQ(reviews.value->at(1).id, QStringLiteral("b"));
    f.backend.on("GET", "/api/v1/client-reviews", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(source.getReviews()).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/client-reviews", Answer::error(500, QStringLiteral("down")));
    EXPECT_TRUE(runTask(source.getReviews()).failedWith<AppException>());
}

}  // namespace
}  // namespace hm::test

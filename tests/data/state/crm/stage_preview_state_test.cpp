#include "crm_state_fixture.h"

#include "data/json/json.h"
#include "data/state/crm/stage_preview_state.h"

namespace hm {
namespace {

using test::Answer;

Json previewJson(const char* text) {
    return Json::parse(text);
}

TEST(StageTransitionPreviewTest, NullKeysReadAsAbsentAndDefaultsFillGaps) {
    const StageTransitionPreview empty = StageTransitionPreview::fromJson(previewJson("{}"));
    const StageTransitionPreview nulls = StageTransitionPreview::fromJson(previewJson(
        R"({"email_notification":null,"notify_team":null,"scheduled_activities":null,"tasks":null,"deposit_request":null})"));
    for (const StageTransitionPreview* preview : {&empty, &nulls}) {
        EXPECT_FALSE(preview->emailNotification || preview->sendEmail || preview->notifyTeam ||
                     preview->reviewRequest || preview->sendContract || preview->depositRequest ||
                     preview->quoteInfo);
        EXPECT_TRUE(preview->scheduledActivities.empty() && preview->updateFields.empty() &&
                    preview->tasks.empty());
    }

    const StageTransitionPreview filled = StageTransitionPreview::fromJson(previewJson(R"({
        "tasks": [{}],
        "deposit_request": {"amount": 250},
        "quote_info": {"has_quote": true, "quote_total": "1234.50"},
        "notify_team": {"recipients": [{"member_id": 7, "name": "Rui"}, {"member_id": "8", "on": false}]},
        "scheduled_activities": [{"scheduled_date": "2026-03-07", "time": "9:05", "title": "Measure"}]
    })"));
    ASSERT_EQ(filled.tasks.size(), 1u);
    EXPECT_EQ(filled.tasks.front().title, "Untitled task");
    EXPECT_DOUBLE_EQ(filled.depositRequest->amount, 250.0);
    EXPECT_TRUE(filled.depositRequest->notifyClient);
    EXPECT_FALSE(filled.depositRequest->clientEmail.has_value());
    EXPECT_DOUBLE_EQ(*filled.quoteInfo->quoteTotal, 1234.5);
    EXPECT_EQ(filled.notifyTeam->recipients.at(0).memberId, "7");
    EXPECT_TRUE(filled.notifyTeam->recipients.at(0).on);
    EXPECT_FALSE(filled.notifyTeam->recipients.at(1).on);
    const ActivityPreviewItem& visit = filled.scheduledActivities.front();
    EXPECT_EQ(visit.activityType, "appointment");
    EXPECT_EQ(visit.scheduledDate, QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
    const Json override = visit.toOverrideJson();
    EXPECT_EQ(
        override.dump(),
        R"({"title":"Measure","days_from_now":1,"activity_type":"appointment","scheduled_date":"2026-03-07",)"
        R"("initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00","bump_days":1,)"
        R"("time":"09:05"})");
}

TEST(StageTransitionPreviewTest, AnyMisshapenPartFailsTheWholePreview) {
    const char* broken[] = {
        R"({"deposit_request": {"amount": "250"}})",
        R"({"quote_info": {"quote_total": "a lot"}})",
        R"({"tasks": ["call the client"]})",
        R"({"scheduled_activities": [{"title": "no date"}]})",
        R"({"scheduled_activities": [{"scheduled_date": "next week"}]})",
        R"({"email_notification": "yes"})",
        R"({"notify_team": {"channels": [1]}})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(StageTransitionPreview::fromJson(previewJson(text)));
    }
}

class StagePreviewStateTest : public test::CrmStateTest {};

TEST_F(StagePreviewStateTest, PreviewPostsTheTargetSlugAndFailsOnAnUnreadableAnswer) {
    backend->on("POST", "/api/v1/projects/p1/stage-preview",
                Answer::json(QJsonObject{{"data", QJsonObject{{"tasks", QJsonArray{QJsonObject{}}}}}}));
    const auto preview = settled(stageTransitionPreviewProvider({"p1", "won"}));
    ASSERT_TRUE(preview.hasValue());
    EXPECT_EQ(preview.value().tasks.size(), 1u);
    EXPECT_EQ(lastTo("POST", "/api/v1/projects/p1/stage-preview").body,
              QByteArray(R"({"target_stage":"won"})"));

    backend->on("POST", "/api/v1/projects/p2/stage-preview",
                Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    EXPECT_TRUE(settled(stageTransitionPreviewProvider({"p2", "won"})).hasError());
}

TEST_F(StagePreviewStateTest, TravelReadsNumericTextAndTurnsEveryFailureIntoNotAvailable) {
    backend->on(
        "GET", "/api/v1/projects/p1/travel-info",
        Answer::json(QJsonObject{{"data", QJsonObject{{"available", true}, {"distance_miles", "12.5"}}}}));
    const auto travel = settled(projectTravelInfoProvider("p1"));
    ASSERT_TRUE(travel.hasValue());
    EXPECT_TRUE(travel.value().available);
    EXPECT_DOUBLE_EQ(*travel.value().distanceMiles, 12.5);

    backend->on("GET", "/api/v1/projects/p2/travel-info", Answer::json(QJsonObject{{"message", "no"}}, 500));
    const auto failed = settled(projectTravelInfoProvider("p2"));
    ASSERT_TRUE(failed.hasValue());
    EXPECT_FALSE(failed.value().available);
}

}  // namespace
}  // namespace hm

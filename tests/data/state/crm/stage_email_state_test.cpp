#include "crm_state_fixture.h"

#include "data/json/json.h"
#include "data/state/crm/stage_email_state.h"

namespace hm {
namespace {

using test::Answer;

TEST(NotificationPreviewTest, GettersReadOneTextPerChannelAndFailOnTheWrongShape) {
    const NotificationPreview preview = NotificationPreview::fromJson(Json::parse(R"({
        "type": "notify_client", "template_id": null,
        "previews": {"email": {"subject": "Moved", "html": "<p>Hi</p>"}, "in_app": {"title": 7},
                     "push": "not an object"}})"));
    EXPECT_EQ(preview.type, "notify_client");
    EXPECT_FALSE(preview.templateId);
    EXPECT_EQ(preview.emailSubject(), QStringLiteral("Moved"));
    EXPECT_EQ(preview.emailHtml(), QStringLiteral("<p>Hi</p>"));
    EXPECT_FALSE(preview.inAppMessage()) << "a missing key gives nothing";
    EXPECT_ANY_THROW(preview.inAppTitle()) << "a value that is no text";
    EXPECT_ANY_THROW(preview.pushTitle()) << "a channel that is no object";
    const NotificationPreview bare =
        NotificationPreview::fromJson(Json::parse(R"({"type": "notify_client", "previews": {}})"));
    EXPECT_FALSE(bare.emailSubject()) << "a missing channel gives nothing";

    const char* broken[] = {R"({"previews": {}})", R"({"type": "x"})", R"({"type": "x", "previews": []})",
                            R"({"type": 3, "previews": {}})"};
    for (const char* text : broken)
        EXPECT_ANY_THROW(NotificationPreview::fromJson(Json::parse(text))) << text;
}

class StageEmailStateTest : public test::CrmStateTest {};

TEST_F(StageEmailStateTest, PreviewSendsOnlyTheGivenKeysAndTemplatesMustBeAListOfObjects) {
    backend->on("POST", "/api/v1/kanban-stages/s%2F1/notification-preview",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"type", "notify_client"}, {"previews", QJsonObject{}}}}}));
    const auto preview = settled(notificationPreviewProvider(NotificationPreviewKey{
        "notify_client", QStringLiteral("p1"), "s/1", std::nullopt, QStringLiteral("hi")}));
    ASSERT_TRUE(preview.hasValue()) << "the stage id is one path segment";
    EXPECT_EQ(lastTo("POST", "/api/v1/kanban-stages/s%2F1/notification-preview").body,
              QByteArray(R"({"action_type":"notify_client","project_id":"p1","template_slug":"hi"})"));

    backend->on(
        "GET", "/api/v1/kanban-stages/workflow-email-templates",
        Answer::json(QJsonObject{
            {"data",
             QJsonArray{
                 QJsonObject{{"id", "1"}, {"slug", "a"}, {"name", "A"}},
                 QJsonObject{{"id", "2"}, {"slug", "b"}, {"name", "B"}, {"trigger_event", "custom"}}}}}));
    const auto templates = settled(workflowEmailTemplatesProvider);
    ASSERT_TRUE(templates.hasValue());
    ASSERT_EQ(templates.value().size(), 2);
    EXPECT_EQ(templates.value().at(0).triggerEvent, "") << "a missing trigger event is empty";
    EXPECT_EQ(templates.value().at(1).triggerEvent, "custom");

    const struct {
        const char* name;
        QJsonObject answer;
    } broken[] = {{"no list", QJsonObject{{"data", QJsonObject{}}}},
                  {"an item that is no object", QJsonObject{{"data", QJsonArray{"a"}}}}};
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        backend->on("GET", "/api/v1/kanban-stages/workflow-email-templates", Answer::json(c.answer));
        container->invalidate(workflowEmailTemplatesProvider);
        const auto failed = settled(workflowEmailTemplatesProvider);
        EXPECT_TRUE(failed.hasError());
    }
}

}  // namespace
}  // namespace hm

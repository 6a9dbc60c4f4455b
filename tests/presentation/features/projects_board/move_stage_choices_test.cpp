#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "presentation/features/projects_board/move_stage_choices.h"

namespace hm {
namespace {

const QDate kChoicesToday(2026, 3, 1);

MoveStageChoices choicesFrom(const char* previewText) {
    MoveStageChoices choices;
    choices.initFromPreview(StageTransitionPreview::fromJson(Json::parse(previewText)), kChoicesToday);
    return choices;
}

std::string dumped(const std::optional<JsonValue>& value) {
    return value ? value->get().dump() : std::string("none");
}

TEST(MoveStageChoicesTest, SwitchesStartFromWhatTheStageHasConfigured) {
    const MoveStageChoices none = choicesFrom("{}");
    const StageAutomationOptions off = none.options(false);
    EXPECT_EQ(off, StageAutomationOptions{}) << "a stage without actions: every switch off, no collections";

    MoveStageChoices failed;
    failed.initWithoutPreview();
    EXPECT_TRUE(failed.initialized);
    EXPECT_FALSE(failed.hasPersistableChanges(kChoicesToday)) << "nothing to save without a preview";

    const MoveStageChoices team =
        choicesFrom(R"({"notify_team":{"recipients":[{"member_id":"7","on":false}]}})");
    EXPECT_TRUE(team.notifyTeam);
    EXPECT_EQ(dumped(team.options(false).recipientOverrides), R"({"notify_team":{"member_ids":[]}})");

    const MoveStageChoices full = choicesFrom(R"({
        "email_notification": {"recipients": [{"email": "ana@mail.test"}, {"email": "  "}, {"email": "x@mail.test", "on": false}]},
        "tasks": [{"title": "Order tiles"}],
        "deposit_request": {"amount": 500},
        "send_contract": {"contract_template_id": 4, "email_template_slug": "contract_mail"},
        "scheduled_activities": [{"scheduled_date": "2026-03-04", "title": "Measure"}]
    })");
    EXPECT_TRUE(full.notifyClient && full.createTask && full.requestDeposit && full.sendContract &&
                full.autoSchedule);
    EXPECT_EQ(full.clientEmails, QStringList{"ana@mail.test"});
    EXPECT_EQ(full.contractTemplateId, std::optional<QString>("4"));
    const StageAutomationOptions options = full.options(false);
    EXPECT_EQ(dumped(options.recipientOverrides), R"({"notify_client":{"emails":["ana@mail.test"]}})");
    EXPECT_EQ(dumped(options.additionalActions), "none");
    ASSERT_TRUE(options.activityOverrides);
    EXPECT_EQ(options.activityOverrides->get().size(), 1u);
}

TEST(MoveStageChoicesTest, ActionsAddedByHandGoWithThisMoveUnlessSavedOnTheStage) {
    const struct {
        const char* name;
        const char* preview;
        std::function<void(MoveStageChoices&)> edit;
        bool defaultsSaved;
        const char* additional;
        const char* overrides;
    } cases[] = {
        {"client e-mail added without recipients or template", "{}",
         [](MoveStageChoices& c) { c.notifyClient = true; }, false,
         R"([{"type":"notify_client","enabled":true,"channels":["email"]}])", "none"},
        {"field update without a value adds nothing", "{}", [](MoveStageChoices& c) { c.updateField = true; },
         false, "none", "none"},
        {"review request added", "{}",
         [](MoveStageChoices& c) {
             c.requestReview = true;
             c.reviewEmails = {"rev@mail.test"};
         },
         false,
         R"([{"type":"request_review","enabled":true,"delay_hours":24,"recipient_emails":["rev@mail.test"]}])",
         "none"},
        {"review request saved on the stage goes as an override", "{}",
         [](MoveStageChoices& c) {
             c.requestReview = true;
             c.reviewEmails = {"rev@mail.test"};
         },
         true, "none", R"({"request_review":{"emails":["rev@mail.test"]}})"},
        {"a template e-mail stage gets no client override",
         R"({"send_email":{"recipients":[{"email":"a@mail.test"}]}})",
         [](MoveStageChoices& c) { c.clientEmails = {"b@mail.test"}; }, false, "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveStageChoices choices = choicesFrom(c.preview);
        c.edit(choices);
        const StageAutomationOptions options = choices.options(c.defaultsSaved);
        EXPECT_EQ(dumped(options.additionalActions), c.additional);
        EXPECT_EQ(dumped(options.recipientOverrides), c.overrides);
    }
}

TEST(MoveStageChoicesTest, StageDefaultsKeepExistingActionsAndOnlyChangeWhatTheUserChanged) {
    MoveStageChoices choices =
        choicesFrom(R"({"notify_team":{"recipients":[{"member_id":"7"},{"member_id":"8"}]},
        "scheduled_activities": [{"scheduled_date": "2026-03-04", "title": "Measure"}]})");
    EXPECT_FALSE(choices.hasPersistableChanges(kChoicesToday));
    choices.teamMemberIds = {"8", "7"};
    EXPECT_FALSE(choices.hasPersistableChanges(kChoicesToday))
        << "the same members in another order are no change";
    choices.notifyClient = true;
    EXPECT_TRUE(choices.hasPersistableChanges(kChoicesToday));

    KanbanStage stage;
    stage.autoActions = std::vector<JsonValue>{
        JsonValue(Json::parse(R"({"type":"notify_team","enabled":true,"member_ids":["7","8"]})")),
        JsonValue(Json::parse(R"({"type":"create_activity","enabled":true,"legacy":1})")),
        JsonValue(Json::parse(R"({"type":"send_email","enabled":true,"template_id":"t"})")),
    };
    choices.notifyClient = false;
    Json saved = Json::array();
    for (const JsonValue& action : choices.defaultAutoActions(stage, kChoicesToday))
        saved.push_back(action.get());
    EXPECT_EQ(
        saved.dump(),
        R"([{"type":"notify_team","enabled":true,"member_ids":["7","8"],"channels":["in_app"]},)"
        R"({"type":"create_activity","enabled":true,"activities":[{"activity_type":"appointment","title":"Measure",)"
        R"("days_from_now":3,"initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",)"
        R"("bump_days":1,"assign_to":"project_owner"}]},)"
        R"({"type":"send_email","enabled":false,"template_id":"t"}])");
}

}  // namespace
}  // namespace hm

#include "data/state/crm/crm_state_fixture.h"

#include <QDir>
#include <QPushButton>

#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/features/projects_board/action_results_dialog.h"
#include "presentation/features/projects_board/move_stage_dialog.h"

namespace hm {
namespace {

using test::Answer;

class MoveStageDialogTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        request.stage.id = QStringLiteral("s4");
        request.stage.slug = QStringLiteral("approved");
        request.stage.name = QStringLiteral("Approved");
        request.projectId = QStringLiteral("p1");
        request.clientEmail = QStringLiteral("ana@mail.test");
        hooks.mayEditCompany = [] { return true; };
        hooks.saveDefaults = [this](QString stageId, std::vector<JsonValue> actions) -> QCoro::Task<bool> {
            savedStage = stageId;
            savedCount = int(actions.size());
            co_return saveSucceeds;
        };
        hooks.showMessage = [this](QWidget*, const QString& message) { messages << message; };
    }
    // `width` is the window the dialog opens over: below 600 px the dialog is narrow.
    std::unique_ptr<MoveStageDialog> open(int width = 900) {
        window.resize(width, 800);
        auto dialog = std::make_unique<MoveStageDialog>(*container, request, hooks, &window);
        dialog->resize(width, 700);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->choices().initialized; }, 5000));
        return dialog;
    }
    static void shoot(QWidget& widget, const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QTest::qWait(150);
        widget.grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }

    MoveStageRequest request;
    QWidget window;
    MoveStageDialogHooks hooks;
    bool saveSucceeds = true;
    QString savedStage;
    int savedCount = -1;
    QStringList messages;
};

TEST_F(MoveStageDialogTest, TakesItsSwitchesFromThePreviewAndConfirmsWithThem) {
    backend->on("POST", "/api/v1/projects/p1/stage-preview",
                Answer::rawJson(R"({"data":{"notify_team":{"recipients":[{"member_id":"3","name":"Rafael"}]},
                    "deposit_request":{"amount":1200},"tasks":[{"title":"Order tiles"}]}})"));
    auto dialog = open();
    EXPECT_TRUE(dialog->choices().notifyTeam && dialog->choices().requestDeposit &&
                dialog->choices().createTask);
    EXPECT_FALSE(dialog->choices().notifyClient);
    EXPECT_TRUE(dialog->moveButton()->isEnabled());
    shoot(*dialog, "move_stage_dialog_wide");
    if (!qEnvironmentVariableIsEmpty("HM_SCREENSHOT_DIR")) {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("pt-BR")));
        for (const int width : {900, 420}) {
            auto portuguese = open(width);
            shoot(*portuguese, width >= 600 ? "move_stage_dialog_wide_pt" : "move_stage_dialog_narrow_pt");
        }
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    }
    test::taskFailure(dialog->confirm());
    ASSERT_TRUE(dialog->chosenOptions().has_value());
    EXPECT_TRUE(dialog->chosenOptions()->notifyTeam);
    EXPECT_EQ(dialog->chosenOptions()->recipientOverrides->get().dump(),
              R"({"notify_team":{"member_ids":["3"]}})");
    EXPECT_EQ(dialog->chosenOptions(), dialog->choices().options(false));
    EXPECT_EQ(savedCount, -1) << "nothing to save without the tick";
}

TEST_F(MoveStageDialogTest, AFailedPreviewLeavesEverySwitchOffAndNarrowScreensStackTheSections) {
    backend->on("POST", "/api/v1/projects/p1/stage-preview", Answer::error(500, "Preview down"));
    auto dialog = open(420);
    EXPECT_FALSE(dialog->choices().notifyTeam || dialog->choices().createTask ||
                 dialog->choices().notifyClient);
    EXPECT_FALSE(dialog->choices().hasPersistableChanges(QDate::currentDate()));
    shoot(*dialog, "move_stage_dialog_narrow");
    test::taskFailure(dialog->confirm());
    EXPECT_EQ(dialog->chosenOptions(), StageAutomationOptions{});
}

TEST_F(MoveStageDialogTest, ActionsSwitchedOnStillGoWithTheMoveWhenSavingTheDefaultsFails) {
    backend->on("POST", "/api/v1/projects/p1/stage-preview", Answer::rawJson(R"({"data":{}})"));
    const struct {
        bool saveSucceeds;
        const char* additional;
    } cases[] = {
        {true, "none"},
        {false, R"([{"type":"request_review","enabled":true,"delay_hours":24}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveSucceeds);
        saveSucceeds = c.saveSucceeds;
        messages.clear();
        auto dialog = open();
        dialog->editChoices().requestReview = true;
        dialog->editChoices().saveAsDefault = true;
        test::taskFailure(dialog->confirm());
        EXPECT_EQ(savedStage, "s4");
        ASSERT_TRUE(dialog->chosenOptions().has_value());
        const auto& additional = dialog->chosenOptions()->additionalActions;
        EXPECT_EQ(additional ? additional->get().dump() : std::string("none"), c.additional);
        EXPECT_EQ(messages.size(), 1);
    }
}

TEST(ActionResultsDialogTest, ShowsOnlyWhenSomethingRanOrFailed) {
    const auto results = [](std::initializer_list<const char*> statuses) {
        std::vector<ActionResult> list;
        for (const char* status : statuses) list.push_back(ActionResult{"send_email", status, {}});
        return list;
    };
    EXPECT_FALSE(ActionResultsDialog::worthShowing(results({})));
    EXPECT_FALSE(ActionResultsDialog::worthShowing(results({"skipped", "skipped"})));
    EXPECT_TRUE(ActionResultsDialog::worthShowing(results({"skipped", "error"})));
    EXPECT_TRUE(ActionResultsDialog::worthShowing(results({"success", "skipped"})));
    EXPECT_EQ(ActionResultsDialog::actionLabel("webhook"), "webhook");
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        std::vector<ActionResult> mixed{{"notify_client", "success", "Email sent to the client"},
                                        {"create_activity", "error", "No crew is free that day"},
                                        {"notify_team", "skipped", "Skipped for this move"}};
        ActionResultsDialog dialog(mixed);
        dialog.show();
        QTest::qWait(150);
        dialog.grab().save(dir + QStringLiteral("/action_results.png"));
    }
}

}  // namespace
}  // namespace hm

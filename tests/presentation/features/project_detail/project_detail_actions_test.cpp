#include "data/state/crm/crm_state_fixture.h"

#include <QTimer>
#include <QWidget>

#include "data/json/json.h"
#include "data/state/crm/quote_lookups.h"
#include "l10n/app_localizations.h"
#include "presentation/features/project_detail/project_detail_actions.h"
#include "presentation/features/project_detail/stage_warning_actions.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject bodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

Project detailJob(const QJsonObject& object) {
    return Project::fromJson(Json::parse(QJsonDocument(object).toJson().toStdString()));
}

class ProjectDetailActionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        page = std::make_unique<QWidget>();
        scope.container = container.get();
        scope.projectId = QStringLiteral("p1");
        scope.page = page.get();
        scope.hooks.showSuccess = [this](QWidget*, QString message, std::optional<SnackBarAction> action) {
            successes << message;
            lastAction = action;
        };
        scope.hooks.showError = [this](QWidget*, QString message) { errors << message; };
        scope.hooks.showInfo = [this](QWidget*, QString message) { infos << message; };
        scope.hooks.showApiError = [this](QWidget*, std::exception_ptr) { apiErrors++; };
        scope.hooks.showResults = [this](QWidget*, std::vector<ActionResult> results) {
            shownResults += int(results.size());
        };
        scope.hooks.push = [this](const QString& location) { pushed << location; };
    }

    template <class T>
    void run(QCoro::Task<T> task) {
        QCoro::waitFor(std::move(task));
    }

    std::unique_ptr<QWidget> page;
    ProjectActionScope scope;
    QStringList successes, errors, infos, pushed;
    std::optional<SnackBarAction> lastAction;
    int apiErrors = 0;
    int shownResults = 0;
};

TEST_F(ProjectDetailActionsTest, StageMoveSendsTheDialogsFlagsAndReportsTheOutcome) {
    const QJsonObject job = test::record("p1", {{"title", "Pool"}, {"stage", "quoted"}});
    backend->on(
        "PATCH", "/api/v1/projects/p1/stage",
        QList<Answer>{
            Answer::json(
                QJsonObject{{"data", QJsonObject{{"project", job}, {"action_results", QJsonArray{}}}}}),
            Answer::json(QJsonObject{
                {"data", QJsonObject{{"project", job},
                                     {"action_results", QJsonArray{QJsonObject{{"type", "send_email"},
                                                                               {"status", "success"}}}}}}}),
            Answer::error(422, "Stage is locked")});
    run(project_actions::moveToStage(scope, "quoted", std::nullopt, QStringLiteral("Quoted")));
    const QJsonObject plain = bodyOf(lastTo("PATCH", "/api/v1/projects/p1/stage"));
    EXPECT_EQ(plain.keys(), QStringList{"stage"});
    EXPECT_EQ(successes, QStringList{"Job moved to Quoted"});

    StageAutomationOptions all;
    all.notifyClient = all.notifyTeam = all.autoSchedule = all.requestReview = true;
    all.updateField = all.sendContract = all.createTask = all.requestDeposit = true;
    run(project_actions::moveToStage(scope, "quoted", all, std::nullopt));
    const QJsonObject flagged = bodyOf(lastTo("PATCH", "/api/v1/projects/p1/stage"));
    for (const char* flag :
         {"skip_client_notification", "skip_notify_team", "skip_auto_scheduling", "skip_review_request",
          "skip_update_field", "skip_send_contract", "skip_create_task", "skip_request_deposit"})
        EXPECT_EQ(flagged.value(flag), QJsonValue(false)) << flag;
    EXPECT_EQ(shownResults, 1);
    EXPECT_EQ(successes.size(), 1);  // the results dialog stands in for the message

    run(project_actions::moveToStage(scope, "quoted", std::nullopt, QStringLiteral("Quoted")));
    EXPECT_EQ(errors, QStringList{"Error moving job: Stage is locked"});
}

TEST_F(ProjectDetailActionsTest, EditCodeSendsOnlyAChangedCodeAndPrintingStopsWhenThePageCloses) {
    QList<std::optional<QString>> answers{QStringLiteral("P-1"), QStringLiteral("P-2")};
    scope.hooks.askText = [&answers](QWidget*,
                                     ProjectTextQuestion question) -> QCoro::Task<std::optional<QString>> {
        EXPECT_EQ(question.maxLength, 20);
        EXPECT_FALSE(question.allowEmpty);
        co_return answers.takeFirst();
    };
    backend->on("PUT", "/api/v1/projects/p1",
                Answer::json(QJsonObject{{"data", test::record("p1", {{"code", "P-2"}})}}));
    run(project_actions::editCode(scope, QStringLiteral("P-1")));
    EXPECT_EQ(requestCount("PUT", "/api/v1/projects/p1") + requestCount("PATCH", "/api/v1/projects/p1"), 0);
    run(project_actions::editCode(scope, QStringLiteral("P-1")));
    EXPECT_EQ(requestCount("PUT", "/api/v1/projects/p1") + requestCount("PATCH", "/api/v1/projects/p1"), 1);
    EXPECT_EQ(successes, QStringList{"Changes saved successfully!"});

    QByteArray printed;
    QString printedName;
    scope.hooks.printPdf = [&](const QByteArray& bytes, const QString& name) {
        printed = bytes;
        printedName = name;
    };
    QList<bool> busy;
    backend->on("GET", "/api/v1/projects/p1/job-header-pdf",
                QList<Answer>{Answer::text("%PDF-1.4 demo", "application/pdf"),
                              Answer::text("%PDF-1.4 late", "application/pdf").withDelay(150)});
    run(project_actions::printJobHeader(scope, [&busy](bool on) { busy << on; }));
    EXPECT_EQ(printed, QByteArray("%PDF-1.4 demo"));
    EXPECT_EQ(printedName, QStringLiteral("job-header-p1.pdf"));
    EXPECT_EQ(busy, (QList<bool>{true, false}));

    printed.clear();
    QTimer::singleShot(30, [this] { page.reset(); });
    run(project_actions::printJobHeader(scope, [&busy](bool on) { busy << on; }));
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(busy.size(), 3);  // set, but not cleared on a page that is gone
    EXPECT_EQ(apiErrors, 0);
}

TEST_F(ProjectDetailActionsTest, DeleteQuestionNamesTheReservedPieces) {
    EXPECT_EQ(projectDeleteMessage(0),
              QStringLiteral("Are you sure you want to delete this job? The record will be archived."));
    EXPECT_TRUE(projectDeleteMessage(1).endsWith(
        QStringLiteral("1 reserved piece will be released back to inventory.")));
    EXPECT_TRUE(projectDeleteMessage(3).contains(QStringLiteral("\n\n")));
    EXPECT_TRUE(projectDeleteMessage(3).endsWith(
        QStringLiteral("3 reserved pieces will be released back to inventory.")));

    bool left = false;
    scope.hooks.leave = [&left] { left = true; };
    scope.hooks.confirmSoftDelete = [](QWidget*, QString, QString) -> QCoro::Task<std::optional<bool>> {
        co_return true;
    };
    backend->on("DELETE", "/api/v1/projects/p1", Answer::empty());
    run(project_actions::deleteProject(scope, 0));
    EXPECT_TRUE(left);
    EXPECT_EQ(successes, QStringList{"Job deleted!"});
}

TEST_F(ProjectDetailActionsTest, DuplicateCopiesTheJobAndOffersToOpenTheCopy) {
    QJsonObject source =
        test::record("p1", {{"title", "Pool"},
                            {"client_id", ""},
                            {"priority", "high"},
                            {"surcharge_override", false},
                            {"bill_to_type", "account"},
                            {"bill_to_account_id", "a9"},
                            {"site_contacts", QJsonArray{QJsonObject{{"name", "Gate"}, {"phone", "555"}}}}});
    const Project job = detailJob(source);
    const struct {
        const char* name;
        bool customTitle;
        QString answer;
        std::optional<QString> title;
    } cases[] = {{"proposed name kept", false, "Pool", std::nullopt},
                 {"edited by one letter", false, "Pools", QStringLiteral("Pools")},
                 {"custom title kept", true, "Pool", QStringLiteral("Pool")},
                 {"cleared", false, "", std::nullopt}};
    for (const auto& c : cases) {
        Project copy = job;
        if (c.customTitle) copy.customTitle = QStringLiteral("Pool");
        const ProjectFields fields = duplicateProjectFields(copy, c.answer, QStringLiteral("Pool"));
        EXPECT_EQ(fields.title, c.title) << c.name;
        EXPECT_FALSE(fields.clientId.has_value()) << c.name;
        EXPECT_EQ(fields.surchargeOverride, std::optional<QString>(QStringLiteral("off"))) << c.name;
        EXPECT_EQ(fields.billToAccountId, std::optional<QString>(QStringLiteral("a9"))) << c.name;
        EXPECT_EQ(fields.priority, std::optional<QString>(QStringLiteral("high"))) << c.name;
        EXPECT_TRUE(fields.siteContacts.has_value()) << c.name;
    }
    Project unset = job;
    unset.surchargeOverride = std::nullopt;
    EXPECT_FALSE(duplicateProjectFields(unset, "Pool", "Pool").surchargeOverride.has_value());

    scope.hooks.askDuplicateName = [](QWidget*, QString proposed) -> QCoro::Task<std::optional<QString>> {
        co_return proposed + QStringLiteral(" 2");
    };
    backend->on("POST", "/api/v1/projects",
                Answer::json(QJsonObject{{"data", test::record("p7", {{"title", "Pool 2"}})}}));
    run(project_actions::duplicate(scope, job, QStringLiteral("Pool")));
    EXPECT_EQ(infos, QStringList{"Duplicating job..."});
    ASSERT_EQ(successes, QStringList{"Job duplicated successfully"});
    ASSERT_TRUE(lastAction.has_value());
    lastAction->onPressed();
    EXPECT_EQ(pushed, QStringList{"/projects/detail/p7"});

    // Cancelling creates nothing and says nothing.
    scope.hooks.askDuplicateName = [](QWidget*, QString) -> QCoro::Task<std::optional<QString>> {
        co_return std::nullopt;
    };
    run(project_actions::duplicate(scope, job, QStringLiteral("Pool")));
    EXPECT_EQ(requestCount("POST", "/api/v1/projects"), 1);
    EXPECT_EQ(infos.size(), 1);
}

TEST_F(ProjectDetailActionsTest, RequirementOverrideAndUndo) {
    backend->on(
        "PUT", "/api/v1/projects/p1/stage-requirements/skip",
        QList<Answer>{Answer::json(QJsonObject{{"data", QJsonObject{{"stage_warnings", QJsonArray{}}}}}),
                      Answer::json(QJsonObject{{"data", QJsonObject{{"stage_warnings", QJsonArray{}}}}}),
                      Answer::error(500, "Server down")});
    run(project_actions::skipRequirement(scope, "has_quote", QStringLiteral("no_scheduling")));
    EXPECT_EQ(bodyOf(lastTo("PUT", "/api/v1/projects/p1/stage-requirements/skip")),
              (QJsonObject{{"req_key", "has_quote"}, {"mode", "no_scheduling"}}));
    run(project_actions::skipRequirement(scope, "has_quote", std::nullopt));
    EXPECT_EQ(bodyOf(lastTo("PUT", "/api/v1/projects/p1/stage-requirements/skip")).value("mode"),
              QJsonValue(QJsonValue::Null));
    EXPECT_EQ(successes, (QStringList{"Stage requirement overridden", "Stage requirement overridden"}));
    run(project_actions::skipRequirement(scope, "has_quote", QStringLiteral("completed")));
    EXPECT_EQ(apiErrors, 1);
    EXPECT_EQ(successes.size(), 2);
}

Quote warningQuote(const QString& id, QuoteStatus status, bool required, bool paid,
                   std::optional<int> updatedDay, int createdDay) {
    Quote quote;
    quote.id = id;
    quote.status = status;
    quote.depositRequired = required;
    quote.depositPaid = paid;
    if (updatedDay)
        quote.updatedAt = DateTime::fromMicrosecondsSinceEpoch(qint64(*updatedDay) * 86400000000LL, true);
    quote.createdAt = DateTime::fromMicrosecondsSinceEpoch(qint64(createdDay) * 86400000000LL, true);
    return quote;
}

TEST(StageWarningQuote, PicksTheNewestQuoteForTheStep) {
    const QList<Quote> quotes{warningQuote("old", QuoteStatus::accepted, true, false, 5, 1),
                              warningQuote("new", QuoteStatus::accepted, true, false, std::nullopt, 9),
                              warningQuote("paid", QuoteStatus::accepted, true, true, 20, 1),
                              warningQuote("draft", QuoteStatus::draft, true, false, 30, 1)};
    EXPECT_EQ(stageWarningQuote(quotes, "collect_deposit")->id, QStringLiteral("new"));
    EXPECT_EQ(stageWarningQuote(quotes, "create_order")->id, QStringLiteral("paid"));
    EXPECT_FALSE(stageWarningQuote({quotes[2]}, "collect_deposit").has_value());
    EXPECT_FALSE(stageWarningQuote({quotes[3]}, "create_order").has_value());
    EXPECT_EQ(stageWarningTab("build_budget"), std::optional<QString>("money"));
    EXPECT_EQ(stageWarningTab("open_punch_list"), std::optional<QString>("punch"));
    EXPECT_EQ(stageWarningActivityType("schedule_measurement"),
              std::optional(ScheduledActivityType::template_));
    EXPECT_EQ(stageWarningActivityType("schedule_installation"),
              std::optional(ScheduledActivityType::install));
    EXPECT_FALSE(stageWarningActivityType("create_order").has_value());
}

TEST_F(ProjectDetailActionsTest, QuoteStepsReportAFailedReadAndAnEmptyChoice) {
    backend->on(
        "GET", "/api/v1/quotes",
        QList<Answer>{
            Answer::error(500, "Quotes unavailable"),
            Answer::json(QJsonObject{{"data", QJsonArray{test::record("q1", {{"status", "draft"}})}}})});
    StageWarningHooks hooks = scope.warningHooks();
    QString tab;
    hooks.switchTab = [&tab](const QString& name) { tab = name; };
    run(runStageWarningAction(*container, "p1", "collect_deposit", hooks));
    EXPECT_EQ(apiErrors, 1);
    EXPECT_TRUE(pushed.isEmpty());
    container->invalidate(quotesListProvider(QuotesListKey{{}, QStringLiteral("p1")}));
    run(runStageWarningAction(*container, "p1", "create_order", hooks));
    EXPECT_EQ(infos, QStringList{"No estimates yet"});
    run(runStageWarningAction(*container, "p1", "build_schedule", hooks));
    EXPECT_EQ(tab, QStringLiteral("schedule"));
    run(runStageWarningAction(*container, "p 1", "create_quote", hooks));
    run(runStageWarningAction(*container, "p1", "create_invoice", hooks));
    run(runStageWarningAction(*container, "p1", "unknown_step", hooks));
    EXPECT_EQ(pushed, (QStringList{"/quotes/create?projectId=p%201", "/invoices/create?projectId=p1"}));
}

}  // namespace
}  // namespace hm

#include "presentation/features/calendar/widgets/activity_completion_flow.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QUrl>

#include "data/json/json.h"
#include "data/models/project/install_sign_off.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/crm/crm_state_fixture.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity flowActivity(const char* extra) {
    return ScheduledActivity::fromJson(
        Json::parse(std::string(R"({"id": "a1", "company_id": "co1")") + extra + "}"));
}

// Each case: the activity, the company's calendar settings, what the sign-off read answers and how the
// person answers each question; then the questions asked in order, the writes sent and the outcome.
struct FlowCase {
    const char* what;
    const char* activity;
    QJsonObject settings;
    Answer signOff;
    std::optional<bool> signOffAnswer;
    std::optional<bool> repairAnswer;
    std::optional<bool> signatureAnswer;
    std::optional<ActivityCompletionResult> dialogAnswer;
    QStringList asked;
    QStringList writes;
    std::optional<bool> outcome;
};

class ActivityCompletionFlowTest : public test::CrmStateTest {
protected:
    void TearDown() override {
        setCompletionFlowSteps({});
        test::CrmStateTest::TearDown();
    }

    void answerWith(const FlowCase& c) {
        CompletionFlowSteps steps;
        steps.askInstallSignOff = [this, c](QWidget*) -> QCoro::Task<std::optional<bool>> {
            asked << "sign-off?";
            co_return c.signOffAnswer;
        };
        steps.installSignOffForm = [this](QWidget*, state::ProviderContainer&,
                                          InstallSignOff) -> QCoro::Task<std::optional<bool>> {
            asked << "sign-off form";
            co_return true;
        };
        steps.askRepairDocumentation = [this, c](QWidget*) -> QCoro::Task<std::optional<bool>> {
            asked << "repair?";
            co_return c.repairAnswer;
        };
        steps.repairSheet = [this](QWidget*, state::ProviderContainer&, ScheduledActivity) -> QCoro::Task<> {
            asked << "repair sheet";
            co_return;
        };
        steps.askSignature = [this, c](QWidget*) -> QCoro::Task<std::optional<bool>> {
            asked << "signature?";
            co_return c.signatureAnswer;
        };
        steps.collectSignature = [this](QWidget*, state::ProviderContainer&,
                                        ScheduledActivity) -> QCoro::Task<bool> {
            asked << "signature sheet";
            co_return true;
        };
        steps.completionDialog = [this, c](
                                     QWidget*, state::ProviderContainer&, ScheduledActivity,
                                     bool stage) -> QCoro::Task<std::optional<ActivityCompletionResult>> {
            asked << (stage ? "dialog with stage" : "dialog");
            co_return c.dialogAnswer;
        };
        setCompletionFlowSteps(steps);
    }

    QStringList writes() const {
        QStringList out;
        for (const auto& request : backend->requests())
            if (request.method != "GET")
                out << QString::fromLatin1(request.method) + ' ' +
                           QString::fromLatin1(QUrl(request.path).toEncoded()) + ' ' +
                           QString::fromUtf8(request.body);
        return out;
    }

    template <class Run>
    auto runToEnd(Run run) {
        bool done = false;
        decltype(QCoro::waitFor(run())) out{};
        auto task = [&]() -> QCoro::Task<> {
            out = co_await run();
            done = true;
        };
        task();
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return out;
    }

    QStringList asked;
};

const QJsonObject kSignedOff{
    {"id", "so1"},         {"company_id", "co1"},           {"project_id", "p1"},
    {"client_id", "c1"},   {"scheduled_activity_id", "a1"}, {"install_sign_off_template_id", "t1"},
    {"title", "Sign-off"}, {"body_html", "<p>Done</p>"},    {"is_accepted", true}};

// The company's calendar settings as the backend sends them, with the given switches.
QJsonObject flowSettings(const QJsonObject& switches) {
    QJsonObject settings = QJsonDocument::fromJson(
                               QByteArray::fromStdString(CalendarSettings::defaultSettings().toJson().dump()))
                               .object();
    for (auto it = switches.begin(); it != switches.end(); ++it) settings.insert(it.key(), it.value());
    return settings;
}

TEST_F(ActivityCompletionFlowTest, StepsFollowTheTypeAndTheCompanySettings) {
    const ActivityCompletionResult followUp{QStringLiteral("t9"), QStringLiteral("done")};
    const QString complete = "POST /api/v1/activities/a1/complete ";
    const FlowCase cases[] = {
        {"install with an accepted sign-off on file",
         R"(, "type": "install")",
         {},
         Answer::json(QJsonObject{{"data", kSignedOff}}),
         {},
         {},
         {},
         ActivityCompletionResult{},
         {"dialog with stage"},
         {complete + R"({"force":true})"},
         true},
        {"install, sign-off skipped",
         R"(, "type": "install")",
         {},
         Answer::error(404, "none"),
         false,
         {},
         {},
         ActivityCompletionResult{},
         {"sign-off?", "dialog with stage"},
         {complete + R"({"force":true,"skip_sign_off":true})"},
         true},
        {"install, company needs no sign-off: asked for a signature",
         R"(, "type": "install")",
         {{"require_install_sign_off", false}},
         Answer::error(404, "none"),
         {},
         {},
         false,
         ActivityCompletionResult{},
         {"signature?", "dialog with stage"},
         {complete + R"({"force":true})"},
         true},
        {"repair never asks for a signature",
         R"(, "type": "repair")",
         {{"signature_prompt_types", QJsonArray{"repair"}}},
         Answer::error(404, "none"),
         {},
         true,
         {},
         followUp,
         {"repair?", "repair sheet", "dialog with stage"},
         {complete + R"({"force":true,"follow_up_task_id":"t9","project_stage":"done"})"},
         true},
        {"a signed visit is not asked again",
         R"(, "type": "visit", "customer_signature": "data:x")",
         {},
         Answer::error(404, "none"),
         {},
         {},
         {},
         ActivityCompletionResult{},
         {"dialog with stage"},
         {complete + R"({"force":true})"},
         true},
        {"signature only for listed types; stage skipped for the type",
         R"(, "type": "visit")",
         {{"signature_prompt_types", QJsonArray{"install"}},
          {"stage_prompt_skipped_types", QJsonArray{"visit"}}},
         Answer::error(404, "none"),
         {},
         {},
         {},
         ActivityCompletionResult{},
         {"dialog"},
         {complete + R"({"force":true})"},
         true},
        {"a type without time tracking completes at once",
         R"(, "type": "visit", "type_tracks_time": false)",
         {},
         Answer::error(404, "none"),
         {},
         {},
         {},
         {},
         {},
         {complete + R"({"force":true})"},
         true},
        {"dismissed signature question: nothing sent",
         R"(, "type": "visit")",
         {},
         Answer::error(404, "none"),
         {},
         {},
         std::nullopt,
         {},
         {"signature?"},
         {},
         std::nullopt},
        {"cancelled completion dialog: nothing sent",
         R"(, "type": "visit")",
         {},
         Answer::error(404, "none"),
         {},
         {},
         false,
         std::nullopt,
         {"signature?", "dialog with stage"},
         {},
         std::nullopt},
        {"dismissed repair question: nothing sent",
         R"(, "type": "repair")",
         {},
         Answer::error(404, "none"),
         {},
         std::nullopt,
         {},
         {},
         {"repair?"},
         {},
         std::nullopt},
        {"a sign-off that cannot be read stops the flow",
         R"(, "type": "install")",
         {},
         Answer::error(500, "down"),
         true,
         {},
         {},
         ActivityCompletionResult{},
         {},
         {},
         std::nullopt},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        backend->clearRequests();
        backend->on("GET", "/api/v1/companies/co1/settings/calendar",
                    Answer::json(QJsonObject{{"data", flowSettings(c.settings)}}));
        backend->on("GET", "/api/v1/activities/a1/install-sign-off", c.signOff);
        backend->on("POST", "/api/v1/activities/a1/complete",
                    Answer::json(QJsonObject{{"data", QJsonObject{}}}));
        // A fresh state scope per case: the settings are read once per scope.
        container->dispose();
        container = std::make_unique<state::ProviderContainer>();
        container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("co1"));
        asked.clear();
        answerWith(c);
        QWidget view;
        const std::optional<bool> outcome =
            runToEnd([&] { return runActivityCompletionFlow(flowActivity(c.activity), &view, *container); });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(outcome, c.outcome);
    }
}

}  // namespace
}  // namespace hm

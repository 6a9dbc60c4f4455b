#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

#include "core/errors/app_exception.h"
#include "core/utils/locale_id.h"
#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "l10n/app_localizations.h"
#include "l10n/service_l10n.h"
#include "presentation/features/calendar/detail/activity_detail_rules.h"
#include "presentation/features/calendar/detail/activity_field_actions.h"
#include "presentation/features/calendar/screens/activity_detail_screen.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_completion_flow.h"
#include "presentation/features/calendar/widgets/quick_view_actions.h"
#include "presentation/features/calendar/widgets/time_tracking_card.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity detailActivity(const char* extra = "") {
    return ScheduledActivity::fromJson(Json::parse(
        std::string(R"({"id": "a1", "company_id": "co1", "type": "visit", "status": "scheduled")") + extra +
        "}"));
}

TEST(ActivityDetailRules, TheBarAndTheMenuFollowTheStatusAndTheFieldTimes) {
    using B = ActivityBottomAction;
    const QStringList open{"edit", "complete", "reschedule", "divider", "cancel", "link_project", "delete"};
    const QStringList travelling{"edit",    "complete", "undo_start",   "reschedule",
                                 "divider", "cancel",   "link_project", "delete"};
    const struct {
        const char* extra;
        std::optional<B> bar;
        QStringList menu;
    } cases[] = {
        {R"(, "status": "completed")", B::reopen, {"link_project", "delete"}},
        {R"(, "status": "cancelled")", B::reopen, {"link_project", "delete"}},
        {R"(, "status": "in_progress")",
         B::complete,
         {"edit", "undo_start", "reschedule", "divider", "cancel", "link_project", "delete"}},
        {"", std::nullopt, open},  // scheduled, not checked in: the time tracking card leads
        {R"(, "checked_in_at": "2026-12-16T09:00:00Z")", B::start, open},
        {R"(, "checked_in_at": "2026-12-16T09:00:00Z", "checked_out_at": "2026-12-16T10:00:00Z")",
         std::nullopt, open},
        {R"(, "status": "confirmed", "checked_in_at": "2026-12-16T09:00:00Z")", B::start, open},
        {R"(, "status": "not_started")", B::start, open},
        {R"(, "status": "not_started", "travel_started_at": "2026-12-16T08:30:00Z")", std::nullopt,
         travelling},
        {R"(, "status": "unassigned")", B::start, open},
    };
    for (const auto& c : cases) {
        const ScheduledActivity activity = detailActivity(c.extra);
        EXPECT_EQ(activityBottomAction(activity), c.bar) << c.extra;
        EXPECT_EQ(activityMenuEntries(activity), c.menu) << c.extra;
    }
}

TEST(ActivityDetailRules, LayoutEdgesAreInclusive) {
    using D = ActivityDetailLayout;
    EXPECT_EQ(activityDetailLayout(899, false), D::narrow);
    EXPECT_EQ(activityDetailLayout(899, true), D::narrow);  // rows chosen on a narrow window: still the list
    EXPECT_EQ(activityDetailLayout(900, false), D::twoColumns);
    EXPECT_EQ(activityDetailLayout(900, true), D::rows);
    EXPECT_EQ(activityDetailLayout(1199, false), D::twoColumns);
    EXPECT_EQ(activityDetailLayout(1200, false), D::threeColumns);
}

TEST(ActivityDetailRules, SmsStatusTextsInThreeLanguages) {
    const struct {
        const char* tag;
        const char* failed;
    } languages[] = {{"en", "The text did not go through: call the client"},
                     {"pt", "O SMS não foi entregue: ligue para o cliente"},
                     {"es", "El SMS no se entregó: llame al cliente"}};
    for (const auto& l : languages) {
        const AppLocalizations texts = AppLocalizations::forLanguageTag(QString::fromLatin1(l.tag));
        EXPECT_EQ(ServiceL10n::svcSms(texts, "failed"), QString::fromUtf8(l.failed));
    }
    const AppLocalizations english = AppLocalizations::forLanguageTag(QStringLiteral("en"));
    EXPECT_EQ(ServiceL10n::svcSms(english, "queued_later"), "queued_later");
}

TEST(ActivityDetailRules, TheConfirmationRequestReadsInThreeLanguages) {
    const ConfirmationRequest request{"Ana",     "Riverbend Pools",          "Repair", QDate(2025, 3, 7),
                                      " 09:30 ", "100 Oak Meadow Dr, Austin"};
    EXPECT_EQ(
        confirmationRequestMessage(AppLocalizations::forLanguageTag(QStringLiteral("en")), request),
        "Hi Ana, this is Riverbend Pools. We'd like to confirm your Repair appointment. It is scheduled for "
        "Friday, 7 March 2025, 09:30. Address: 100 Oak Meadow Dr, Austin. Could you please confirm this "
        "appointment? Reply YES to confirm, or let us know if you need to reschedule. Thank you!");
    const QString portuguese =
        confirmationRequestMessage(AppLocalizations::forLanguageTag(QStringLiteral("pt")), request);
    EXPECT_TRUE(
        portuguese.startsWith("Olá Ana, aqui é da Riverbend Pools. Gostaríamos de confirmar seu agendamento "
                              "de Repair. Está agendado para "))
        << portuguese.toStdString();
    EXPECT_TRUE(
        portuguese.endsWith("Endereço: 100 Oak Meadow Dr, Austin. Você pode confirmar este agendamento? "
                            "Responda SIM para confirmar, ou nos avise se precisar remarcar. Obrigado!"));
    // No date, no address and no company: only the greeting and the call to action.
    const QString spanish = confirmationRequestMessage(AppLocalizations::forLanguageTag(QStringLiteral("es")),
                                                       {"Ana", "", "Reparación", std::nullopt, "", ""});
    EXPECT_EQ(spanish,
              QString::fromUtf8("Hola Ana, le contactamos de . Nos gustaría confirmar su cita de "
                                "Reparación. ¿Podría confirmar esta cita? Responda SÍ para confirmar, o "
                                "avísenos si necesita reprogramar. ¡Gracias!"));
}

TEST(TimeTrackingCardClock, TheClockCountsWorkedTimeAndTurnsRedPastThePlan) {
    const test::TimeZoneGuard zone{"America/New_York"};
    test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 30, 5))};
    TimeTrackingActions actions;
    TimeTrackingCard card(
        detailActivity(
            R"(, "status": "in_progress", "checked_in_at": "2026-12-16T14:00:00Z", "duration_minutes": 60)"),
        actions);
    EXPECT_TRUE(card.clockRunning());
    EXPECT_EQ(card.clockText(), "01:30:05");
    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 59)));
    card.tick();
    EXPECT_EQ(card.clockText(), "01:00:59");
    EXPECT_FALSE(card.findChild<QLabel*>(QStringLiteral("liveClockText"))->property("over").toBool());
    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 1, 0)));
    card.tick();
    EXPECT_TRUE(card.findChild<QLabel*>(QStringLiteral("liveClockText"))->property("over").toBool());
    // A running pause freezes the worked time; "Check out" waits for the resume.
    card.setActivity(detailActivity(R"(, "status": "in_progress", "checked_in_at": "2026-12-16T14:00:00Z",
        "paused_at": "2026-12-16T14:45:00Z")"));
    EXPECT_EQ(card.clockText(), "00:45:00");
    EXPECT_NE(test::findByName(&card, "resumeButton"), nullptr);
    EXPECT_FALSE(test::findByName<QPushButton>(&card, "checkOutButton")->isEnabled());
    card.setActivity(detailActivity(R"(, "status": "completed", "checked_in_at": "2026-12-16T14:00:00Z",
        "checked_out_at": "2026-12-16T15:12:00Z", "actual_duration_minutes": 72, "duration_minutes": 60)"));
    EXPECT_FALSE(card.clockRunning());
    EXPECT_TRUE(test::findByName(&card, "durationComparison")->property("kept").toBool());  // 72 <= 1.2 x 60
    EXPECT_EQ(TimeTrackingCard::formatHms(45 * 60), "45m 00s");
    EXPECT_EQ(TimeTrackingCard::formatHms(42), "42s");
    EXPECT_EQ(TimeTrackingCard::formatHms(2 * 3600 + 5 * 60 + 9), "2h 05m");
    EXPECT_EQ(TimeTrackingCard::formatDuration(65), "1h 5min");
    EXPECT_EQ(TimeTrackingCard::formatDuration(120), "2h");
    EXPECT_EQ(TimeTrackingCard::formatDuration(0), "0min");
}

class ActivityDetailTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        for (const char* action :
             {"check-in", "check-out", "pause", "resume", "travel", "cancel", "complete"})
            backend->on(
                "POST", QStringLiteral("/api/v1/activities/a1/") + action,
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a1"}, {"company_id", "co1"}}}}));
        backend->on("POST", "/api/v1/activities/a1/root-folder",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", "f1"}, {"name", "Activity"}}}}));
        backend->on("PUT", "/api/v1/activities/a1",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a1"}, {"company_id", "co1"}}}}));
    }
    void TearDown() override {
        setFieldVisitPrompts({});
        setCompletionFlowSteps({});
        test::CrmStateTest::TearDown();
    }
    QStringList writes() const {
        QStringList out;
        for (const auto& request : backend->requests())
            if (request.method != "GET")
                out << QString::fromLatin1(request.method) + ' ' + QUrl(request.path).path() + ' ' +
                           QString::fromUtf8(request.body);
        return out;
    }
    void promptsWith(std::optional<DevicePosition> position) {
        FieldVisitPrompts prompts;
        prompts.position = [position]() -> QCoro::Task<std::optional<DevicePosition>> { co_return position; };
        prompts.askSignatureNow = [this](QWidget*) -> QCoro::Task<bool> {
            asked << "signature?";
            co_return false;
        };
        prompts.askPhotosNow = [this](QWidget*) -> QCoro::Task<bool> {
            asked << "photos?";
            co_return false;
        };
        setFieldVisitPrompts(prompts);
    }
    QStringList asked;
};

TEST_F(ActivityDetailTest, CheckInAndOutCarryThePositionOnlyWhenThereIsOne) {
    QWidget view;
    promptsWith(DevicePosition{30.25, -97.75, 5});
    QCoro::waitFor(handleCheckIn(&view, *container, detailActivity()));
    promptsWith(std::nullopt);
    QCoro::waitFor(handleCheckIn(&view, *container, detailActivity()));
    QCoro::waitFor(handleCheckOut(&view, *container, detailActivity(R"(, "customer_signature": "data:x")")));
    EXPECT_EQ(
        writes(),
        (QStringList{R"(POST /api/v1/activities/a1/check-in {"latitude":30.25,"longitude":-97.75})",
                     "POST /api/v1/activities/a1/check-in {}", "POST /api/v1/activities/a1/check-out {}"}));
    EXPECT_EQ(asked, QStringList{"photos?"});  // a signed visit is not asked for a signature again
}

TEST_F(ActivityDetailTest, ASkippedSignOffChecksOutWithSkipAndAnUnsettledOneSendsNothing) {
    backend->on("GET", "/api/v1/activities/a1/install-sign-off", Answer::error(404, "none"));
    QWidget view;
    promptsWith(std::nullopt);
    for (const std::optional<bool> answer : {std::optional<bool>(false), std::optional<bool>()}) {
        CompletionFlowSteps steps;
        steps.askInstallSignOff = [answer](QWidget*) -> QCoro::Task<std::optional<bool>> {
            co_return answer;
        };
        setCompletionFlowSteps(steps);
        QCoro::waitFor(handleCheckOut(&view, *container, detailActivity(R"(, "type": "install")")));
    }
    EXPECT_EQ(writes(), QStringList{R"(POST /api/v1/activities/a1/check-out {"skip_sign_off":true})"});
}

TEST_F(ActivityDetailTest, ThePageFollowsTheActivityAndShowsNothingAfterItClosed) {
    backend->on("GET", "/api/v1/activities/a1",
                Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a1"},
                                                              {"company_id", "co1"},
                                                              {"type", "visit"},
                                                              {"status", "in_progress"},
                                                              {"checked_in_at", "2026-12-16T14:00:00Z"}}}}));
    backend->on(
        "GET", "/api/v1/activities/a1/checklist",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"items", QJsonObject{{"during", QJsonArray{QJsonObject{
                                                                      {"id", "c1"},
                                                                      {"activity_id", "a1"},
                                                                      {"title", "Seal the edges"}}}}}}}}}));
    auto* screen = new ActivityDetailScreen(*container, QStringLiteral("a1"));
    screen->resize(1000, 800);
    screen->show();
    ASSERT_TRUE(test::waitUntil([&] { return screen->bottomButton() != nullptr; }, 5000));
    // An activity in progress shows its checklist even before any item was counted.
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByName(screen, "activityChecklistCard") != nullptr; }, 5000))
        << [&] {
               const auto value = container->read(activityChecklistProvider(QStringLiteral("a1")));
               return value.hasError() ? friendlyErrorMessage(value.error()).toStdString()
                                       : std::string("no error");
           }();
    // The cards' own reads are answered before the page goes, so none reaches a later test.
    ASSERT_TRUE(
        test::waitUntil([&] { return requestCount("POST", "/api/v1/activities/a1/root-folder") > 0; }, 5000));
    backend->clearRequests();
    EXPECT_EQ(screen->bottomButton()->text(), "Complete Job");
    QStringList labels;
    for (QAction* action : screen->actionMenu()->actions())
        if (!action->isSeparator()) labels << action->data().toString();
    EXPECT_EQ(labels, (QStringList{"edit", "undo_start", "reschedule", "cancel", "link_project", "delete"}));
    // The page closes while the cancellation question is open: nothing is sent afterwards.
    QuickViewPrompts prompts;
    prompts.cancellationReason = [&screen](QWidget*) -> QCoro::Task<std::optional<QString>> {
        delete screen;
        screen = nullptr;
        co_return QString();
    };
    setQuickViewPrompts(prompts);
    QCoro::waitFor(screen->cancelActivityAction());
    setQuickViewPrompts({});
    EXPECT_EQ(screen, nullptr);
    EXPECT_TRUE(writes().isEmpty());
}

}  // namespace
}  // namespace hm

#include "presentation/features/calendar/widgets/reschedule_prompts.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "data/json/json.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::Answer;

QByteArray calendarSettingsAnswer(bool reasonRequired) {
    Json data = CalendarSettings::defaultSettings().toJson();
    data["require_reschedule_reason"] = reasonRequired;
    Json body = Json::object();
    body["data"] = data;
    return QByteArray::fromStdString(body.dump());
}

QJsonObject cascadePlanJson(int followers, int confirmed) {
    QJsonArray changes;
    for (int i = 0; i < followers; ++i)
        changes.append(QJsonObject{{"id", QString("f%1").arg(i)},
                                   {"label", "Install"},
                                   {"old_date", "2026-12-20"},
                                   {"new_date", "2026-12-22"}});
    QJsonArray skipped;
    for (int i = 0; i < confirmed; ++i)
        skipped.append(
            QJsonObject{{"id", QString("c%1").arg(i)}, {"label", "Template"}, {"is_confirmed", true}});
    return QJsonObject{{"data", QJsonObject{{"changes", changes}, {"skipped", skipped}}}};
}

ScheduledActivity movedActivity() {
    return ScheduledActivity::fromJson(Json::parse(
        R"({"id": "a 1", "company_id": "co1", "type": "install", "scheduled_date": "2026-12-16T00:00:00.000000Z",
            "scheduled_time": "09:00"})"));
}

class RescheduleFlowTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on("GET", "/api/v1/companies/co1/settings/calendar",
                    Answer::rawJson(calendarSettingsAnswer(false)));
        backend->on("POST", "/api/v1/activities/:id/reschedule",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a 1"}, {"company_id", "co1"}}}}));
        backend->on("GET", "/api/v1/activities/:id",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a 1"}, {"company_id", "co1"}}}}));
    }
    void TearDown() override {
        setRescheduleQuestions({});
        ScheduleWarningDialog::setPrompt({});
        test::CrmStateTest::TearDown();
    }

    // Runs the calendar's move flow to its end and lists what it sent: method, path and body.
    QStringList move(QDate day, std::optional<QString> time) {
        QWidget view;
        const qsizetype before = backend->requests().size();
        bool finished = false;
        auto flow = [&]() -> QCoro::Task<> {
            auto run = applyCalendarActivityReschedule(&view, *container, movedActivity(),
                                                       CalendarRescheduleRequest{day, time, false});
            co_await std::move(run);
            finished = true;
        };
        flow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
        QStringList sent;
        const auto requests = backend->requests();
        for (qsizetype i = before; i < requests.size(); ++i)
            if (requests[i].method != "GET")
                sent << QString::fromLatin1(requests[i].method) + ' ' +
                            QString::fromLatin1(QUrl(requests[i].path).toEncoded()) + ' ' +
                            QString::fromUtf8(requests[i].body);
        return sent;
    }

    void answerCascade(std::optional<CascadeRescheduleResult> answer) {
        RescheduleQuestions questions;
        questions.cascade = [this, answer](
                                QWidget*, state::ProviderContainer&,
                                CascadeOffer offer) -> QCoro::Task<std::optional<CascadeRescheduleResult>> {
            ++cascadeAsked;
            offeredFollowers = int(offer.plan.changes.size());
            co_return answer;
        };
        questions.reason = [this](QWidget*) -> QCoro::Task<std::optional<QString>> {
            ++reasonAsked;
            co_return reasonAnswer;
        };
        setRescheduleQuestions(questions);
    }

    const test::TimeZoneGuard zone{"America/New_York"};
    int cascadeAsked = 0;
    int reasonAsked = 0;
    int offeredFollowers = 0;
    std::optional<QString> reasonAnswer = QStringLiteral("  truck broke down ");
};

TEST_F(RescheduleFlowTest, TheCascadeOfferDecidesWhetherTheMoveIsSentAlone) {
    const QString preview =
        R"(POST /api/v1/activities/a%201/reschedule-cascade {"scheduled_date":"2026-12-18","scheduled_time":"10:00","mode":"preserve_gaps","dry_run":true})";
    const QString plainMove =
        R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-18","scheduled_time":"10:00"})";
    const struct {
        const char* what;
        QJsonObject plan;
        std::optional<CascadeRescheduleResult> answer;
        QStringList sent;
    } cases[] = {
        {"no followers: the plain move", cascadePlanJson(0, 0), std::nullopt, {preview, plainMove}},
        {"kept as is: the plain move",
         cascadePlanJson(2, 0),
         CascadeRescheduleResult{},
         {preview, plainMove}},
        {"dismissed: nothing moves", cascadePlanJson(2, 0), std::nullopt, {preview}},
        {"the chain moves with the ticked confirmed ones",
         cascadePlanJson(2, 1),
         CascadeRescheduleResult{true, "recompute_workflow", {"c0"}},
         {preview,
          R"(POST /api/v1/activities/a%201/reschedule-cascade {"scheduled_date":"2026-12-18","scheduled_time":"10:00","mode":"recompute_workflow","dry_run":false,"include_confirmed_ids":["c0"]})"}},
    };
    for (const auto& c : cases) {
        backend->on("POST", "/api/v1/activities/:id/reschedule-cascade", Answer::json(c.plan));
        answerCascade(c.answer);
        EXPECT_EQ(move(QDate(2026, 12, 18), QStringLiteral("10:00")), c.sent) << c.what;
    }
}

TEST_F(RescheduleFlowTest, AMoveWithinTheSameDayOffersNoCascadeAndAFailedPreviewSendsTheMove) {
    backend->on("POST", "/api/v1/activities/:id/reschedule-cascade", Answer::json(cascadePlanJson(3, 0)));
    answerCascade(std::nullopt);
    EXPECT_EQ(
        move(QDate(2026, 12, 16), QStringLiteral("14:00")),
        QStringList{
            R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-16","scheduled_time":"14:00"})"});
    EXPECT_EQ(cascadeAsked, 0);

    backend->on("POST", "/api/v1/activities/:id/reschedule-cascade", Answer::json(QJsonObject{}, 500));
    const QStringList sent = move(QDate(2026, 12, 17), std::nullopt);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-17"})");
    EXPECT_EQ(cascadeAsked, 0);
}

TEST_F(RescheduleFlowTest, ARequiredReasonIsAskedTrimmedAndSentAgainWithTheForcedMove) {
    backend->on("GET", "/api/v1/companies/co1/settings/calendar",
                Answer::rawJson(calendarSettingsAnswer(true)));
    settled(calendarSettingsProvider(QString()));
    answerCascade(std::nullopt);
    backend->on("POST", "/api/v1/activities/:id/reschedule",
                QList<Answer>{
                    Answer::json(QJsonObject{{"calendar_warning", true},
                                             {"message", "Saturday"},
                                             {"errors", QJsonObject{{"schedule", QJsonArray{"Saturday"}}}}},
                                 422),
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", "a 1"}, {"company_id", "co1"}}}})});
    QStringList warned;
    ScheduleWarningDialog::setPrompt([&](QWidget*, QStringList warnings) -> QCoro::Task<bool> {
        warned = warnings;
        co_return true;
    });
    EXPECT_EQ(
        move(QDate(2026, 12, 16), QStringLiteral("11:00")),
        (QStringList{
            R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-16","scheduled_time":"11:00","change_reason":"truck broke down"})",
            R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-16","scheduled_time":"11:00","change_reason":"truck broke down","force_schedule":true})"}));
    EXPECT_EQ(warned, QStringList{"Saturday"});
    EXPECT_EQ(reasonAsked, 1);

    // Cancelling the reason sends nothing.
    reasonAnswer.reset();
    EXPECT_TRUE(move(QDate(2026, 12, 16), QStringLiteral("12:00")).isEmpty());
}

TEST_F(RescheduleFlowTest, AnAllDayMoveSendsNoTimeAndAFailedCascadeIsNotFollowedByAPlainMove) {
    backend->on("POST", "/api/v1/activities/:id/reschedule-cascade",
                QList<Answer>{Answer::json(cascadePlanJson(1, 0)), Answer::json(QJsonObject{}, 500)});
    answerCascade(CascadeRescheduleResult{true, "preserve_gaps", {}});
    QWidget view;
    const qsizetype before = backend->requests().size();
    std::optional<bool> handled;
    auto run = [&]() -> QCoro::Task<> {
        auto offer = maybeOfferCascade(movedActivity(), true, &view, QDate(2026, 12, 18),
                                       QStringLiteral("10:00"), *container);
        handled = co_await std::move(offer);
    };
    run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled.has_value(); }, 5000));
    EXPECT_TRUE(*handled);
    QStringList bodies;
    const auto requests = backend->requests();
    for (qsizetype i = before; i < requests.size(); ++i)
        if (requests[i].method == "POST") bodies << QString::fromUtf8(requests[i].body);
    EXPECT_EQ(bodies,
              (QStringList{R"({"scheduled_date":"2026-12-18","mode":"preserve_gaps","dry_run":true})",
                           R"({"scheduled_date":"2026-12-18","mode":"preserve_gaps","dry_run":false})"}));
}

}  // namespace
}  // namespace hm

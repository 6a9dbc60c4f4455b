#include "presentation/features/calendar/state/activity_actions.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "data/state/scheduling/calendar_activities_state.h"
#include "l10n/app_localizations.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

const QString kActivity = QStringLiteral("a 1");  // a space: the id travels percent-encoded

QJsonObject activityJson() {
    return QJsonObject{{"id", kActivity}, {"company_id", "co1"}};
}

class ActivityActionsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on("GET", "/api/v1/activities/calendar",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", QJsonObject{}}}}}));
        backend->on("GET", "/api/v1/activities", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        backend->on("GET", "/api/v1/activities/:id", Answer::json(QJsonObject{{"data", activityJson()}}));
        for (const char* method : {"POST", "PUT", "DELETE"}) {
            backend->on(method, "/api/v1/activities/:id",
                        Answer::json(QJsonObject{{"data", activityJson()}}));
            backend->on(method, "/api/v1/activities/:id/:action",
                        Answer::json(QJsonObject{{"data", activityJson()}}));
        }
    }

    // Keeps the holders that the actions may mark stale on show, as open views would.
    void watchViews() {
        settled(activityDetailProvider(kActivity));
        settled(activitiesListProvider);
        settled(calendarDataProvider(dataKey));
        settled(calendarActivitiesProvider(CalendarDayRange{QDate(2026, 12, 14), QDate(2026, 12, 20)}));
    }

    // Which of the watched holders asked again: "detail", "list", "calendar", "summaries".
    QStringList reloaded(const QList<test::RecordedRequest>& before) {
        QTest::qWait(50);
        QStringList out;
        const QList<test::RecordedRequest> after = backend->requests();
        int detail = 0, list = 0, calendar = 0, summaries = 0;
        for (qsizetype i = before.size(); i < after.size(); ++i) {
            const test::RecordedRequest& request = after[i];
            if (request.method != "GET") continue;
            if (request.path == "/api/v1/activities")
                ++list;
            else if (request.path == "/api/v1/activities/calendar")
                ++(request.queryValue("assigned_to").isNull() ? summaries : calendar);
            else if (request.path.startsWith("/api/v1/activities/"))
                ++detail;
        }
        if (detail) out << "detail";
        if (list) out << "list";
        if (calendar) out << "calendar";
        if (summaries) out << "summaries";
        return out;
    }

    static QString sentRequest(const test::RecordedRequest& request) {
        return QString::fromLatin1(request.method) + u' ' +
               QString::fromLatin1(QUrl(request.path).toEncoded()) + u' ' + QString::fromUtf8(request.body);
    }

    const CalendarDataKey dataKey{{"7"}, QDate(2026, 12, 14), QDate(2026, 12, 20), {}};
};

TEST_F(ActivityActionsTest, EachActionSendsItsRequestThenMarksItsViewsStale) {
    auto& store = *container;
    const QString id = kActivity;
    const struct {
        const char* what;
        std::function<QCoro::Task<bool>()> run;
        QString request;
        QStringList reloads;
    } cases[] = {
        {"start",
         [&]() -> QCoro::Task<bool> { co_return (co_await startActivity(store, id)).success(); },
         "POST /api/v1/activities/a%201/start ",
         {"detail", "list"}},
        {"undo start",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await undoActivityStart(store, id, std::nullopt)).success();
         },
         "POST /api/v1/activities/a%201/undo-start ",
         {"detail", "list", "summaries"}},
        {"complete",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await completeActivity(store, id, std::nullopt, false)).success();
         },
         R"(POST /api/v1/activities/a%201/complete {"force":true})",
         {"detail", "list", "summaries"}},
        {"complete without sign-off",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await completeActivity(store, id, std::nullopt, true,
                                                  {QStringLiteral("t9"), std::nullopt}))
                 .success();
         },
         R"(POST /api/v1/activities/a%201/complete {"force":true,"skip_sign_off":true,"follow_up_task_id":"t9"})",
         {"detail", "list", "summaries"}},
        {"reopen",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await reopenActivity(store, id, std::nullopt)).success();
         },
         "POST /api/v1/activities/a%201/reopen ",
         {"detail", "list", "summaries"}},
        {"confirm",
         [&]() -> QCoro::Task<bool> { co_return (co_await confirmActivity(store, id)).success(); },
         "POST /api/v1/activities/a%201/confirm ",
         {"detail", "list", "calendar", "summaries"}},
        {"cancel without a reason",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await cancelActivity(store, id, std::nullopt)).success();
         },
         "POST /api/v1/activities/a%201/cancel {}",
         {"detail", "list", "calendar", "summaries"}},
        {"delete",
         [&]() -> QCoro::Task<bool> { co_return (co_await deleteActivity(store, id)).success(); },
         "DELETE /api/v1/activities/a%201 ",
         {"list", "calendar", "summaries"}},
        {"update",
         [&]() -> QCoro::Task<bool> {
             co_return (
                 co_await updateActivity(store, id, Json::parse(R"({"notes":"x","duration_minutes":90})")))
                 .success();
         },
         R"(PUT /api/v1/activities/a%201 {"notes":"x","duration_minutes":90})",
         {"detail", "list", "calendar", "summaries"}},
        {"reschedule clearing the time",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await rescheduleActivity(store, id, {}, QDate(2026, 12, 6),
                                                    QStringLiteral("09:30"), RescheduleOptions{true, false}))
                 .success();
         },
         R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-06","scheduled_time":null})",
         {"detail", "list", "calendar", "summaries"}},
        {"reschedule with reason, forced",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await rescheduleActivity(store, id, QStringLiteral("Rain"), QDate(2026, 12, 6),
                                                    QStringLiteral("09:30"), RescheduleOptions{false, true}))
                 .success();
         },
         R"(POST /api/v1/activities/a%201/reschedule {"scheduled_date":"2026-12-06","scheduled_time":"09:30","change_reason":"Rain","force_schedule":true})",
         {"detail", "list", "calendar", "summaries"}},
        {"notes with nothing to send",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await updateActivityNotes(store, id, std::nullopt, std::nullopt)).success();
         },
         QString(),
         {}},
        {"toggle a checklist item without a note",
         [&]() -> QCoro::Task<bool> {
             co_return (co_await toggleChecklistItem(store, id, QStringLiteral("i1"), std::nullopt))
                 .success();
         },
         "POST /api/v1/checklist-items/i1/toggle {}",
         {"detail"}},
    };
    backend->on(
        "POST", "/api/v1/checklist-items/:id/toggle",
        Answer::json(QJsonObject{
            {"data", QJsonObject{{"id", "i1"}, {"activity_id", "a 1"}, {"title", "Seal the joints"}}}}));
    watchViews();
    for (const auto& c : cases) {
        const QList<test::RecordedRequest> before = backend->requests();
        EXPECT_TRUE(test::runTask(c.run()).value.value_or(false)) << c.what;
        const QList<test::RecordedRequest> after = backend->requests();
        ASSERT_GT(after.size(), before.size() - (c.request.isEmpty() ? 1 : 0)) << c.what;
        if (c.request.isEmpty())
            EXPECT_EQ(after.size(), before.size()) << c.what;
        else
            EXPECT_EQ(sentRequest(after[before.size()]), c.request) << c.what;
        EXPECT_EQ(reloaded(before), c.reloads) << c.what;
        watchViews();
    }
}

TEST_F(ActivityActionsTest, AScheduleWarningCarriesTheServersTextsAndOtherRefusalsAreFailures) {
    const struct {
        const char* what;
        int status;
        const char* body;
        bool warning;
        QStringList warnings;
    } cases[] = {
        {"lists in order, non-lists skipped",
         422,
         R"({"calendar_warning":true,"errors":{"a":["A"],"skip":"no","b":["B","C"]},"message":"M"})",
         true,
         {"A", "B", "C"}},
        {"the message when no list", 422, R"({"calendar_warning":true,"message":"M"})", true, {"M"}},
        {"neither: a warning without texts", 422, R"({"calendar_warning":true,"message":""})", true, {}},
        {"a 422 without the flag",
         422,
         R"({"message":"The date is invalid","errors":{"d":["bad"]}})",
         false,
         {}},
        {"another status", 500, R"({"calendar_warning":true})", false, {}},
    };
    watchViews();
    for (const auto& c : cases) {
        backend->on("POST", "/api/v1/activities/:id/reschedule", Answer::rawJson(c.body, c.status));
        backend->on("PUT", "/api/v1/activities/:id", Answer::rawJson(c.body, c.status));
        const QList<test::RecordedRequest> before = backend->requests();
        const auto moved =
            test::runTask(rescheduleActivity(*container, kActivity, {}, QDate(2026, 12, 7), std::nullopt));
        const auto updated =
            test::runTask(updateActivity(*container, kActivity, Json::parse(R"({"notes":"n"})")));
        for (const UpdateActivityResult& result : {*moved.value, *updated.value}) {
            EXPECT_FALSE(result.success()) << c.what;
            EXPECT_EQ(result.isCalendarWarning(), c.warning) << c.what;
            EXPECT_EQ(result.hasWarnings(), c.warning) << c.what;
            EXPECT_EQ(result.warnings(), c.warnings) << c.what;
            // A warning carries no message; a failure carries one whenever texts are loaded.
            EXPECT_EQ(result.errorMessage().has_value(), !c.warning && AppLocalizations::current()) << c.what;
        }
        EXPECT_EQ(reloaded(before), QStringList()) << c.what;
    }
}

TEST_F(ActivityActionsTest, AFailedActionInvalidatesNothingAndLogsItsName) {
    backend->on("POST", "/api/v1/activities/:id/:action", Answer::error(500, QStringLiteral("Down")));
    watchViews();
    const QList<test::RecordedRequest> before = backend->requests();
    const QStringList lines = loggedLines(QStringLiteral("confirmActivity error: "), [&] {
        const auto result = test::runTask(confirmActivity(*container, kActivity));
        EXPECT_FALSE(result.value->success());
        EXPECT_TRUE(bool(result.value->error()));
    });
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(reloaded(before), QStringList());
}

TEST_F(ActivityActionsTest, ACascadeApplyCountsTheMovedFollowers) {
    backend->on("POST", "/api/v1/activities/:id/reschedule-cascade",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"changes", QJsonArray{QJsonObject{{"activity_id", "f1"}},
                                                                QJsonObject{{"activity_id", "f2"}}}},
                                         {"skipped", QJsonArray{}}}}}));
    const auto applied = test::runTask(rescheduleCascadeApply(
        *container, kActivity, {}, QStringLiteral("preserve_gaps"), QDate(2026, 12, 9), std::nullopt));
    ASSERT_TRUE(applied.value) << applied.failureText();
    EXPECT_TRUE(applied.value->success);
    EXPECT_EQ(applied.value->appliedFollowers, 2);
    EXPECT_EQ(QString::fromUtf8(lastTo("POST", "/api/v1/activities/:id/reschedule-cascade").body),
              R"({"scheduled_date":"2026-12-09","mode":"preserve_gaps","dry_run":false})");
}

}  // namespace
}  // namespace hm

#include "today_fixture.h"

#include "core/log/debug_console.h"
#include "core/utils/user_scoped_state.h"
#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/dashboard/dashboard_summary_state.h"
#include "data/state/messaging/unread_count_state.h"
#include "data/state/scheduling/calendar_activities_state.h"
#include "data/state/scheduling/today_job_tasks_state.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;
using TodayHoldersTest = test::TodayFixture;

TEST(CalendarDays, AnswerShapes) {
    struct Case {
        const char* body;
        int days;  // -1: the load fails
    };
    const Case cases[] = {
        {R"({"data": {"calendar": {"2026-06-03": {"date": "2026-06-03", "activities": [{"id": "a1",
            "company_id": "3"}]}, "2026-06-04": {"date": "2026-06-04", "activities": []}}}})",
         2},
        {R"({"data": {"calendar": []}})", 0},
        {R"({"data": {}})", 0},
        {R"({"data": []})", -1},
        {R"({"message": "ok"})", -1},
        {R"({"data": {"calendar": {"2026-06-03": 5}}})", -1},
    };
    for (const Case& c : cases) {
        const Json body = Json::parse(c.body);
        if (c.days < 0) {
            EXPECT_THROW(parseCalendarDays(body), JsonReadError) << c.body;
        } else {
            EXPECT_EQ(parseCalendarDays(body).size(), c.days) << c.body;
        }
    }
    const QList<CalendarDay> days = parseCalendarDays(Json::parse(cases[0].body));
    ASSERT_EQ(days[0].activities.size(), 1u);
    EXPECT_EQ(days[0].activities[0].id, "a1");
}

TEST_F(TodayHoldersTest, ASummaryThatDoesNotReadIsAnErrorNotZeros) {
    backend.on("GET", "/api/v1/dashboard/summary", Answer::rawJson(R"({"data": [1, 2]})"));
    signIn();
    auto keep = container->listen(dashboardSummaryProvider, [](const auto&) {});
    ASSERT_TRUE(
        test::waitUntil([&] { return !container->read(dashboardSummaryProvider).isLoading(); }, 5000));
    EXPECT_TRUE(container->read(dashboardSummaryProvider).hasError());
}

TEST_F(TodayHoldersTest, UnreadCountReadsEitherShapeAndCountsFailuresAsZero) {
    struct Case {
        Answer answer;
        qint64 count;
        bool logged;
    };
    const QList<Case> cases{
        {Answer::rawJson(R"({"data": {"count": 7}})"), 7, false},
        {Answer::rawJson(R"({"count": 4})"), 4, false},
        {Answer::rawJson(R"({"data": {}})"), 0, false},
        {Answer::error(500, QStringLiteral("Server Error")), 0, true},
    };
    for (const Case& c : cases) {
        backend.on("GET", "/api/v1/messages/unread-count", c.answer);
        signIn();
        QStringList lines;
        DebugConsole::setSink([&](const QString& line) {
            if (line.startsWith(QStringLiteral("UnreadCount: Error fetching count: "))) lines << line;
        });
        auto keep = container->listen(unreadCountProvider, [](const auto&) {});
        ASSERT_TRUE(test::waitUntil([&] { return !container->read(unreadCountProvider).isLoading(); }, 5000));
        DebugConsole::setSink({});
        EXPECT_EQ(container->read(unreadCountProvider).value(), c.count);
        EXPECT_EQ(lines.size(), c.logged ? 1 : 0);
        keep.close();
        container->dispose();
    }
}

TEST_F(TodayHoldersTest, UnreadCountRefreshAsksAgainAndAMemberWithoutMessagesAsksNothing) {
    backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 2}})"));
    signIn();
    auto keep = container->listen(unreadCountProvider, [](const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return container->read(unreadCountProvider).hasValue(); }, 5000));
    backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 5}})"));
    QCoro::waitFor(container->notifier(unreadCountProvider)->refresh());
    EXPECT_EQ(container->read(unreadCountProvider).value(), 5);
    EXPECT_EQ(requestCount("/api/v1/messages/unread-count"), 2);
    keep.close();
    container->dispose();
    backend.clearRequests();

    backend.on("GET", "/api/v1/auth/user",
               Answer::rawJson(R"({"user": {"id": 8, "name": "Rui", "email": "r@a.t",
        "company": {"id": 3, "name": "Acme", "user_role": "member", "user_permissions": {"projects.view": true}}},
        "settings": {}})"));
    store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
    container = std::make_unique<state::ProviderContainer>();
    (void)container->read(authProvider);
    ASSERT_TRUE(test::waitUntil(
        [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    auto member = container->listen(unreadCountProvider, [](const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return container->read(unreadCountProvider).hasValue(); }, 5000));
    EXPECT_EQ(container->read(unreadCountProvider).value(), 0);
    QTest::qWait(100);
    EXPECT_EQ(requestCount("/api/v1/messages/unread-count"), 0);
}

TEST_F(TodayHoldersTest, JobTasksAreTheFirstDaysTasksAndFollowTheCompany) {
    backend.on(
        "GET", "/api/v1/job-schedule",
        Answer::rawJson(test::jobTasks(R"({"name": "Seal stone", "project_id": "p1"}, {"name": "Hone"})")));
    signIn();
    container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("3"));
    auto keep = container->listen(todayJobTasksProvider, [](const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return container->read(todayJobTasksProvider).hasValue(); }, 5000));
    EXPECT_EQ(container->read(todayJobTasksProvider).value().size(), 2);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const test::RecordedRequest asked = backend.requestsTo("GET", "/api/v1/job-schedule").first();
    EXPECT_EQ(asked.queryValue("from"), today);
    EXPECT_EQ(asked.queryValue("to"), today);

    backend.on("GET", "/api/v1/job-schedule", Answer::rawJson(R"({"data": {}})"));
    container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("9"));
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("/api/v1/job-schedule") == 2; }, 5000));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto tasks = container->read(todayJobTasksProvider);
            return tasks.hasValue() && !tasks.isLoading();
        },
        5000));
    EXPECT_TRUE(container->read(todayJobTasksProvider).value().isEmpty()) << "no days: no tasks";
}

TEST_F(TodayHoldersTest, TheIdentityResetAsksTheSummaryTheCalendarAndTheClockAgain) {
    signIn();
    const QDate today = QDate::currentDate();
    const auto range = calendarActivitiesProvider(CalendarDayRange{today, today});
    auto summary = container->listen(dashboardSummaryProvider, [](const auto&) {});
    auto days = container->listen(range, [](const auto&) {});
    auto clock = container->listen(timeEntryStatusProvider, [](const auto&) {});
    const QStringList paths{"/api/v1/dashboard/summary", "/api/v1/activities/calendar",
                            "/api/v1/time-entries/status"};
    const auto askedEach = [&](int times) {
        for (const QString& path : paths) {
            if (requestCount(path) != times) return false;
        }
        return true;
    };
    ASSERT_TRUE(test::waitUntil([&] { return askedEach(1); }, 5000));
    invalidateAllUserProviders(*container);
    ASSERT_TRUE(test::waitUntil([&] { return askedEach(2); }, 5000));
}

}  // namespace
}  // namespace hm

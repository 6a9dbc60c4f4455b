#include "today_fixture.h"

#include <QPushButton>

#include "data/state/scheduling/calendar_activities_state.h"

namespace hm {
namespace {

using test::activity;
using test::Answer;
using test::calendar;
using test::jobTasks;
using test::kThreeJobs;
using test::summary;
using TodayScreenTest = test::TodayFixture;

TEST_F(TodayScreenTest, NeedsYouLinesFollowTheSummaryAndTheUnreadCount) {
    struct Case {
        int uninvoicedCount;
        QStringList lines;
    };
    const QStringList jobsAndRest{"2 invoices are overdue", "1 job warning",
                                  "Kitchen island is done and not invoiced",
                                  "Vanity top is done and not invoiced", " is done and not invoiced"};
    const QList<Case> cases{
        {5, jobsAndRest + QStringList{"2 more finished jobs not invoiced",
                                      "4 estimates waiting on the client", "6 unread messages"}},
        {3, jobsAndRest + QStringList{"4 estimates waiting on the client", "6 unread messages"}},
    };
    for (const Case& c : cases) {
        backend.on("GET", "/api/v1/dashboard/summary",
                   Answer::rawJson(summary(2, 1, c.uninvoicedCount, kThreeJobs, 4)));
        backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 6}})"));
        signIn();
        open();
        ASSERT_TRUE(test::waitUntil([&] { return flagLines().size() == c.lines.size(); }, 5000))
            << flagLines().join('|').toStdString();
        EXPECT_EQ(flagLines(), c.lines);
        EXPECT_EQ(test::findByText(screen.get(), AppLocalizations::of().hmAllClear()), nullptr);
        if (c.uninvoicedCount == 5) shoot(QStringLiteral("today-needs-you"));
        screen.reset();
        container->dispose();
    }
    signIn();
    backend.on("GET", "/api/v1/dashboard/summary", Answer::rawJson(summary(2, 1, 5, kThreeJobs, 4)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return flagLines().size() == 8; }, 5000));
    settle();
    const QList<HmFlagLine*> lines = flagLineWidgets();
    lines[1]->tap();
    lines[3]->tap();
    lines[7]->tap();
    EXPECT_EQ(went, (QStringList{"/projects", "/messages"}));
    EXPECT_EQ(pushed, (QStringList{"/invoices/create?projectId=42"}));
}

TEST_F(TodayScreenTest, WithoutACompanyOnlyTheEmptyDayShowsAndNothingIsAsked) {
    signIn(false, true);
    open();
    QTest::qWait(300);
    const AppLocalizations& l10n = AppLocalizations::of();
    EXPECT_TRUE(flagLines().isEmpty());
    EXPECT_NE(test::findByText(screen.get(), l10n.hmAllClear()), nullptr);
    EXPECT_NE(test::findByText(screen.get(), l10n.hmNothingToday()), nullptr);
    EXPECT_NE(test::findByText(screen.get(), l10n.hmOpenSchedule()), nullptr);
    EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("todayClock")), nullptr);
    for (const char* path :
         {"/api/v1/dashboard/summary", "/api/v1/activities/calendar", "/api/v1/job-schedule",
          "/api/v1/messages/unread-count", "/api/v1/time-entries/status"})
        EXPECT_EQ(requestCount(QString::fromLatin1(path)), 0) << path;
    ASSERT_TRUE(test::clickText(screen.get(), l10n.hmOpenSchedule()));
    EXPECT_EQ(went, QStringList{"/calendar"});
}

TEST_F(TodayScreenTest, ActivitiesComeInTimeOrderWithHoursAndMinutesOnly) {
    backend.on(
        "GET", "/api/v1/activities/calendar",
        Answer::rawJson(calendar({activity("a-none", nullptr, "scheduled", "Pantry shelving"),
                                  activity("a-two", "14:00", "in_progress", "Kitchen island", "j-104"),
                                  activity("a-short", "9:00", "completed"),
                                  activity("a-seven", "07:15:00", "not_started", "Vanity top", "j-88")})));
    // The rest of a busy day around the rows, for the page's picture.
    backend.on("GET", "/api/v1/dashboard/summary",
               Answer::rawJson(summary(1, 0, 2, R"({"id": "j7", "name": "Island countertop"})", 3)));
    backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 4}})"));
    backend.on(
        "GET", "/api/v1/job-schedule",
        Answer::rawJson(jobTasks(
            R"({"name": "Template the island", "project_name": "Kitchen island", "project_id": "p9"})")));
    backend.on("GET", "/api/v1/time-entries/status", Answer::rawJson(R"({"data": {"is_checked_in": true}})"));
    signIn(true, true);
    open();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return rowTimes().size() == 4 && flagLines().size() == 5 &&
                   test::findByName(screen.get(), QStringLiteral("todayClock")) &&
                   test::findByText(screen.get(), QStringLiteral("Template the island"));
        },
        5000));
    settle();
    EXPECT_EQ(rowTimes(), (QStringList{"07:15", "14:00", "", ""}));
    const QList<TodayDayRow*> rows = screen->findChildren<TodayDayRow*>();
    EXPECT_EQ(rows[0]->titleText(), "Vanity top");
    // Times compare as text with "99" for none, so "9:00" (':' after '9') even comes after the untimed one.
    EXPECT_EQ(rows[2]->titleText(), "Pantry shelving");
    EXPECT_EQ(rows[3]->titleText(), "Installation") << "no time shown for a 4-character time";
    const test::RecordedRequest asked = backend.requestsTo("GET", "/api/v1/activities/calendar").first();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(asked.queryValue("start_date"), today);
    EXPECT_EQ(asked.queryValue("end_date"), today);
    ASSERT_TRUE(test::click(rows[1]));
    EXPECT_EQ(pushed, QStringList{"/calendar/activity/a-two"});
    shoot(QStringLiteral("today-wide"));
    screen->resize(600, 1000);
    shoot(QStringLiteral("today-narrow"));
}

TEST_F(TodayScreenTest, JobTasksShowWhileActivitiesLoadWithoutAProgressIndicator) {
    struct Case {
        QByteArray tasks;
        bool loaderWhileLoading;
    };
    for (const Case& c :
         {Case{R"({"name": "Template cut", "project_name": "Kitchen island", "project_id": "p9"})", false},
          Case{"", true}}) {
        backend.on("GET", "/api/v1/job-schedule", Answer::rawJson(jobTasks(c.tasks)));
        backend.on("GET", "/api/v1/activities/calendar", Answer::rawJson(calendar({})).withDelay(1500));
        signIn();
        open();
        ASSERT_TRUE(test::waitUntil([&] { return requestCount("/api/v1/job-schedule") > 0; }, 5000));
        QTest::qWait(400);
        ASSERT_TRUE(screen->data().activitiesLoading);
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("todayLoading")) != nullptr,
                  c.loaderWhileLoading);
        if (!c.loaderWhileLoading) {
            EXPECT_NE(test::findByText(screen.get(), QStringLiteral("Template cut")), nullptr);
            ASSERT_TRUE(test::clickText(screen.get(), QStringLiteral("Template cut")));
            EXPECT_EQ(went.last(), "/job-schedule/p9");
        }
        settle();
        EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("todayLoading")), nullptr);
        EXPECT_EQ(test::findByText(screen.get(), AppLocalizations::of().hmNothingToday()) != nullptr,
                  c.loaderWhileLoading);
        screen.reset();
        container->dispose();
        backend.clearRequests();
    }
}

TEST_F(TodayScreenTest, TheClockBlockFollowsTheSwitchAndTheClockState) {
    struct Case {
        bool timeClock;
        QByteArray status;
        const char* button;  // none: no clock block
        const char* location;
    };
    const QList<Case> cases{
        {false, R"({"data": {"is_checked_in": true}})", nullptr, nullptr},
        {true, R"({"data": {"is_checked_in": false, "is_on_break": true}})", "Clock out", "/time-clock"},
        {true, R"({"is_checked_in": true})", "Clock out", "/time-clock"},
        {true, R"({"data": {"is_checked_in": false, "is_on_break": false}})", "Clock in",
         "/time-clock?punch=1"},
    };
    for (const Case& c : cases) {
        backend.on("GET", "/api/v1/time-entries/status", Answer::rawJson(c.status));
        signIn(true, c.timeClock);
        open();
        settle();
        if (c.timeClock) {
            ASSERT_TRUE(test::waitUntil(
                [&] {
                    auto* button = test::findByName<QPushButton>(screen.get(), QStringLiteral("todayClock"));
                    return button && button->text() == QString::fromLatin1(c.button);
                },
                5000))
                << c.status.constData();
            EXPECT_EQ(test::findByText(screen.get(), AppLocalizations::of().hmOnTheClock()) != nullptr,
                      QString::fromLatin1(c.button) == "Clock out");
            pushed.clear();
            ASSERT_TRUE(test::click(test::findByName(screen.get(), QStringLiteral("todayClock"))));
            EXPECT_EQ(pushed, QStringList{QString::fromLatin1(c.location)});
        } else {
            EXPECT_EQ(test::findByName(screen.get(), QStringLiteral("todayClock")), nullptr);
            EXPECT_EQ(requestCount("/api/v1/time-entries/status"), 0);
        }
        screen.reset();
        container->dispose();
        backend.clearRequests();
    }
}

TEST_F(TodayScreenTest, AFailedSummaryReadsAsZerosWithoutAnError) {
    for (const Answer& failure : {Answer::error(500, QStringLiteral("Server Error")), Answer::drop()}) {
        backend.on("GET", "/api/v1/dashboard/summary", failure);
        signIn();
        open();
        ASSERT_TRUE(test::waitUntil([&] { return requestCount("/api/v1/dashboard/summary") > 0; }, 5000));
        settle();
        EXPECT_TRUE(flagLines().isEmpty());
        EXPECT_NE(test::findByText(screen.get(), AppLocalizations::of().hmAllClear()), nullptr);
        EXPECT_EQ(test::findByText(screen.get(), QStringLiteral("Server Error")), nullptr);
        screen.reset();
        container->dispose();
        backend.clearRequests();
    }
}

TEST_F(TodayScreenTest, RefreshAsksAgainAndRedrawsWithTheNewAnswers) {
    backend.on("GET", "/api/v1/job-schedule",
               Answer::rawJson(jobTasks(R"({"name": 1204, "project_id": "p1"})")));
    signIn();
    open();
    settle();
    // Another view keeps a second range of the calendar: a refresh asks for it again too.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    auto other = container->listen(calendarActivitiesProvider(CalendarDayRange{tomorrow, tomorrow}),
                                   [](const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("/api/v1/activities/calendar") == 2; }, 5000));
    EXPECT_NE(test::findByText(screen.get(), QStringLiteral("1204")), nullptr) << "a name that is no text";
    EXPECT_TRUE(flagLines().isEmpty());

    backend.on("GET", "/api/v1/dashboard/summary", Answer::rawJson(summary(3, 0, 0, "", 0)));
    screen->refresh();
    ASSERT_TRUE(test::waitUntil([&] { return flagLines() == QStringList{"3 invoices are overdue"}; }, 5000));
    EXPECT_EQ(requestCount("/api/v1/dashboard/summary"), 2);
    EXPECT_EQ(requestCount("/api/v1/activities/calendar"), 4);
    EXPECT_EQ(requestCount("/api/v1/job-schedule"), 2);
    EXPECT_EQ(requestCount("/api/v1/messages/unread-count"), 1);
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "core/network/transport_error.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/job_schedule_repository.h"

namespace hm::test {
namespace {

TEST(JobScheduleRepositoryTest, Requests) {
    ClientFixture f;
    const auto repo = std::make_shared<JobScheduleRepository>(f.http);
    const QDate day(2026, 3, 7);
    const Json fields = {{"name", "Frame"}, {"revision", 4}};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"load", ignoring<JobSchedule>([=] { return repo->load(QStringLiteral("p1")); }),
         "GET", "/api/v1/projects/p1/schedule", "", ""},
        {"new task", ignoring<JobSchedule>([=] { return repo->save(QStringLiteral("p1"), fields); }),
         "POST", "/api/v1/projects/p1/schedule/tasks", "", R"({"name": "Frame", "revision": 4})"},
        {"changed task", ignoring<JobSchedule>([=] { return repo->save(QStringLiteral("p1"), fields, QStringLiteral("t/1")); }),
         "PATCH", "/api/v1/projects/p1/schedule/tasks/t%2F1", "", R"({"name": "Frame", "revision": 4})"},
        {"delete task", ignoring<JobSchedule>([=] { return repo->remove(QStringLiteral("p1"), QStringLiteral("t1"), Json(4)); }),
         "DELETE", "/api/v1/projects/p1/schedule/tasks/t1", "", R"({"revision": 4})"},
        {"undo", ignoring<JobSchedule>([=] { return repo->act(QStringLiteral("p1"), QStringLiteral("undo"), Json{{"operation_id", "op"}}); }),
         "POST", "/api/v1/projects/p1/schedule/undo", "", R"({"operation_id": "op"})"},
        {"template", ignoring<void>([=] { return repo->saveTemplate(QStringLiteral("p1"), QStringLiteral("Std"), QStringLiteral("pool")); }),
         "POST", "/api/v1/projects/p1/schedule/templates", "", R"({"name": "Std", "job_type": "pool"})"},
        {"calendar", ignoring<Json>([=] { return repo->calendar(day, day.addDays(6)); }),
         "GET", "/api/v1/job-schedule", "from=2026-03-07&to=2026-03-13", ""},
        {"calendar board", ignoring<Json>([=] { return repo->calendar(day, day, true); }),
         "GET", "/api/v1/job-schedule", "from=2026-03-07&to=2026-03-07&activities=1", ""},
        {"calendar mine", ignoring<Json>([=] { return repo->calendar(day, day, false, true); }),
         "GET", "/api/v1/job-schedule", "from=2026-03-07&to=2026-03-07&scope=mine", ""},
        {"time off", ignoring<QList<Json>>([=] { return repo->timeOff(day, day); }),
         "GET", "/api/v1/time-off", "from=2026-03-07&to=2026-03-07&status=approved", ""},
        {"clocked in", ignoring<QList<Json>>([=] { return repo->clockedIn(); }),
         "GET", "/api/v1/time-entries/team-status", "", ""},
        {"move", ignoring<void>([=] { return repo->moveActivity(QStringLiteral("a1"), Json{{"assigned_to", nullptr}}); }),
         "PUT", "/api/v1/activities/a1", "", R"({"assigned_to": null})"},
        {"look-ahead", ignoring<QByteArray>([=] { return repo->lookaheadPdf(day, true); }),
         "GET", "/api/v1/job-schedule/lookahead.pdf", "from=2026-03-07&scope=mine", ""},
    };
    // clang-format on
    expectRequests(f, rows, R"({"data": {"tasks": [], "undo_id": 12}})");
}

TEST(JobScheduleRepositoryTest, AnswersAndFailures) {
    ClientFixture f;
    JobScheduleRepository repo(f.http);
    f.backend.on("GET", "/api/v1/projects/p/schedule",
                 Answer::rawJson(R"({"data": {"undo_id": 12, "tasks": []}})"));
    const auto schedule = runTask(repo.load(QStringLiteral("p")));
    ASSERT_TRUE(schedule.value) << schedule.failureText();
    EXPECT_EQ(schedule.value->undoId(), QStringLiteral("12"));

    // A schedule never silently reads as empty.
    f.backend.on("GET", "/api/v1/projects/p/schedule", Answer::rawJson(R"({"tasks": []})"));
    EXPECT_TRUE(runTask(repo.load(QStringLiteral("p"))).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/projects/p/schedule", Answer::error(500, QStringLiteral("down")));
    EXPECT_TRUE(runTask(repo.load(QStringLiteral("p"))).failedWith<TransportError>());

    // The optional reads never fail.
    const QDate day(2026, 3, 7);
    for (const Answer& answer : {Answer::error(500, QStringLiteral("down")),
                                 Answer::rawJson(R"({"data": {}})"), Answer::rawJson("{}")}) {
        f.backend.on("GET", "/api/v1/time-off", answer);
        f.backend.on("GET", "/api/v1/time-entries/team-status", answer);
        const auto off = runTask(repo.timeOff(day, day));
        ASSERT_TRUE(off.value) << off.failureText();
        EXPECT_TRUE(off.value->isEmpty());
        const auto clocked = runTask(repo.clockedIn());
        ASSERT_TRUE(clocked.value) << clocked.failureText();
        EXPECT_TRUE(clocked.value->isEmpty());
    }
    f.backend.on("GET", "/api/v1/time-off", Answer::rawJson(R"({"data": [{"user_id": 3}]})"));
    EXPECT_EQ(runTask(repo.timeOff(day, day)).value->size(), 1);

    f.backend.on("GET", "/api/v1/job-schedule/lookahead.pdf", Answer::text("%PDF-1", "application/pdf"));
    EXPECT_EQ(runTask(repo.lookaheadPdf(day)).value, QByteArray("%PDF-1"));
    f.backend.on("GET", "/api/v1/job-schedule/lookahead.pdf", Answer::empty(200));
    EXPECT_TRUE(runTask(repo.lookaheadPdf(day)).failure);

    EXPECT_EQ(JobScheduleTask(Json{{"duration_days", 3}}).days(), 3.0);
    EXPECT_THROW(JobScheduleTask(Json::object()).days(), JsonReadError);
    EXPECT_THROW(JobScheduleTask(Json{{"duration_days", "3"}}).days(), JsonReadError);
}

DateTime local(int y, int m, int d, int h = 0, int min = 0) {
    return *DateTime::local(y, m, d, h, min);
}

TEST(JobScheduleRepositoryTest, CalendarDays) {
    struct Shift {
        DateTime from;
        int days;
        DateTime expected;
    };
    const std::vector<Shift> shifts = {
        {local(2024, 1, 31), 1, local(2024, 2, 1)},
        {local(2024, 3, 1), -1, local(2024, 2, 29)},
        {local(2023, 12, 31), 1, local(2024, 1, 1)},
        {local(2024, 5, 10, 17, 45), 0, local(2024, 5, 10)},
        {local(2026, 3, 6), 1, local(2026, 3, 7)},  // a Friday gives the Saturday
        {*DateTime::utc(2024, 6, 1, 23, 30), 2, local(2024, 6, 3)},
    };
    for (const Shift& s : shifts) {
        SCOPED_TRACE(s.from.toIso8601().toStdString());
        const DateTime shifted = scheduleShiftDate(s.from, s.days);
        EXPECT_EQ(shifted, s.expected) << shifted.toIso8601().toStdString();
        EXPECT_FALSE(shifted.isUtc());
    }

    EXPECT_EQ(scheduleDayDistance(local(2026, 3, 30, 10), local(2026, 3, 29, 23)), 1);
    EXPECT_EQ(scheduleDayDistance(local(2026, 3, 29, 23), local(2026, 3, 30, 10)), -1);
    EXPECT_EQ(scheduleDayDistance(local(2026, 3, 30, 0), local(2026, 3, 30, 23, 59)), 0);
    // Across the spring and autumn clock changes of most zones, still whole days.
    EXPECT_EQ(scheduleDayDistance(local(2026, 4, 2), local(2026, 3, 26)), 7);
    EXPECT_EQ(scheduleDayDistance(local(2026, 11, 5), local(2026, 10, 22)), 14);
}

}  // namespace
}  // namespace hm::test

#include <gtest/gtest.h>

#include "data/datasources/answer_maps.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "data/repositories/change_events_repository.h"
#include "data/repositories/connected_calendar_repositories.h"
#include "data/repositories/job_forecast_repository.h"
#include "data/repositories/materials_repository.h"
#include "data/repositories/resource_planning_repository.h"
#include "data/repositories/task_repository.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

TEST(TaskRepositoryTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    TaskRepository repo(f.http);
    TaskRepository::ListOptions defaults;
    TaskRepository::ListOptions flags;
    flags.projectId = QStringLiteral("p1");
    flags.createdByMe = true;
    flags.all = true;
    flags.followUps = true;
    flags.perPage = 100;
    const Json fields = {{"title", "Call back"}};
    const QStringList noMentions;
    const QStringList mentions{"3", "4"};
    const std::vector<CallCase> rows = {
        {"list", ignoring<WholeList<Task>>([&] { return repo.getTasks("pending", defaults); }), "GET",
         "/api/v1/tasks", "page=1&per_page=20&status=pending", ""},
        {"list with flags",
         ignoring<WholeList<Task>>([&] { return repo.getTasks("pending,in_progress", flags); }), "GET",
         "/api/v1/tasks",
         "page=1&per_page=100&status=pending,in_progress&project_id=p1&created_by_me=true&all=true&follow_"
         "ups=true",
         ""},
        {"today", ignoring<std::vector<Task>>([&] { return repo.getTodayTasks(); }), "GET",
         "/api/v1/tasks/today", "", ""},
        {"requested", ignoring<std::vector<Task>>([&] { return repo.getRequestedTasks(); }), "GET",
         "/api/v1/tasks/requested", "", ""},
        {"stats", ignoring<TaskStats>([&] { return repo.getStats(); }), "GET", "/api/v1/tasks/stats", "", ""},
        {"one", ignoring<Task>([&] { return repo.getTask("t1"); }), "GET", "/api/v1/tasks/t1", "", ""},
        {"create", ignoring<Task>([&] { return repo.createTask(fields); }), "POST", "/api/v1/tasks", "",
         R"({"title": "Call back"})"},
        {"update", ignoring<Task>([&] { return repo.updateTask("t1", fields); }), "PATCH", "/api/v1/tasks/t1",
         "", R"({"title": "Call back"})"},
        {"complete", ignoring<Task>([&] { return repo.completeTask("t1"); }), "PATCH", "/api/v1/tasks/t1", "",
         R"({"status": "completed"})"},
        {"reopen", ignoring<Task>([&] { return repo.reopenTask("t1"); }), "PATCH", "/api/v1/tasks/t1", "",
         R"({"status": "pending"})"},
        {"dismiss", ignoring<Task>([&] { return repo.dismissTask("t1"); }), "PATCH", "/api/v1/tasks/t1", "",
         R"({"status": "dismissed"})"},
        {"delete", ignoring<void>([&] { return repo.deleteTask("t1"); }), "DELETE", "/api/v1/tasks/t1", "",
         ""},
        {"comments", ignoring<std::vector<TaskComment>>([&] { return repo.getComments("t1"); }), "GET",
         "/api/v1/tasks/t1/comments", "", ""},
        {"comment without mentions",
         ignoring<TaskComment>([&] { return repo.addComment("t1", "Hi", noMentions); }), "POST",
         "/api/v1/tasks/t1/comments", "", R"({"body": "Hi"})"},
        {"comment with mentions",
         ignoring<TaskComment>([&] { return repo.addComment("t1", "Hi", mentions); }), "POST",
         "/api/v1/tasks/t1/comments", "", R"({"body": "Hi", "mentioned_user_ids": ["3", "4"]})"},
        {"delete comment", ignoring<void>([&] { return repo.deleteComment("t1", "c1"); }), "DELETE",
         "/api/v1/tasks/t1/comments/c1", "", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "t1", "task_id": "t1"}})");
}

TEST(TaskRepositoryTest, PhotosGoAsRepeatedPartsAndListsAreRead) {
    ClientFixture f;
    TaskRepository repo(f.http);
    f.backend.setCatchAll(
        [](const RecordedRequest&) { return Answer::rawJson(R"({"data": {"id": "t1", "company_id": "c1"}})"); });
    std::vector<MultipartBody::File> files;
    for (const char* name : {"a.jpg", "b.jpg", "c.png"})
        files.push_back({"x", name, "image/jpeg", "bytes", {}});
    const auto uploaded = runTask(repo.uploadPhotos("t1", files));
    ASSERT_TRUE(uploaded.value) << uploaded.failureText();
    const auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 3);
    for (const auto& part : parts) EXPECT_EQ(part.name, "photos[]");
    EXPECT_EQ(parts[2].filename, "c.png");

    f.backend.on("GET", "/api/v1/tasks", Answer::rawJson(R"({"data": {"data": null, "total": 0}})"));
    const TaskRepository::ListOptions options;
    EXPECT_TRUE(runTask(repo.getTasks("pending", options)).value->items.isEmpty());
    f.backend.on("GET", "/api/v1/tasks",
                 Answer::rawJson(R"({"data": {"data": [{"id": "t1", "company_id": "c1"}], "current_page": 1, "last_page": 3}})"));
    const auto firstPage = runTask(repo.getTasks("pending", options));
    ASSERT_TRUE(firstPage.value) << firstPage.failureText();
    EXPECT_EQ(firstPage.value->items.size(), 1);
    EXPECT_TRUE(firstPage.value->capped);
    f.backend.on("GET", "/api/v1/tasks/today", Answer::rawJson(R"({"data": {"data": []}})"));
    EXPECT_TRUE(runTask(repo.getTodayTasks()).failedWith<JsonReadError>());
}

TEST(TaskCommentTest, ReadsTheDiscussionLeniently) {
    const auto full =
        TaskComment::fromJson(Json::parse(R"({"id": "c1", "task_id": "t1", "user_id": 7, "body": "Hi",
        "user": {"name": "Ann", "avatar": "a.png"}, "created_at": "2026-03-01T10:00:00Z",
        "mentioned_user_ids": [3, "4"]})"));
    EXPECT_EQ(full.userId, "7");
    EXPECT_EQ(full.name, "Ann");
    EXPECT_TRUE(full.createdAt);
    EXPECT_EQ(full.mentionedUserIds, (QStringList{"3", "4"}));

    const auto bare =
        TaskComment::fromJson(Json::parse(R"({"id": "c2", "task_id": "t1", "created_at": "yesterday"})"));
    EXPECT_FALSE(bare.name);
    EXPECT_FALSE(bare.avatar);
    EXPECT_FALSE(bare.createdAt);
    EXPECT_FALSE(bare.mentionedUserIds);
    EXPECT_EQ(bare.body, "");

    EXPECT_THROW(TaskComment::fromJson(Json::parse(R"({"id": 5, "task_id": "t1"})")), JsonReadError);
    EXPECT_THROW(TaskComment::fromJson(Json::parse(R"({"id": "c3", "task_id": 1})")), JsonReadError);
}

TEST(JobControlRepositoriesTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    ChangeEventsRepository events(f.http);
    JobForecastRepository forecast(f.http);
    MaterialsRepository materials(f.http);
    ResourcePlanningRepository planning(f.http);
    const Json body = {{"title", "Extra footing"}};
    const std::optional<QString> noId;
    const std::optional<QString> id = QStringLiteral("e1");
    const std::optional<QString> subcontract = QStringLiteral("s1");
    const std::vector<CallCase> rows = {
        {"events", ignoring<QList<Json>>([&] { return events.list("p1"); }), "GET",
         "/api/v1/projects/p1/change-events", "", ""},
        {"new event", ignoring<Json>([&] { return events.save("p1", noId, body); }), "POST",
         "/api/v1/projects/p1/change-events", "", R"({"title": "Extra footing"})"},
        {"edit event", ignoring<Json>([&] { return events.save("p1", id, body); }), "PATCH",
         "/api/v1/projects/p1/change-events/e1", "", R"({"title": "Extra footing"})"},
        {"void", ignoring<Json>([&] { return events.voidEvent("p1", "e1"); }), "POST",
         "/api/v1/projects/p1/change-events/e1/void", "", ""},
        {"client change order", ignoring<Json>([&] { return events.convertClient("p1", "e1", true); }),
         "POST", "/api/v1/projects/p1/change-events/e1/client-change-order", "",
         R"({"confirmed_by_user": true})"},
        {"client change order not confirmed",
         ignoring<Json>([&] { return events.convertClient("p1", "e1", false); }), "POST",
         "/api/v1/projects/p1/change-events/e1/client-change-order", "", R"({"confirmed_by_user": false})"},
        {"sub change order without subcontract",
         ignoring<Json>([&] { return events.convertSub("p1", "e1", "r1", noId, true); }), "POST",
         "/api/v1/projects/p1/change-events/e1/rfqs/r1/sub-change-order", "",
         R"({"confirmed_by_user": true})"},
        {"sub change order",
         ignoring<Json>([&] { return events.convertSub("p1", "e1", "r1", subcontract, true); }), "POST",
         "/api/v1/projects/p1/change-events/e1/rfqs/r1/sub-change-order", "",
         R"({"confirmed_by_user": true, "subcontract_id": "s1"})"},
        {"remove file", ignoring<Json>([&] { return events.removeFile("p1", "e1", "f1"); }), "DELETE",
         "/api/v1/projects/p1/change-events/e1/files/f1", "", ""},
        {"rfis", ignoring<QList<Json>>([&] { return events.rfis("p1"); }), "GET", "/api/v1/projects/p1/rfis",
         "", ""},
        {"direct costs", ignoring<QList<Json>>([&] { return forecast.directCosts("p 1"); }), "GET",
         "/api/v1/projects/p 1/direct-costs", "", ""},
        {"new direct cost", ignoring<Json>([&] { return forecast.saveDirect("p1", noId, body); }), "POST",
         "/api/v1/projects/p1/direct-costs", "", R"({"title": "Extra footing"})"},
        {"edit direct cost", ignoring<Json>([&] { return forecast.saveDirect("p1", id, body); }), "PATCH",
         "/api/v1/projects/p1/direct-costs/e1", "", R"({"title": "Extra footing"})"},
        {"save forecast line", ignoring<Json>([&] { return forecast.saveForecast("p1", "03-300", body); }),
         "PUT", "/api/v1/projects/p1/forecast/03-300", "", R"({"title": "Extra footing"})"},
        {"wip csv", ignoring<QByteArray>([&] { return forecast.wipCsv(); }), "GET", "/api/v1/reports/wip",
         "format=csv", ""},
        {"complete maintenance", ignoring<Json>([&] { return materials.completeMaintenance("m1", "x1"); }),
         "PATCH", "/api/v1/company-equipment/m1/maintenance/x1", "", R"({"completed_on": null})"},
        {"job costing", ignoring<void>([&] { return materials.setJobCosting(true, true); }), "POST",
         "/api/v1/company-equipment/job-costing", "", R"({"enabled": true, "confirmed_by_user": true})"},
        {"board", ignoring<Json>([&] { return materials.board("p1"); }), "GET",
         "/api/v1/projects/p1/material-board", "", ""},
        {"week", ignoring<Json>([&] { return planning.week("2026-03-02"); }), "GET",
         "/api/v1/resource-planning", "from=2026-03-02", ""},
        {"clear hours", ignoring<Json>([&] { return planning.saveHours("k1", std::nullopt); }), "PUT",
         "/api/v1/resource-planning/tasks/k1", "", R"({"budgeted_hours": null})"},
    };
    expectRequests(f, rows, R"({"data": {"items": []}})");
}

TEST(JobControlRepositoriesTest, CsvAsksForTextAndListsNeedTheirItems) {
    ClientFixture f;
    JobForecastRepository forecast(f.http);
    f.backend.on("GET", "/api/v1/reports/wip", Answer::text("", "text/csv"));
    const auto csv = runTask(forecast.wipCsv());
    ASSERT_TRUE(csv.value) << csv.failureText();
    EXPECT_TRUE(csv.value->isEmpty());
    EXPECT_EQ(f.backend.lastRequest().header("Accept"), "text/csv");

    ChangeEventsRepository events(f.http);
    f.backend.on("GET", "/api/v1/projects/p1/change-events", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(events.list("p1")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/projects/p1/direct-costs", Answer::rawJson(R"({})"));
    EXPECT_TRUE(runTask(forecast.directCosts("p1")).failedWith<JsonReadError>());
}

TEST(JobControlRepositoriesTest, FailureTextTakesTheFirstServerMessage) {
    ClientFixture f;
    ChangeEventsRepository events(f.http);
    struct Row {
        const char* body;
        int status;
        const char* text;
    };
    const Row rows[] = {
        {R"({"errors": {"amount": ["Too high", "Bad"], "name": ["Required"]}, "message": "Invalid"})", 422,
         "Too high"},
        {R"({"errors": {}, "message": "Invalid"})", 422, "Invalid"},
        {R"({"errors": {"amount": []}, "message": "Invalid"})", 422, "Invalid"},
        {R"({"errors": {}, "message": ""})", 422, "Could not save this."},
        {R"([1, 2])", 500, "Could not save this."},
    };
    for (const Row& row : rows) {
        f.backend.on("GET", "/api/v1/projects/p1/change-events/e1", Answer::rawJson(row.body, row.status));
        const auto result = runTask(events.show("p1", "e1"));
        ASSERT_TRUE(result.failure) << row.body;
        const QString fallback = QStringLiteral("Could not save this.");
        EXPECT_EQ(changeEventError(result.failure, fallback), row.text) << row.body;
        EXPECT_EQ(jobForecastError(result.failure, fallback), row.text);
        EXPECT_EQ(materialsError(result.failure, fallback), row.text);
    }
    const auto typeFailure = std::make_exception_ptr(JsonReadError(JsonReadError::Kind::type, "data", "x"));
    EXPECT_EQ(changeEventError(typeFailure, "fallback"), "fallback");
}

TEST(ConnectedCalendarsTest, CompanyIdTravelsOnlyWhenSet) {
    ClientFixture f;
    GoogleCalendarRepository withCompany(f.http, QStringLiteral("c9"));
    GoogleCalendarRepository without(f.http, std::nullopt);
    MicrosoftCalendarRepository microsoft(f.http);
    const QStringList calendars{"cal1"};
    GoogleCalendarRepository::SyncSettings clear;
    clear.accountId = QStringLiteral("g1");
    clear.clearVisibleUserIds = true;
    GoogleCalendarRepository::SyncSettings keep;
    keep.accountId = QStringLiteral("g1");
    keep.syncToGoogle = true;
    keep.syncCalendarId = QStringLiteral("primary");
    keep.visibleToTeam = false;
    const std::optional<QString> account = QStringLiteral("g1");
    const std::vector<CallCase> rows = {
        {"status with company",
         ignoring<GoogleCalendarRepository::Status>([&] { return withCompany.getStatus(); }), "GET",
         "/api/v1/google-calendar/status", "company_id=c9", ""},
        {"status without company",
         ignoring<GoogleCalendarRepository::Status>([&] { return without.getStatus(); }), "GET",
         "/api/v1/google-calendar/status", "", ""},
        {"events", ignoring<std::vector<GoogleCalendarEvent>>([&] {
             return withCompany.getEvents("2026-03-01", "2026-03-07");
         }),
         "GET", "/api/v1/google-calendar/events", "start_date=2026-03-01&end_date=2026-03-07&company_id=c9",
         ""},
        {"select", ignoring<void>([&] { return withCompany.updateSelectedCalendars("g1", calendars); }),
         "PUT", "/api/v1/google-calendar/calendars", "",
         R"({"account_id": "g1", "calendars": ["cal1"], "company_id": "c9"})"},
        {"clear visible users", ignoring<Json>([&] { return without.updateSyncSettings(clear); }), "PUT",
         "/api/v1/google-calendar/sync-settings", "",
         R"({"account_id": "g1", "sync_to_google": false, "sync_calendar_id": null, "visible_to_user_ids": null})"},
        {"keep visible users", ignoring<Json>([&] { return withCompany.updateSyncSettings(keep); }), "PUT",
         "/api/v1/google-calendar/sync-settings", "",
         R"({"account_id": "g1", "sync_to_google": true, "sync_calendar_id": "primary", "visible_to_team": false,
             "company_id": "c9"})"},
        {"auth url", ignoring<QString>([&] { return withCompany.getAuthUrl("hollowmere://gcal-callback"); }),
         "GET", "/api/v1/google-calendar/auth-url", "redirect_after=hollowmere://gcal-callback&company_id=c9",
         ""},
        {"disconnect", ignoring<void>([&] { return withCompany.disconnect(account, false); }), "DELETE",
         "/api/v1/google-calendar/disconnect", "",
         R"({"account_id": "g1", "company_id": "c9", "remove_events": false})"},
        {"microsoft auth url", ignoring<QString>([&] { return microsoft.getAuthUrl(); }), "GET",
         "/api/v1/microsoft-calendar/auth-url", "redirect_after=hollowmere://mscal-callback", ""},
        {"microsoft sync",
         ignoring<void>([&] { return microsoft.updateSyncSettings("m1", std::nullopt, true, std::nullopt); }),
         "PUT", "/api/v1/microsoft-calendar/sync-settings", "",
         R"({"account_id": "m1", "sync_to_microsoft": true, "sync_calendar_id": null})"},
    };
    expectRequests(f, rows, R"({"data": {"url": "https://x"}})");
}

TEST(ConnectedCalendarsTest, StatusFlagsNeedExactBooleans) {
    ClientFixture f;
    GoogleCalendarRepository google(f.http, std::nullopt);
    MicrosoftCalendarRepository microsoft(f.http);
    f.backend.on("GET", "/api/v1/google-calendar/status",
                 Answer::rawJson(R"({"accounts": [{"id": "g1", "email": "a@b.c"}], "connected": "true"})"));
    const auto status = runTask(google.getStatus());
    ASSERT_TRUE(status.value) << status.failureText();
    EXPECT_EQ(status.value->accounts.size(), 1u);
    EXPECT_FALSE(status.value->connected);

    f.backend.on("GET", "/api/v1/microsoft-calendar/status",
                 Answer::rawJson(R"({"data": {"connected": true}})"));
    const auto ms = runTask(microsoft.getStatus());
    ASSERT_TRUE(ms.value);
    EXPECT_TRUE(ms.value->configured);
    EXPECT_TRUE(ms.value->connected);

    f.backend.on("GET", "/api/v1/google-calendar/auth-url", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(google.getAuthUrl(std::nullopt)).failedWith<JsonReadError>());
}

TEST(ConnectedCalendarsTest, EventTimesAreDerivedOrLeftOut) {
    const auto event = [](const char* json) { return GoogleCalendarEvent::fromJson(Json::parse(json)); };
    const auto timed = event(R"({"id": "e", "start": "2026-03-05T09:00:00", "end": "2026-03-05T10:30:00"})");
    EXPECT_EQ(timed.title, "(No title)");
    EXPECT_EQ(timed.startDate(), "2026-03-05");
    EXPECT_EQ(timed.startTime(), "09:00");
    EXPECT_EQ(timed.endTime(), "10:30");
    EXPECT_EQ(timed.durationMinutes(), 90);

    const auto allDay = event(R"({"start": "2026-03-05", "end": "2026-03-06", "all_day": true})");
    EXPECT_EQ(allDay.startDate(), "2026-03-05");
    EXPECT_FALSE(allDay.startTime());
    EXPECT_FALSE(allDay.durationMinutes());

    EXPECT_FALSE(event(R"({"start": "2026-03-05T09:00:00"})").durationMinutes());
    EXPECT_FALSE(event(R"({"start": "soon"})").startDate());
    EXPECT_EQ(GoogleCalendar::fromJson(Json::parse(R"({"id": "c"})")).backgroundColor, "#4285f4");
    EXPECT_THROW(GoogleCalendarEvent::fromJson(Json::parse(R"({"title": 5})")), JsonReadError);
}

}  // namespace
}  // namespace hm::test

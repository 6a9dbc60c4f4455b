#include "data/repositories/calendar_repository.h"

#include <gtest/gtest.h>

#include "data/datasources/datasource_test_support.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

constexpr const char* kActivity = R"({"id": "a1", "company_id": "c1"})";

QByteArray dataAnswer(const char* data) {
    return QByteArray(R"({"data": )") + data + "}";
}

TEST(CalendarRepositoryTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    CalendarRepository::ActivityQuery everything;
    everything.type = QStringLiteral("install");
    everything.assignedTo = QStringLiteral("5");
    everything.salespersonIds = {QStringLiteral("7"), QStringLiteral("8")};
    everything.projectId = QStringLiteral("p1");
    everything.q = QStringLiteral("deck");
    everything.perPage = 50;
    everything.paginate = true;
    CalendarRepository::ActivityQuery noSalespeople;
    const QStringList none;
    const QStringList twoAssignees{"1", "2"};
    const QStringList oneSalesperson{"9"};
    const QStringList confirmed{"f1"};
    const Json visit = {{"title", "Visit"}};
    const Json updates = Json::array({{{"id", "a1"}}});
    const std::vector<CallCase> rows = {
        {"calendar without ids",
         ignoring<Json>([&] { return repo.getCalendar("2026-03-01", "2026-03-31", none, std::nullopt); }),
         "GET", "/api/v1/activities/calendar", "start_date=2026-03-01&end_date=2026-03-31", ""},
        {"calendar with ids", ignoring<Json>([&] {
             return repo.getCalendar("2026-03-01", "2026-03-31", twoAssignees, oneSalesperson);
         }),
         "GET", "/api/v1/activities/calendar",
         "start_date=2026-03-01&end_date=2026-03-31&assigned_to=1,2&salesperson_id=9", ""},
        {"activities without arguments",
         ignoring<std::vector<ScheduledActivity>>([&] { return repo.getActivities(noSalespeople); }), "GET",
         "/api/v1/activities", "paginate=false", ""},
        {"activities with every filter",
         ignoring<std::vector<ScheduledActivity>>([&] { return repo.getActivities(everything); }), "GET",
         "/api/v1/activities",
         "type=install&assigned_to=5&salesperson_id=7,8&project_id=p1&q=deck&per_page=50&paginate=true", ""},
        {"create", ignoring<ScheduledActivity>([&] { return repo.createActivity(visit); }), "POST",
         "/api/v1/activities", "", R"({"title": "Visit"})"},
        {"schedule", ignoring<Json>([&] { return repo.getSchedule("2026-03-02", "2026-03-08"); }), "GET",
         "/api/v1/activities/schedule", "start_date=2026-03-02&end_date=2026-03-08", ""},
        {"company activity types",
         ignoring<QList<CompanyActivityType>>([&] { return repo.getCompanyActivityTypes(); }), "GET",
         "/api/v1/company-activity-types", "", ""},
        {"cascade dry run, no time, no confirmed ids", ignoring<CascadePlan>([&] {
             return repo.rescheduleCascade(true, "a 1", none, "preserve_gaps", "2026-03-05", std::nullopt);
         }),
         "POST", "/api/v1/activities/a 1/reschedule-cascade", "",
         R"({"scheduled_date": "2026-03-05", "mode": "preserve_gaps", "dry_run": true})"},
        {"cascade applied", ignoring<CascadePlan>([&] {
             return repo.rescheduleCascade(false, "a1", confirmed, "recompute_workflow", "2026-03-05",
                                           "09:00");
         }),
         "POST", "/api/v1/activities/a1/reschedule-cascade", "",
         R"({"scheduled_date": "2026-03-05", "scheduled_time": "09:00", "mode": "recompute_workflow",
             "dry_run": false, "include_confirmed_ids": ["f1"]})"},
        {"batch", ignoring<void>([&] { return repo.batchReschedule(updates); }), "PATCH",
         "/api/v1/activities/batch/reschedule", "", R"({"updates": [{"id": "a1"}]})"},
        {"travel", ignoring<std::optional<QString>>([&] { return repo.startTravel("a1"); }), "POST",
         "/api/v1/activities/a1/travel", "", ""},
        {"check-in without a position",
         ignoring<ScheduledActivity>([&] { return repo.checkIn("a1", std::nullopt, std::nullopt); }), "POST",
         "/api/v1/activities/a1/check-in", "", "{}"},
        {"check-in with a position",
         ignoring<ScheduledActivity>([&] { return repo.checkIn("a1", 1.5, -2.0); }), "POST",
         "/api/v1/activities/a1/check-in", "", R"({"latitude": 1.5, "longitude": -2.0})"},
        {"pause", ignoring<ScheduledActivity>([&] { return repo.pauseActivity("a1"); }), "POST",
         "/api/v1/activities/a1/pause", "", ""},
        {"resume", ignoring<ScheduledActivity>([&] { return repo.resumeActivity("a1"); }), "POST",
         "/api/v1/activities/a1/resume", "", ""},
        {"check-out keeping the sign-off",
         ignoring<ScheduledActivity>([&] { return repo.checkOut("a1", std::nullopt, std::nullopt, false); }),
         "POST", "/api/v1/activities/a1/check-out", "", "{}"},
        {"check-out skipping the sign-off",
         ignoring<ScheduledActivity>([&] { return repo.checkOut("a1", 3.0, std::nullopt, true); }), "POST",
         "/api/v1/activities/a1/check-out", "", R"({"latitude": 3.0, "skip_sign_off": true})"},
        {"photos",
         ignoring<OrderedTextMap<std::vector<ActivityPhoto>>>([&] { return repo.getActivityPhotos("a1"); }),
         "GET", "/api/v1/activities/a1/photos", "", ""},
        {"delete photo", ignoring<void>([&] { return repo.deleteActivityPhoto("ph/1"); }), "DELETE",
         "/api/v1/activity-photos/ph%2F1", "", ""},
        {"project photos", ignoring<std::vector<ProjectActivityPhotoGroup>>([&] {
             return repo.getProjectActivityPhotos("p1");
         }),
         "GET", "/api/v1/projects/p1/activity-photos", "", ""},
        {"checklist", ignoring<OrderedTextMap<std::vector<ActivityChecklistItem>>>([&] {
             return repo.getActivityChecklist("a1");
         }),
         "GET", "/api/v1/activities/a1/checklist", "", ""},
        {"add checklist item",
         ignoring<ActivityChecklistItem>([&] { return repo.addChecklistItem("a1", "Gate"); }), "POST",
         "/api/v1/activities/a1/checklist/items", "",
         R"({"title": "Gate", "is_required": false, "requires_photo": false, "requires_note": false})"},
        {"toggle without note", ignoring<ActivityChecklistItem>([&] {
             return repo.toggleChecklistItemCompletion("i1", std::nullopt);
         }),
         "POST", "/api/v1/checklist-items/i1/toggle", "", "{}"},
        {"toggle with note",
         ignoring<ActivityChecklistItem>([&] { return repo.toggleChecklistItemCompletion("i1", "done"); }),
         "POST", "/api/v1/checklist-items/i1/toggle", "", R"({"note": "done"})"},
        {"notes", ignoring<std::vector<ActivityInternalNote>>([&] { return repo.listInternalNotes("a1"); }),
         "GET", "/api/v1/activities/a1/internal-notes", "", ""},
        {"delete note", ignoring<void>([&] { return repo.deleteInternalNote("a1", "n1"); }), "DELETE",
         "/api/v1/activities/a1/internal-notes/n1", "", ""},
        {"signature", ignoring<ScheduledActivity>([&] {
             return repo.saveSignature("a1", "Ann", "data:image/png;base64,AA");
         }),
         "POST", "/api/v1/activities/a1/signature", "",
         R"({"signature": "data:image/png;base64,AA", "customer_name": "Ann"})"},
        {"order", ignoring<Order>([&] { return repo.getOrder("o1"); }), "GET", "/api/v1/orders/o1", "", ""},
    };
    expectRequests(f, rows, dataAnswer(kActivity));
}

TEST(CalendarRepositoryTest, MultipartNotesAndPhotos) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::rawJson("{}"); });

    const std::vector<CalendarRepository::Attachment> attachments{{"one", "a.pdf"}, {"two", "b.bin"}};
    (void)taskFailure(repo.createInternalNote("a1", attachments, QString()));
    auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "attachments[]");
    EXPECT_EQ(parts[0].filename, "a.pdf");
    EXPECT_EQ(parts[0].contentType, "application/pdf");
    EXPECT_EQ(parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(parts[1].data, "two");

    (void)taskFailure(repo.updateInternalNote("a1", "n1", std::nullopt));
    EXPECT_EQ(f.backend.lastRequest().method, "POST");
    parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].name, "_method");
    EXPECT_EQ(parts[0].data, "PATCH");

    (void)taskFailure(repo.updateInternalNote("a1", "n1", QString()));
    parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].name, "body");
    EXPECT_EQ(parts[1].data, "");

    (void)taskFailure(repo.uploadActivityPhotoBytes("a1", "jpg", "site.jpg", "before"));
    parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "type");
    EXPECT_EQ(parts[0].data, "before");
    EXPECT_EQ(parts[1].name, "photo");
    EXPECT_EQ(parts[1].contentType, "image/jpeg");
}

TEST(CalendarRepositoryTest, ReadsActivityListsInEveryShape) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    struct Row {
        const char* body;
        qsizetype count;
    };
    const Row rows[] = {
        {R"({"data": [{"id": "a1", "company_id": "c"}, {"id": "a2", "company_id": "c"}]})", 2},
        {R"({"data": {"data": [{"id": "a1", "company_id": "c"}], "current_page": 1}})", 1},
        {R"({"data": {"data": null}})", 0},
        {R"({"data": "text"})", 0},
        {R"({})", 0},
    };
    for (const Row& row : rows) {
        f.backend.on("GET", "/api/v1/activities", Answer::rawJson(row.body));
        const CalendarRepository::ActivityQuery query;
        const auto result = runTask(repo.getActivities(query));
        ASSERT_TRUE(result.value) << row.body << result.failureText();
        EXPECT_EQ(static_cast<qsizetype>(result.value->size()), row.count) << row.body;
    }
}

TEST(CalendarRepositoryTest, ChecklistDropsEmptyPhasesWhilePhotosKeepThem) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    f.backend.on("GET", "/api/v1/activities/a1/checklist",
                 Answer::rawJson(R"({"data": {"items": {"before": [], "during": "x",
                     "after": [{"id": "i1", "activity_id": "a1", "title": "Sweep"}]}}})"));
    const auto checklist = runTask(repo.getActivityChecklist("a1"));
    ASSERT_TRUE(checklist.value) << checklist.failureText();
    ASSERT_EQ(checklist.value->size(), 1u);
    EXPECT_EQ(checklist.value->front().first, "after");
    EXPECT_EQ(checklist.value->front().second.front().title, "Sweep");

    f.backend.on("GET", "/api/v1/activities/a1/photos",
                 Answer::rawJson(R"({"data": {"before": [], "after": "text",
                     "during": [{"id": "p", "activity_id": "a1", "type": "during", "path": "x.jpg"}]}})"));
    const auto photos = runTask(repo.getActivityPhotos("a1"));
    ASSERT_TRUE(photos.value) << photos.failureText();
    ASSERT_EQ(photos.value->size(), 2u);
    EXPECT_EQ(photos.value->entryAt(0).first, "before");
    EXPECT_TRUE(photos.value->entryAt(0).second.empty());
    EXPECT_EQ(photos.value->entryAt(1).first, "during");

    f.backend.on("GET", "/api/v1/activities/a1/internal-notes",
                 Answer::rawJson(R"({"data": {"items": []}})"));
    EXPECT_TRUE(runTask(repo.listInternalNotes("a1")).failedWith<JsonReadError>());
}

TEST(CalendarRepositoryTest, TravelMessageIsOptional) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    for (const char* body : {R"({})", R"({"data": null})", R"({"data": {}})"}) {
        f.backend.on("POST", "/api/v1/activities/a1/travel", Answer::rawJson(body));
        const auto sms = runTask(repo.startTravel("a1"));
        ASSERT_TRUE(sms.value) << body;
        EXPECT_FALSE(sms.value->has_value()) << body;
    }
    f.backend.on("POST", "/api/v1/activities/a1/travel",
                 Answer::rawJson(R"({"data": {"sms": "On my way"}})"));
    EXPECT_EQ(runTask(repo.startTravel("a1")).value->value(), "On my way");
}

TEST(CalendarRepositoryTest, WarnedScheduleIsConfirmedAndResentWithForce) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    f.backend.on("POST", "/api/v1/activities", [](const RecordedRequest& request) {
        if (request.jsonObject().value("force_schedule").toBool())
            return Answer::rawJson(R"({"data": {"id": "a9", "company_id": "c1"}})", 201);
        return Answer::rawJson(R"({"calendar_warning": true, "message": "Conflicts",
            "errors": {"scheduled_date": ["Sunday is closed", "Crew is off"], "assigned_to": ["Ann is busy"]}})",
                               422);
    });
    const Json body = {{"title", "Install"}, {"scheduled_date", "2026-03-08"}};

    const auto first = runTask(repo.createActivity(body));
    ASSERT_TRUE(first.failure);
    const auto warnings = CalendarRepository::calendarWarnings(first.failure);
    ASSERT_TRUE(warnings);
    EXPECT_EQ(*warnings, (QStringList{"Sunday is closed", "Crew is off", "Ann is busy"}));

    const Json confirmedBody = CalendarRepository::withForceSchedule(body);
    const auto forced = runTask(repo.createActivity(confirmedBody));
    ASSERT_TRUE(forced.value) << forced.failureText();
    EXPECT_EQ(forced.value->id, "a9");
    const Json resent = Json::parse(f.backend.lastRequest().body.toStdString());
    EXPECT_EQ(resent,
              Json::parse(R"({"title": "Install", "scheduled_date": "2026-03-08", "force_schedule": true})"));
}

TEST(CalendarRepositoryTest, WarningsComeOnlyFromA422MarkedAsCalendarWarning) {
    ClientFixture f;
    CalendarRepository repo(f.http);
    struct Row {
        int status;
        const char* body;
        std::optional<QStringList> warnings;
    };
    const Row rows[] = {
        {422, R"({"calendar_warning": true, "errors": {}, "message": "Outside hours"})",
         QStringList{"Outside hours"}},
        {422, R"({"calendar_warning": true, "errors": {}, "message": ""})", QStringList{}},
        {422, R"({"calendar_warning": "true", "errors": {"a": ["x"]}})", std::nullopt},
        {422, R"({"errors": {"title": ["Required"]}})", std::nullopt},
        {409, R"({"calendar_warning": true, "errors": {"a": ["x"]}})", std::nullopt},
    };
    for (const Row& row : rows) {
        f.backend.on("POST", "/api/v1/activities", Answer::rawJson(row.body, row.status));
        const Json empty = Json::object();
        const auto result = runTask(repo.createActivity(empty));
        ASSERT_TRUE(result.failure) << row.body;
        EXPECT_EQ(CalendarRepository::calendarWarnings(result.failure), row.warnings) << row.body;
    }
    EXPECT_FALSE(CalendarRepository::calendarWarnings(std::make_exception_ptr(std::runtime_error("x"))));
}

}  // namespace
}  // namespace hm::test

#include <gtest/gtest.h>

#include "core/errors/app_exception.h"
#include "core/network/transport_error.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/closeout_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/drawings_datasource.h"
#include "data/datasources/location_tracking_datasource.h"
#include "data/datasources/meetings_datasource.h"
#include "data/datasources/prequalification_datasource.h"
#include "data/datasources/selections_datasource.h"
#include "data/datasources/subcontracts_datasource.h"
#include "data/datasources/time_clock_report_datasource.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

constexpr const char* kEntry =
    R"({"id": "e1", "company_id": "c", "user_id": "u", "check_in_at": "2026-03-05T08:00:00Z"})";

TEST(TimeEntryDatasourceTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    TimeEntryDatasource clock(f.api);
    TimeEntryDatasource::EntryChanges checkOutOnly;
    checkOutOnly.checkOutAt = DateTime::utc(2026, 3, 5, 17, 0);
    const DateTime in = *DateTime::utc(2026, 3, 5, 8, 0);
    const DateTime out = *DateTime::utc(2026, 3, 5, 16, 30);
    const std::optional<QString> none;
    const std::optional<QString> from = QStringLiteral("2026-03-01");
    const std::vector<CallCase> rows = {
        {"break without notes", ignoring<TimeEntry>([&] { return clock.startBreak(none); }), "POST",
         "/api/v1/time-entries/start-break", "", ""},
        {"break with notes", ignoring<TimeEntry>([&] { return clock.endBreak(QStringLiteral("Lunch")); }),
         "POST", "/api/v1/time-entries/end-break", "", R"({"notes": "Lunch"})"},
        {"unbounded entries",
         ignoring<WholeList<TimeEntry>>([&] { return clock.getTimeEntries(from, none, none); }), "GET",
         "/api/v1/time-entries", "from=2026-03-01&per_page=50&page=1", ""},
        {"summary",
         ignoring<QList<TimeEntrySummaryItem>>([&] { return clock.getSummary("2026-03-01", "2026-03-07"); }),
         "GET", "/api/v1/time-entries/summary", "from=2026-03-01&to=2026-03-07", ""},
        {"review kept as given", ignoring<TimeEntry>([&] {
             return clock.resolveReview("e1", "approve", QStringLiteral("2026-03-05T08:00:00-03:00"), none,
                                        QStringLiteral("ok"), qint64(30));
         }),
         "PATCH", "/api/v1/time-entries/e1/review", "",
         R"({"action": "approve", "review_notes": "ok", "check_in_at": "2026-03-05T08:00:00-03:00",
             "break_minutes": 30})"},
        {"manual entry with numeric user", ignoring<TimeEntry>([&] {
             return clock.createEntry("42", in, out, "", "", std::nullopt, std::nullopt);
         }),
         "POST", "/api/v1/time-entries", "",
         R"({"user_id": 42, "check_in_at": "2026-03-05T08:00:00.000Z", "check_out_at": "2026-03-05T16:30:00.000Z"})"},
        {"manual entry with text user", ignoring<TimeEntry>([&] {
             return clock.createEntry("u-7", in, out, "Forgot", "Site", std::nullopt, std::nullopt);
         }),
         "POST", "/api/v1/time-entries", "",
         R"({"user_id": "u-7", "check_in_at": "2026-03-05T08:00:00.000Z", "check_out_at": "2026-03-05T16:30:00.000Z",
             "notes": "Site", "edit_reason": "Forgot"})"},
        {"correction always names its reason",
         ignoring<TimeEntry>([&] { return clock.updateEntry("e1", checkOutOnly, ""); }), "PATCH",
         "/api/v1/time-entries/e1", "", R"({"check_out_at": "2026-03-05T17:00:00.000Z", "edit_reason": ""})"},
        {"delete without reason", ignoring<void>([&] { return clock.deleteEntry("e1", ""); }), "DELETE",
         "/api/v1/time-entries/e1", "", "{}"},
        {"dismiss", ignoring<void>([&] { return clock.dismissTodayReminder(); }), "POST",
         "/api/v1/time-entries/dismiss-today", "", ""},
    };
    expectRequests(f, rows, QByteArray(R"({"data": )") + kEntry + "}");
}

TEST(TimeEntryDatasourceTest, ClockFormFieldsAndPhoto) {
    ClientFixture f;
    TimeEntryDatasource clock(f.api);
    f.backend.setCatchAll(
        [](const RecordedRequest&) { return Answer::rawJson(QByteArray("{\"entry\": ") + kEntry + "}"); });

    const TimeEntryDatasource::ClockForm quick;
    const auto entry = runTask(clock.checkIn(quick));
    ASSERT_TRUE(entry.value) << entry.failureText();
    EXPECT_EQ(entry.value->id, "e1");
    EXPECT_TRUE(parseMultipart(f.backend.lastRequest()).isEmpty());

    TimeEntryDatasource::ClockForm form;
    form.extra = {{"project_id", "p1"}};
    form.latitude = 12.0;
    form.longitude = -46.5;
    form.reviewReason = QStringLiteral("Forgot");  // no review asked: not sent
    form.photoBytes = QByteArray("bytes");
    form.photoPath = QStringLiteral("/nonexistent/picked.png");
    (void)runTask(clock.checkOut(form));
    auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0].name, "project_id");
    EXPECT_EQ(parts[1].data, "12.0");
    EXPECT_EQ(parts[2].data, "-46.5");
    EXPECT_EQ(parts[3].name, "photo");
    EXPECT_EQ(parts[3].filename, "checkout.jpg");
    EXPECT_EQ(parts[3].data, "bytes");

    form.needsReview = true;
    (void)runTask(clock.checkIn(form));
    parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[3].name, "needs_review");
    EXPECT_EQ(parts[3].data, "1");
    EXPECT_EQ(parts[4].name, "review_reason");
    EXPECT_EQ(parts[5].filename, "checkin.jpg");
}

TEST(TimeEntryDatasourceTest, BoundedPeriodsArePagedUpToTheLimit) {
    struct Row {
        int lastPage;
        int emptyFrom;  // the first page answered empty (0: none)
        int pagesAsked;
        bool capped;
    };
    const Row rows[] = {{3, 0, 3, false}, {40, 0, 20, true}, {5, 2, 2, false}};
    for (const Row& row : rows) {
        ClientFixture f;
        TimeEntryDatasource clock(f.api);
        f.backend.on("GET", "/api/v1/time-entries", [row](const RecordedRequest& request) {
            const int page = request.queryValue("page").toInt();
            const QByteArray items =
                row.emptyFrom && page >= row.emptyFrom ? QByteArray("[]") : QByteArray("[") + kEntry + "]";
            return Answer::rawJson("{\"data\": " + items +
                                   ", \"meta\": {\"last_page\": " + QByteArray::number(row.lastPage) + "}}");
        });
        const std::optional<QString> from = QStringLiteral("2026-03-01");
        const std::optional<QString> to = QStringLiteral("2026-03-31");
        const auto entries = runTask(clock.getTimeEntries(from, to, std::nullopt));
        ASSERT_TRUE(entries.value) << entries.failureText();
        const auto requests = f.backend.requestsTo("GET", "/api/v1/time-entries");
        EXPECT_EQ(requests.size(), row.pagesAsked) << row.lastPage;
        EXPECT_EQ(requests.front().queryValue("per_page"), "200");
        EXPECT_EQ(entries.value->capped, row.capped) << row.lastPage;
    }
}

TEST(TimeEntryDatasourceTest, DeleteFailureStaysTheTransportError) {
    ClientFixture f;
    TimeEntryDatasource clock(f.api);
    f.backend.on("DELETE", "/api/v1/time-entries/e1", Answer::error(403, "No"));
    EXPECT_TRUE(failsWith<TransportError>(clock.deleteEntry("e1", "dup")));
    f.backend.on("POST", "/api/v1/time-entries/dismiss-today", Answer::error(403, "No"));
    EXPECT_TRUE(failsWith<AppException>(clock.dismissTodayReminder()));
    f.backend.on("GET", "/api/v1/time-entries/summary",
                 Answer::rawJson(R"({"summary": [{"user": {"id": 1, "name": "Ann"}, "total_hours": 8}]})"));
    EXPECT_EQ(runTask(clock.getSummary("a", "b")).value->size(), 1);
}

TEST(TimeEntryDatasourceTest, ReviewTimesAlwaysCarryAZone) {
    for (const char* kept : {"2026-03-05T08:00:00Z", "2026-03-05T08:00:00-03:00", "not a time"})
        EXPECT_EQ(answers::withZone(kept), kept);
    const QString bare = QStringLiteral("2026-03-05T08:00:00");
    const QString sent = answers::withZone(bare);
    EXPECT_TRUE(sent.endsWith(u'Z')) << sent.toStdString();
    EXPECT_EQ(DateTime::parseIso8601(sent)->microsecondsSinceEpoch(),
              DateTime::parseIso8601(bare)->microsecondsSinceEpoch());
}

TEST(CrewDataSourcesTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    TimeClockReportDatasource reports(f.api);
    LocationTrackingDataSource locations(f.api);
    MeetingsDataSource meetings(f.api);
    BookingSettingsDataSource booking(f.api);
    TimeClockReportDatasource::Changes off;
    off.isEnabled = false;
    const TimeClockReportDatasource::Changes nothing;
    const QStringList recipients{"a@x.com"};
    const Json settings = {{"is_enabled", true}};
    const std::vector<CallCase> rows = {
        {"new report", ignoring<TimeClockReportConfig>([&] {
             return reports.createConfig("weekly", recipients, "08:00", std::nullopt, std::nullopt);
         }),
         "POST", "/api/v1/time-clock-reports", "",
         R"({"frequency": "weekly", "recipients": ["a@x.com"], "is_enabled": true, "send_at": "08:00"})"},
        {"switch off", ignoring<TimeClockReportConfig>([&] { return reports.updateConfig("r1", off); }),
         "PUT", "/api/v1/time-clock-reports/r1", "", R"({"is_enabled": false})"},
        {"no change", ignoring<TimeClockReportConfig>([&] { return reports.updateConfig("r1", nothing); }),
         "PUT", "/api/v1/time-clock-reports/r1", "", "{}"},
        {"position",
         ignoring<void>([&] { return locations.updateLocation(1.0, 2.0, 5.0, 0.0, std::nullopt); }), "POST",
         "/api/v1/locations/update", "",
         R"({"latitude": 1.0, "longitude": 2.0, "accuracy": 5.0, "speed": 0.0})"},
        {"position heading north",
         ignoring<void>([&] { return locations.updateLocation(1.0, 2.0, 5.0, 0.0, 0.0); }), "POST",
         "/api/v1/locations/update", "",
         R"({"latitude": 1.0, "longitude": 2.0, "accuracy": 5.0, "speed": 0.0, "heading": 0.0})"},
        {"meetings", ignoring<QList<Json>>([&] { return meetings.list("p1"); }), "GET",
         "/api/v1/projects/p1/meetings", "", ""},
        {"minutes pdf", ignoring<QByteArray>([&] { return meetings.pdf("p1", "m1", "es"); }), "GET",
         "/api/v1/projects/p1/meetings/m1/pdf", "lang=es", ""},
        {"item", ignoring<Json>([&] { return meetings.updateItem("p1", "m1", "i1", settings); }), "PATCH",
         "/api/v1/projects/p1/meetings/m1/action-items/i1", "", R"({"is_enabled": true})"},
        {"booking", ignoring<Json>([&] { return booking.update(settings); }), "PUT",
         "/api/v1/settings/booking", "", R"({"is_enabled": true})"},
    };
    expectRequests(f, rows, R"({"data": {"items": []}})");

    f.backend.on("GET", "/api/v1/time-clock-reports", Answer::rawJson(R"({})"));
    EXPECT_TRUE(runTask(reports.getConfigs()).value->isEmpty());
    f.backend.on("GET", "/api/v1/locations/team", Answer::rawJson(R"({"data": [1]})"));
    EXPECT_TRUE(runTask(locations.getTeamLocations()).failure);
    f.backend.on("PUT", "/api/v1/settings/booking", Answer::rawJson(R"({"data": {"is_enabled": false}})"));
    EXPECT_EQ(*runTask(booking.update(settings)).value, Json::parse(R"({"is_enabled": false})"));
}

TEST(JobDocumentsTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    DrawingsDataSource drawings(f.api);
    SpecBookDataSource specs(f.api);
    JobDocumentsDataSource documents(f.api);
    SubcontractsDataSource subcontracts(f.api);
    SelectionsDataSource selections(f.api);
    PrequalificationDataSource prequal(f.api);
    CloseoutDataSource closeouts(f.api);
    const std::optional<QString> none;
    const std::optional<QString> id = QStringLiteral("d1");
    const Json version = {{"version", 3}};
    const Json noBody;
    const std::vector<CallCase> rows = {
        {"sheet", ignoring<Json>([&] { return drawings.sheet("p1", "s1", none); }), "GET",
         "/api/v1/projects/p1/drawings/s1", "", ""},
        {"links", ignoring<QList<Json>>([&] { return drawings.links("p1", "r1"); }), "GET",
         "/api/v1/projects/p1/drawings/links", "type=rfi&id=r1", ""},
        {"skip", ignoring<Json>([&] { return specs.skip("p1", "b1", "l1"); }), "POST",
         "/api/v1/projects/p1/spec-books/b1/lines/l1/skip", "", ""},
        {"confirm", ignoring<Json>([&] { return specs.confirm("p1", "b1", "l1", "tok"); }), "POST",
         "/api/v1/projects/p1/spec-books/b1/lines/l1/confirm", "", R"({"client_token": "tok"})"},
        {"first page", ignoring<Json>([&] { return documents.list("p1", "rfis"); }), "GET",
         "/api/v1/projects/p1/rfis", "page=1", ""},
        {"new rfi", ignoring<Json>([&] { return documents.save("p1", "rfis", none, version); }), "POST",
         "/api/v1/projects/p1/rfis", "", R"({"version": 3})"},
        {"changed submittal", ignoring<Json>([&] { return documents.save("p1", "submittals", id, version); }),
         "PATCH", "/api/v1/projects/p1/submittals/d1", "", R"({"version": 3})"},
        {"waiver", ignoring<Json>([&] { return subcontracts.action("p1", "s1", "bills/b7/waiver", noBody); }),
         "POST", "/api/v1/projects/p1/subcontracts/s1/bills/b7/waiver", "", "{}"},
        {"new subcontract", ignoring<Json>([&] { return subcontracts.save("p1", none, version); }), "POST",
         "/api/v1/projects/p1/subcontracts", "", R"({"version": 3})"},
        {"send selection", ignoring<Json>([&] { return selections.send("p1", "x1"); }), "POST",
         "/api/v1/projects/p1/selections/x1/send", "", ""},
        {"threshold cleared", ignoring<Json>([&] { return prequal.saveSettings(std::nullopt); }), "PUT",
         "/api/v1/prequalification/settings", "", R"({"block_above": null})"},
        {"closeout without dates",
         ignoring<Json>([&] { return closeouts.create("p1", "tok", "", "pt", ""); }), "POST",
         "/api/v1/projects/p1/closeouts", "",
         R"({"client_token": "tok", "share_with_client": false, "lang": "pt"})"},
    };
    expectRequests(f, rows, R"({"data": {"items": []}})");

    for (const char* body : {R"({"data": {"items": []}})", R"({"data": null})"}) {
        f.backend.on("GET", "/api/v1/projects/p1/closeouts", Answer::rawJson(body));
        EXPECT_TRUE(runTask(closeouts.list("p1")).value->isEmpty()) << body;
    }
    f.backend.on("GET", "/api/v1/projects/p1/subcontracts", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(subcontracts.list("p1")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/projects/p1/closeouts/c1/download", Answer::empty(200));
    EXPECT_TRUE(runTask(closeouts.download("p1", "c1")).value->isEmpty());

    const QList<QPair<QString, QString>> fields{{"name", "Oak"}};
    const std::optional<QByteArray> photo = QByteArray("img");
    (void)runTask(selections.addOption("p1", "x1", fields, photo, std::nullopt));
    const auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].filename, "option.jpg");
}

}  // namespace
}  // namespace hm::test

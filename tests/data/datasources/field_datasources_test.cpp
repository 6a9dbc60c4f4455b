#include <gtest/gtest.h>

#include "data/datasources/daily_log_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/forms_datasource.h"
#include "data/datasources/punch_datasource.h"
#include "data/datasources/safety_datasource.h"
#include "data/datasources/tm_tickets_datasource.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

TEST(DailyLogDataSourceTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    DailyLogDataSource logs(f.api);
    FieldRecordsDataSource records(f.api);
    const Json changes = {{"safety", "Hard hats"}, {"notes", "Rain at 3"}};
    const Json body = {{"version", 4}};
    const std::optional<QString> noId;
    const std::optional<QString> id = QStringLiteral("o1");
    const std::vector<CallCase> rows = {
        {"show", ignoring<DailyLogDay>([&] { return logs.show("p1", "2026-03-05"); }), "GET",
         "/api/v1/projects/p1/daily-logs/2026-03-05", "", ""},
        {"save", ignoring<DailyLogDay>([&] { return logs.save("p1", "2026-03-05", changes); }), "PUT",
         "/api/v1/projects/p1/daily-logs/2026-03-05", "", R"({"safety": "Hard hats", "notes": "Rain at 3"})"},
        {"sign", ignoring<DailyLogDay>([&] { return logs.sign("p1", "2026-03-05"); }), "POST",
         "/api/v1/projects/p1/daily-logs/2026-03-05/sign", "", ""},
        {"dictate", ignoring<DailyLogDay>([&] { return logs.dictate("p1", "2026-03-05", "Poured slab"); }),
         "POST", "/api/v1/projects/p1/daily-logs/2026-03-05/dictation", "", R"({"text": "Poured slab"})"},
        {"copy", ignoring<DailyLogDay>([&] { return logs.copyPrevious("p1", "2026-03-05"); }), "POST",
         "/api/v1/projects/p1/daily-logs/2026-03-05/copy-previous", "", ""},
        {"translation",
         ignoring<std::map<QString, QString>>([&] { return logs.translation("p1", "2026-03-05", "pt"); }),
         "GET", "/api/v1/projects/p1/daily-logs/2026-03-05/translation", "lang=pt", ""},
        {"pdf", ignoring<QByteArray>([&] { return logs.pdf("p1", "2026-03-05", "es"); }), "GET",
         "/api/v1/projects/p1/daily-logs/2026-03-05/pdf", "lang=es", ""},
        {"today", ignoring<QList<Json>>([&] { return logs.today(); }), "GET", "/api/v1/daily-logs/today", "",
         ""},
        {"commit", ignoring<Json>([&] { return logs.commit(body); }), "POST", "/api/v1/capture/commit", "",
         R"({"version": 4})"},
        {"records page", ignoring<Json>([&] { return records.list("p1", "permits", 2); }), "GET",
         "/api/v1/projects/p1/permits", "page=2", ""},
        {"new record", ignoring<Json>([&] { return records.save("p1", "observations", noId, body); }), "POST",
         "/api/v1/projects/p1/observations", "", R"({"version": 4})"},
        {"changed record", ignoring<Json>([&] { return records.save("p1", "observations", id, body); }),
         "PATCH", "/api/v1/projects/p1/observations/o1", "", R"({"version": 4})"},
        {"options", ignoring<Json>([&] { return records.options("p1"); }), "GET",
         "/api/v1/projects/p1/field-records/options", "", ""},
        {"send", ignoring<Json>([&] { return records.send("p1", "t1", body); }), "POST",
         "/api/v1/projects/p1/transmittals/t1/send", "", R"({"version": 4})"},
    };
    expectRequests(f, rows, R"({"data": {"jobs": [], "fields": {}}})");
}

TEST(DailyLogDataSourceTest, CaptureFormAndDayReading) {
    ClientFixture f;
    DailyLogDataSource logs(f.api);
    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::rawJson(R"({"data": {}})"); });
    const std::optional<QByteArray> photo = QByteArray("jpeg");
    ASSERT_TRUE(
        runTask(logs.classify(photo, std::nullopt, QStringLiteral("p1"), QStringLiteral("Broken tile")))
            .value);
    auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].name, "text");
    EXPECT_EQ(parts[1].name, "project_id");
    EXPECT_EQ(parts[2].filename, "photo.jpg");
    EXPECT_EQ(parts[2].contentType, "image/jpeg");
    ASSERT_TRUE(runTask(logs.classify(std::nullopt, std::nullopt, std::nullopt, std::nullopt)).value);
    EXPECT_TRUE(parseMultipart(f.backend.lastRequest()).isEmpty());

    const DailyLogDay empty(Json::parse(R"({"status": "signed"})"));
    EXPECT_TRUE(empty.isSigned());
    EXPECT_FALSE(empty.text("notes"));
    EXPECT_TRUE(empty.list("work").isEmpty());
    EXPECT_TRUE(empty.photos().isEmpty());
    EXPECT_FALSE(empty.signedAt());
    EXPECT_FALSE(empty.signedBy());
    const DailyLogDay day(Json::parse(R"({"log": {"signed_at": "not a date", "signer": {"name": "Lee"},
        "work": [{"area": "A"}], "transcript": 5}})"));
    EXPECT_FALSE(day.signedAt());
    EXPECT_EQ(day.signedBy(), "Lee");
    EXPECT_EQ(day.list("work").size(), 1);
    EXPECT_THROW(day.transcript(), JsonReadError);

    f.backend.on("POST", "/api/v1/projects/p1/daily-logs/d/client-summary",
                 Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(logs.clientSummary("p1", "d")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/projects/p1/daily-logs/d/pdf", Answer::empty(200));
    EXPECT_TRUE(runTask(logs.pdf("p1", "d", "en")).value->isEmpty());
}

TEST(PunchDataSourceTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    PunchDataSource punch(f.api);
    PunchDraft bare;
    bare.description = QStringLiteral("Scratch on door");
    PunchDraft full = bare;
    full.trade = QStringLiteral("Paint");
    full.dueDate = QDate(2026, 3, 9);
    full.clientVisible = true;
    full.photoUrl = QStringLiteral("https://x/p.jpg");
    const std::optional<QString> note = QStringLiteral("Touched up");
    const std::vector<CallCase> rows = {
        {"list", ignoring<QList<PunchItem>>([&] { return punch.list("p1"); }), "GET",
         "/api/v1/projects/p1/punch-items", "", ""},
        {"create drops nulls", ignoring<void>([&] { return punch.create("p1", bare, true); }), "POST",
         "/api/v1/projects/p1/punch-items", "", R"({"description": "Scratch on door"})"},
        {"create first form", ignoring<void>([&] { return punch.create("p1", full, false); }), "POST",
         "/api/v1/projects/p1/punch-items", "",
         R"({"description": "Scratch on door", "photo_url": "https://x/p.jpg"})"},
        {"edit keeps nulls", ignoring<void>([&] { return punch.edit("p1", "i1", bare); }), "PUT",
         "/api/v1/projects/p1/punch-items/i1", "",
         R"({"description": "Scratch on door", "location": null, "trade": null, "supplier_id": null, "due_date": null})"},
        {"edit full", ignoring<void>([&] { return punch.edit("p1", "i1", full); }), "PUT",
         "/api/v1/projects/p1/punch-items/i1", "",
         R"({"description": "Scratch on door", "location": null, "photo_url": "https://x/p.jpg", "trade": "Paint",
             "supplier_id": null, "due_date": "2026-03-09", "client_visible": true})"},
        {"close bare", ignoring<void>([&] { return punch.close("p1", "i1", std::nullopt, std::nullopt); }),
         "PUT", "/api/v1/projects/p1/punch-items/i1", "", R"({"status": "done"})"},
        {"close with note", ignoring<void>([&] { return punch.close("p1", "i1", note, std::nullopt); }),
         "PUT", "/api/v1/projects/p1/punch-items/i1", "", R"({"status": "done", "fix_note": "Touched up"})"},
        {"verify", ignoring<void>([&] { return punch.verify("p1", "i1"); }), "PUT",
         "/api/v1/projects/p1/punch-items/i1", "", R"({"status": "verified"})"},
        {"remove", ignoring<void>([&] { return punch.remove("p1", "i1"); }), "DELETE",
         "/api/v1/projects/p1/punch-items/i1", "", ""},
        {"pdf", ignoring<QByteArray>([&] { return punch.pdf("p1", "pt"); }), "GET",
         "/api/v1/projects/p1/punch-items/pdf", "lang=pt", ""},
        {"sub link", ignoring<QString>([&] { return punch.subLink("p1", "s1"); }), "POST",
         "/api/v1/projects/p1/punch-links", "", R"({"supplier_id": "s1"})"},
    };
    expectRequests(f, rows, R"({"data": {"items": [], "url": "https://fix"}})");
}

TEST(PunchItemTest, ReadsDefaultsAndOverdueByLocalDay) {
    const auto item = [](const char* json) { return PunchItem::fromJson(Json::parse(json)); };
    const auto bare = item(R"({"id": "i1"})");
    EXPECT_TRUE(bare.isOpen());
    EXPECT_EQ(bare.description, "");
    EXPECT_FALSE(item(R"({"id": "i1", "due_date": ""})").dueDate);
    EXPECT_FALSE(item(R"({"id": "i1", "due_date": "soon"})").dueDate);
    EXPECT_EQ(item(R"({"id": "i", "fixed_by_name": "Ann", "fixer": {"name": "Bo"}})").fixedByName, "Ann");
    EXPECT_EQ(item(R"({"id": "i", "fixer": {"name": "Bo"}})").fixedByName, "Bo");
    EXPECT_THROW(item(R"({"id": 3})"), JsonReadError);

    const DateTime now = *DateTime::local(2026, 3, 10, 15, 0);
    EXPECT_TRUE(item(R"({"id": "i", "due_date": "2026-03-09"})").isOverdue(now));
    EXPECT_FALSE(item(R"({"id": "i", "due_date": "2026-03-10"})").isOverdue(now));
    EXPECT_FALSE(item(R"({"id": "i", "status": "done", "due_date": "2026-03-01"})").isOverdue(now));
}

TEST(SafetyDataSourceTest, SendsEachOperationAsTheBackendExpects) {
    ClientFixture f;
    SafetyDataSource safety(f.api);
    const std::optional<QString> project = QStringLiteral("p1");
    const std::optional<QString> user = QStringLiteral("u7");
    const std::optional<QString> noText;
    const Json cert = {{"name", "OSHA 10"}};
    const std::vector<CallCase> rows = {
        {"context without project", ignoring<TalkContext>([&] { return safety.talkContext("es"); }), "GET",
         "/api/v1/safety/toolbox-talks/context", "lang=es", ""},
        {"context with project", ignoring<TalkContext>([&] { return safety.talkContext("es", project); }),
         "GET", "/api/v1/safety/toolbox-talks/context", "project_id=p1&lang=es", ""},
        {"from library",
         ignoring<ToolboxTalk>([&] { return safety.talkFromLibrary("ladders", "en", noText); }), "POST",
         "/api/v1/safety/toolbox-talks", "", R"({"language": "en", "library_key": "ladders"})"},
        {"generate",
         ignoring<ToolboxTalk>([&] { return safety.generateTalk("Roofing", "pt", project, noText); }), "POST",
         "/api/v1/safety/toolbox-talks/generate", "",
         R"({"language": "pt", "activity": "Roofing", "project_id": "p1"})"},
        {"sign as member",
         ignoring<ToolboxTalk>([&] { return safety.signTalk("t1", noText, "data:x", user); }), "POST",
         "/api/v1/safety/toolbox-talks/t1/attendees", "", R"({"user_id": "u7", "signature": "data:x"})"},
        {"unsign", ignoring<ToolboxTalk>([&] { return safety.unsignTalk("t1", "a1"); }), "DELETE",
         "/api/v1/safety/toolbox-talks/t1/attendees/a1", "", ""},
        {"new incident", ignoring<SafetyIncident>([&] { return safety.createIncident("near_miss"); }), "POST",
         "/api/v1/safety/incidents", "", R"({"kind": "near_miss"})"},
        {"form 301", ignoring<QByteArray>([&] { return safety.form301("i1"); }), "GET",
         "/api/v1/safety/incidents/i1/osha-301", "", ""},
        {"new certification", ignoring<void>([&] { return safety.saveCertification(cert, noText); }), "POST",
         "/api/v1/safety/certifications", "", R"({"name": "OSHA 10"})"},
        {"changed certification", ignoring<void>([&] { return safety.saveCertification(cert, user); }), "PUT",
         "/api/v1/safety/certifications/u7", "", R"({"name": "OSHA 10"})"},
        {"osha year", ignoring<Json>([&] { return safety.osha(2025); }), "GET", "/api/v1/safety/osha/2025",
         "", ""},
        {"form 300", ignoring<QByteArray>([&] { return safety.form300(2025); }), "GET",
         "/api/v1/safety/osha/2025/300", "", ""},
        {"form 300A", ignoring<QByteArray>([&] { return safety.form300A(2025); }), "GET",
         "/api/v1/safety/osha/2025/300a", "", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "t1", "date": "2026-03-05"}})");
}

TEST(SafetyDataSourceTest, RecordsReadTheirDefaultsWhenAsked) {
    const ToolboxTalk talk(Json::parse(R"({"id": "t1", "key_points": [1, "Tie off"]})"));
    EXPECT_EQ(talk.language(), "en");
    EXPECT_EQ(talk.title(), "");
    EXPECT_EQ(talk.keyPoints(), (QStringList{"1", "Tie off"}));
    EXPECT_THROW(talk.date(), JsonReadError);

    const SafetyIncident incident(Json::parse(R"({"id": "i1", "case_number": 3.0})"));
    EXPECT_EQ(incident.kind(), "injury");
    EXPECT_EQ(incident.status(), "open");
    EXPECT_EQ(incident.caseNumber(), 3);
    EXPECT_THROW(incident.occurredAt(), JsonReadError);
    EXPECT_FALSE(SafetyIncident(Json::parse(R"({"id": "i"})")).caseNumber());

    ClientFixture f;
    SafetyDataSource safety(f.api);
    f.backend.on("GET", "/api/v1/safety/toolbox-talks", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(safety.talks()).value->empty());
    f.backend.on("GET", "/api/v1/safety/incidents", Answer::rawJson(R"({"data": {"incidents": [1]}})"));
    EXPECT_TRUE(runTask(safety.incidents()).failedWith<JsonReadError>());
}

TEST(TicketsAndFormsTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    TmTicketsDataSource tickets(f.api);
    FormsDataSource forms(f.api);
    FormsDataSource::NewForm fromTemplate;
    fromTemplate.templateId = QStringLiteral("tp1");
    fromTemplate.lang = QStringLiteral("pt");
    const std::optional<QString> date = QStringLiteral("2026-03-09");
    const Json answers = {{"q1", "yes"}};
    const Json line = {{"kind", "labor"}};
    const std::vector<CallCase> rows = {
        {"tickets", ignoring<QList<Json>>([&] { return tickets.list("p1"); }), "GET",
         "/api/v1/projects/p1/tm-tickets", "", ""},
        {"open", ignoring<Json>([&] { return tickets.open("p1", "tok"); }), "POST",
         "/api/v1/projects/p1/tm-tickets", "", R"({"client_token": "tok"})"},
        {"options", ignoring<Json>([&] { return tickets.options("p1"); }), "GET",
         "/api/v1/projects/p1/tm-ticket-options", "", ""},
        {"line", ignoring<Json>([&] { return tickets.addLine("p1", "k1", line); }), "POST",
         "/api/v1/projects/p1/tm-tickets/k1/lines", "", R"({"kind": "labor"})"},
        {"convert confirmed", ignoring<Json>([&] { return tickets.convert("p1", "k1", "invoice", true); }),
         "POST", "/api/v1/projects/p1/tm-tickets/k1/convert", "",
         R"({"destination": "invoice", "confirmed": true})"},
        {"convert unconfirmed", ignoring<Json>([&] { return tickets.convert("p1", "k1", "invoice", false); }),
         "POST", "/api/v1/projects/p1/tm-tickets/k1/convert", "",
         R"({"destination": "invoice", "confirmed": false})"},
        {"form from template", ignoring<JobForm>([&] { return forms.create("p1", date, fromTemplate); }),
         "POST", "/api/v1/projects/p1/forms", "",
         R"({"template_id": "tp1", "scheduled_for": "2026-03-09", "lang": "pt"})"},
        {"save answers", ignoring<void>([&] { return forms.save("p1", "f1", answers); }), "PUT",
         "/api/v1/projects/p1/forms/f1", "", R"({"answers": {"q1": "yes"}})"},
        {"submit without result",
         ignoring<JobForm>([&] { return forms.submit("p1", "f1", answers, std::nullopt); }), "POST",
         "/api/v1/projects/p1/forms/f1/submit", "", R"({"answers": {"q1": "yes"}})"},
        {"templates", ignoring<QList<Json>>([&] { return forms.templates(); }), "GET",
         "/api/v1/form-templates", "", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "f1", "items": [], "templates": []}})");

    f.backend.clearRequests();
    (void)runTask(tickets.sign("p1", "k1", "Ann Lee", "png", "client"));
    const auto parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[2].name, "signature");
    EXPECT_EQ(parts[2].filename, "signature.png");
    EXPECT_EQ(parts[2].contentType, "image/png");
}

TEST(TicketsAndFormsTest, FormsReadNextAndLabels) {
    const JobForm failed(Json::parse(R"({"id": "f1", "kind": "inspection", "next": {"id": "f2"}})"));
    EXPECT_TRUE(failed.isInspection());
    ASSERT_TRUE(failed.next());
    EXPECT_EQ(failed.next()->id(), "f2");
    EXPECT_FALSE(JobForm(Json::parse(R"({"id": "f1", "next": "f2"})")).next());
    EXPECT_THROW(JobForm(Json::parse(R"({"fields": "x"})")).fields(), JsonReadError);

    EXPECT_EQ(formLabel(Json::parse(R"({"en": "Width", "pt": "Largura"})"), "es"), "Width");
    EXPECT_EQ(formLabel(Json::parse(R"({"pt": "Largura"})"), "es"), "");
    EXPECT_EQ(formLabel(Json(12), "en"), "12");
    EXPECT_EQ(formLabel(Json(), "en"), "");
}

}  // namespace
}  // namespace hm::test

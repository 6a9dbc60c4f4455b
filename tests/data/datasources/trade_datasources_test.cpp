#include <gtest/gtest.h>

#include "core/errors/app_exception_kinds.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/facility_datasource.h"
#include "data/datasources/landscape_datasource.h"
#include "data/datasources/pool_datasource.h"
#include "data/datasources/service_datasource.h"
#include "data/json/json_read_error.h"

namespace hm::test {
namespace {

TEST(RouteTradesTest, SendEachOperationAsTheBackendExpects) {
    ClientFixture f;
    LandscapeDataSource landscape(f.api);
    PoolDataSource pools(f.api);
    ServiceDataSource service(f.api);
    ServicePlansDataSource plans(f.api);
    const std::optional<QString> noCrew;
    const std::optional<QString> crew = QStringLiteral("c1");
    const std::optional<qint64> noTech;
    const QStringList order{"a", "b"};
    const Json body = {{"x", 1}};
    const std::optional<QString> noId;
    const std::optional<QString> planId = QStringLiteral("pl1");
    const std::vector<CallCase> rows = {
        {"route without crew",
         ignoring<std::vector<LsProperty>>([&] { return landscape.route("2026-03-05", noCrew); }), "GET",
         "/api/v1/landscape/route", "date=2026-03-05", ""},
        {"route with crew",
         ignoring<std::vector<LsProperty>>([&] { return landscape.route("2026-03-05", crew); }), "GET",
         "/api/v1/landscape/route", "date=2026-03-05&crew_id=c1", ""},
        {"reorder without crew", ignoring<void>([&] { return landscape.reorder(2, noCrew, order); }), "PUT",
         "/api/v1/landscape/route", "", R"({"weekday": 2, "crew_id": null, "property_ids": ["a", "b"]})"},
        {"rain day", ignoring<Json>([&] { return landscape.rainDay("2026-03-05", crew); }), "POST",
         "/api/v1/landscape/rain-day", "", R"({"date": "2026-03-05", "crew_id": "c1"})"},
        {"open snow without name",
         ignoring<Json>([&] { return landscape.openSnow("2026-01-05", 4.5, noCrew); }), "POST",
         "/api/v1/landscape/snow-events", "", R"({"date": "2026-01-05", "inches": 4.5})"},
        {"close snow", ignoring<QList<Json>>([&] { return landscape.closeSnow("s1"); }), "POST",
         "/api/v1/landscape/snow-events/s1/close", "", ""},
        {"weather",
         ignoring<std::optional<Json>>([&] { return landscape.weather("v1", "2026-03-05T10:00:00Z"); }),
         "GET", "/api/v1/landscape/visits/v1/weather", "at=2026-03-05T10:00:00Z", ""},
        {"pool route", ignoring<std::vector<Pool>>([&] { return pools.route("2026-03-05", noTech); }), "GET",
         "/api/v1/pools/route", "date=2026-03-05", ""},
        {"pool reorder", ignoring<void>([&] { return pools.reorder(3, noTech, order); }), "PUT",
         "/api/v1/pools-route", "", R"({"weekday": 3, "tech_id": null, "pool_ids": ["a", "b"]})"},
        {"pool visit save", ignoring<PoolVisit>([&] { return pools.save("v1", body); }), "PUT",
         "/api/v1/pool-visits/v1", "", R"({"x": 1})"},
        {"pool template", ignoring<Json>([&] { return pools.buildTemplate(); }), "POST",
         "/api/v1/pools-build-template", "", ""},
        {"pool billing", ignoring<QList<Json>>([&] { return pools.billMonth("2026-03"); }), "POST",
         "/api/v1/pools-billing", "", R"({"month": "2026-03"})"},
        {"my calls",
         ignoring<std::vector<ServiceCall>>([&] { return service.list("scheduled,en_route", true); }), "GET",
         "/api/v1/service-calls", "status=scheduled,en_route&mine=1", ""},
        {"all calls", ignoring<std::vector<ServiceCall>>([&] { return service.list("completed"); }), "GET",
         "/api/v1/service-calls", "status=completed", ""},
        {"sign", ignoring<void>([&] { return service.sign("act1", "data:x", "Ann"); }), "POST",
         "/api/v1/activities/act1/signature", "", R"({"signature": "data:x", "customer_name": "Ann"})"},
        {"new plan", ignoring<Json>([&] { return plans.savePlan(noId, body); }), "POST",
         "/api/v1/service-plans", "", R"({"x": 1})"},
        {"changed plan", ignoring<Json>([&] { return plans.savePlan(planId, body); }), "PUT",
         "/api/v1/service-plans/pl1", "", R"({"x": 1})"},
        {"unit off the call", ignoring<void>([&] { return plans.setCallEquipment("sc1", noId); }), "PUT",
         "/api/v1/service-calls/sc1/equipment", "", R"({"equipment_id": null})"},
        {"equipment", ignoring<QList<Json>>([&] { return plans.equipment(noId, "cl1"); }), "GET",
         "/api/v1/service/equipment", "client_id=cl1", ""},
    };
    expectRequests(f, rows, R"({"data": {"id": "x1", "url": "u", "plans": 2}})");
}

TEST(RouteTradesTest, InvoiceLinesCarryQuantityOne) {
    ClientFixture f;
    ServiceDataSource service(f.api);
    f.backend.setCatchAll(
        [](const RecordedRequest&) { return Answer::rawJson(R"({"data": {"id": "sc1"}})"); });
    const ServiceCall call(Json::parse(R"({"id": "sc1"})"));
    const QList<QPair<QString, double>> lines{{"Diagnosis", 89.0}, {"Capacitor", 45.5}};
    ASSERT_TRUE(runTask(service.invoice(call, lines)).value);
    EXPECT_EQ(Json::parse(f.backend.lastRequest().body.toStdString()),
              Json::parse(R"({"line_items": [{"description": "Diagnosis", "quantity": 1, "unit_price": 89.0},
                                             {"description": "Capacitor", "quantity": 1, "unit_price": 45.5}]})"));
}

TEST(RouteTradesTest, ServiceAnswersCarryTheirExtras) {
    ClientFixture f;
    ServiceDataSource service(f.api);
    f.backend.on("POST", "/api/v1/service-calls/sc1/complete",
                 Answer::rawJson(R"({"data": {"id": "sc1", "status": "completed", "next_call": null}})"));
    const Json empty = Json::object();
    const auto done = runTask(service.complete("sc1", empty));
    ASSERT_TRUE(done.value) << done.failureText();
    EXPECT_TRUE(done.value->call.isClosed());
    EXPECT_FALSE(done.value->nextCall);

    f.backend.on("POST", "/api/v1/service-calls/sc1/on-the-way",
                 Answer::rawJson(R"({"data": {"id": "sc1"}})"));
    EXPECT_EQ(runTask(service.onTheWay("sc1")).value->sms, "");
    f.backend.on("POST", "/api/v1/service-calls/sc1/dispatch",
                 Answer::rawJson(R"({"data": {"id": "sc1", "conflicts": ["Ann: 9-11\nsecond line", 4]}})"));
    EXPECT_EQ(runTask(service.dispatch("sc1", empty)).value->conflicts,
              (QStringList{"Ann: 9-11\nsecond line", "4"}));
    f.backend.on("POST", "/api/v1/service-calls/sc1/job", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(service.toJob("sc1")).failedWith<JsonReadError>());
}

TEST(RouteTradesTest, MapRecordsReadDefaultsWhenAsked) {
    const LsProperty property(Json::parse(R"({"id": "p1", "address": "12 Elm St", "city": "", "state": "TX",
        "route_weekday": 3.0, "crew": null, "visit": null})"));
    EXPECT_EQ(property.frequency(), "weekly");
    EXPECT_EQ(property.weekday(), 3);
    EXPECT_EQ(property.title(), "12 Elm St");
    EXPECT_EQ(property.fullAddress(), "12 Elm St, TX");
    EXPECT_FALSE(property.crew());
    EXPECT_FALSE(property.crewId());
    EXPECT_FALSE(property.visit());
    EXPECT_EQ(LsProperty(Json::parse(R"({"id": "p"})")).title(), "");

    const LsVisit visit(Json::parse(R"({"id": "v1", "services": {"mow": true, "edge": "true"}})"));
    EXPECT_EQ(visit.kind(), "maintenance");
    EXPECT_EQ(visit.services(), (OrderedTextMap<bool>{{"mow", true}, {"edge", false}}));
    EXPECT_THROW(LsVisit(Json::object()).id(), JsonReadError);

    const Pool pool(Json::parse(R"({"id": "p1", "volume_gallons": 15000.7})"));
    EXPECT_EQ(pool.surface(), "plaster");
    EXPECT_EQ(pool.sanitizer(), "chlorine");
    EXPECT_EQ(pool.gallons(), 15000);
    const PoolVisit poolVisit(Json::parse(R"({"id": "v", "plan": {"alerts": ["fc_low", 7]}})"));
    EXPECT_EQ(poolVisit.status(), "in_progress");
    EXPECT_FALSE(poolVisit.done());
    EXPECT_EQ(poolVisit.alerts(), (QStringList{"fc_low", "7"}));
    EXPECT_FALSE(poolVisit.drainPercent());
    EXPECT_TRUE(PoolVisit(Json::parse(R"({"id": "v"})")).doses().isEmpty());

    const auto window = [](const char* visitJson) {
        return ServiceCall(Json::parse(std::string(R"({"id": "c", "visit": )") + visitJson + "}")).window();
    };
    EXPECT_EQ(window(R"({"window_start": "09:00", "window_end": "11:00"})"),
              QStringLiteral("09:00\u201311:00"));
    EXPECT_EQ(window(R"({"window_start": "09:00"})"), "09:00");
    EXPECT_EQ(window("null"), "");
    const ServiceCall bare(Json::parse(R"({"id": "c", "client": null})"));
    EXPECT_EQ(bare.status(), "open");
    EXPECT_EQ(bare.priority(), "normal");
    EXPECT_FALSE(bare.isClosed());
    EXPECT_EQ(bare.clientName(), "");
    EXPECT_FALSE(bare.clientPhone());
}

TEST(FacilityDataSourceTest, SendsRequestsAndUnwrapsData) {
    ClientFixture f;
    FacilityDataSource facilities(f.api);
    const Json area = {{"type", "circle"}};
    const std::vector<CallCase> rows = {
        {"all", ignoring<QList<Facility>>([&] { return facilities.getFacilities(); }), "GET",
         "/api/v1/facilities", "", ""},
        {"inactive", ignoring<QList<Facility>>([&] { return facilities.getFacilities(false); }), "GET",
         "/api/v1/facilities", "active=false", ""},
        {"toggle", ignoring<Facility>([&] { return facilities.toggleActiveFacility("f1"); }), "POST",
         "/api/v1/facilities/f1/toggle-active", "", ""},
        {"area", ignoring<ServiceArea>([&] { return facilities.updateServiceArea("f1", "a1", area); }), "PUT",
         "/api/v1/facilities/f1/service-areas/a1", "", R"({"type": "circle"})"},
        {"delete area", ignoring<void>([&] { return facilities.deleteServiceArea("f1", "a1"); }), "DELETE",
         "/api/v1/facilities/f1/service-areas/a1", "", ""},
    };
    expectRequests(f, rows, R"({"data": []})");

    f.backend.on(
        "GET", "/api/v1/facilities",
        Answer::rawJson(R"({"data": {"items": [{"id": "f1", "company_id": "c", "name": "North"}]}})"));
    const auto listed = runTask(facilities.getFacilities());
    ASSERT_TRUE(listed.value) << listed.failureText();
    ASSERT_EQ(listed.value->size(), 1);
    EXPECT_EQ(listed.value->front().name, "North");
    f.backend.on("POST", "/api/v1/facilities/f1/toggle-active", Answer::rawJson(R"({"message": "ok"})"));
    EXPECT_TRUE(runTask(facilities.toggleActiveFacility("f1")).failedWith<NotFoundException>());
}

}  // namespace
}  // namespace hm::test

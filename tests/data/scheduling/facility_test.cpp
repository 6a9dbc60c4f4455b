#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/scheduling/facility.h"
#include "data/models/scheduling/service_area.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(Facility, ReadingAndUpdateBodies) {
    const auto bare = Facility::fromJson(parse(R"({"id": "f1", "company_id": "c1", "name": "Main"})"));
    EXPECT_FALSE(bare.isMain);
    EXPECT_TRUE(bare.isActive);
    EXPECT_FALSE(bare.latitude || bare.settings || bare.stats);
    EXPECT_EQ(Facility::fromJson(parse(R"({"id": "f", "company_id": "c", "name": "n", "latitude": "40.7"})"))
                  .latitude,
              40.7);
    EXPECT_FALSE(
        Facility::fromJson(parse(R"({"id": "f", "company_id": "c", "name": "n", "latitude": "north"})"))
            .latitude);
    EXPECT_EQ(readError<Facility>(R"({"id": 5, "company_id": "c", "name": "n"})"),
              "id: expected text, found an integer");
    EXPECT_EQ(readError<Facility>(R"({"id": "f", "company_id": "c", "name": "n", "settings": []})"),
              "settings: expected an object, found an array");

    UpdateFacilityRequest update;
    update.name = QStringLiteral("Main");
    const Json body = update.toJson();
    EXPECT_TRUE(body["code"].is_null());
    EXPECT_FALSE(body.contains("settings") || body.contains("operating_hours"));
    update.settings = JsonValue(parse(R"({"dock": 2})"));
    EXPECT_EQ(update.toJson()["settings"], parse(R"({"dock": 2})"));
    CreateFacilityRequest create;
    create.name = QStringLiteral("Main");
    EXPECT_EQ(create.toJson().size(), 14u);
    EXPECT_TRUE(create.toJson()["operating_hours"].is_null());
}

TEST(FacilityStats, CountsFromNumbersOrText) {
    struct Case {
        const char* pieces;
        qint64 read;
    };
    for (const Case& c :
         {Case{R"("12")", 12}, Case{"7.9", 7}, Case{R"("7.9")", 7}, Case{R"("many")", 0}, Case{"null", 0}}) {
        Json j = Json::object();
        j["pieces_count"] = parse(c.pieces);
        const auto stats = FacilityStats::fromJson(j);
        EXPECT_EQ(stats.piecesCount, c.read) << c.pieces;
        EXPECT_EQ(stats.projectsCount, 0);
    }
    EXPECT_EQ(readError<FacilityStats>(R"({"pieces_count": true})"),
              "pieces_count: expected a number, found a boolean");

    const auto report = FacilitiesConsolidatedReport::fromJson(parse(R"({"totals": {"pieces_count": "3"}})"));
    EXPECT_TRUE(report.facilities.empty());
    EXPECT_EQ(report.totals.piecesCount, 3);
    EXPECT_EQ(test::roundTrip(report), report);
    EXPECT_EQ(readError<FacilitiesConsolidatedReport>(R"({"totals": {}, "total_facilities": "3"})"),
              "total_facilities: expected a number, found text");
    EXPECT_EQ(readError<FacilitiesConsolidatedReport>(
                  R"({"totals": {}, "facilities": [{"id": "f", "name": "n"}]})"),
              "facilities[0].stats: a value is required");
}

TEST(ServiceArea, LenientCentreRadiusAndVertices) {
    const auto bare = ServiceArea::fromJson(parse(R"({"id": "s1"})"));
    EXPECT_EQ(bare.type, QStringLiteral("circle"));
    EXPECT_EQ(bare.radiusMiles, 25.0);
    EXPECT_EQ(bare.color, QStringLiteral("#4285F4"));
    EXPECT_TRUE(bare.isActive && bare.polygonPoints.empty());
    EXPECT_EQ(bare.toJson().size(), 13u);
    EXPECT_EQ(bare.toJson()["polygon_points"], Json::array());

    struct Case {
        const char* json;
        double latitude;
        double radius;
        size_t vertices;
    };
    for (const Case& c :
         {Case{R"({"id": "s", "latitude": "40.7", "radius_miles": "10"})", 40.7, 10.0, 0},
          Case{R"({"id": "s", "latitude": "north", "radius_miles": "far"})", 0.0, 25.0, 0},
          Case{R"({"id": "s", "latitude": true, "polygon_points": {"lat": 1}})", 0.0, 25.0, 0},
          Case{R"({"id": "s", "polygon_points": [{"lat": 1, "lng": 2}, {"lat": "3"}, {}, 5]})", 0.0, 25.0,
               4}}) {
        const auto area = ServiceArea::fromJson(parse(c.json));
        EXPECT_EQ(area.latitude, c.latitude) << c.json;
        EXPECT_EQ(area.radiusMiles, c.radius) << c.json;
        EXPECT_EQ(area.polygonPoints.size(), c.vertices) << c.json;
    }
    const auto polygon = ServiceArea::fromJson(
        parse(R"({"id": "s", "polygon_points": [{"lat": 40.5, "lng": -74}, {"lat": "3"}, 5]})"));
    EXPECT_EQ(polygon.polygonPoints[1], (PolygonPoint{3.0, 0.0}));
    EXPECT_EQ(polygon.polygonPoints[2], PolygonPoint{});
    EXPECT_EQ(polygon.toJson()["polygon_points"].dump(),
              R"([{"lat":40.5,"lng":-74.0},{"lat":3.0,"lng":0.0},{"lat":0.0,"lng":0.0}])");
    auto reversed = polygon;
    std::reverse(reversed.polygonPoints.begin(), reversed.polygonPoints.end());
    EXPECT_NE(reversed, polygon);
    EXPECT_EQ(readError<ServiceArea>(R"({"id": "s", "radius_miles": true})"),
              "radius_miles: expected a number, found a boolean");
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include <QHash>

#include "../record_test_helpers.h"
#include "data/models/scheduling/clock_preference.h"
#include "data/models/scheduling/daily_route.h"
#include "data/models/scheduling/route_stop.h"
#include "data/models/web_link.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json route(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "r1", "company_id": "c1", "route_date": "2024-05-01")") + extra +
                       "}");
}

QString label(const char* extra) {
    return DailyRoute::fromJson(route(extra)).crewLabel();
}

TEST(DailyRoute, DefaultsStatusAndCrew) {
    const auto r =
        DailyRoute::fromJson(route(R"(, "total_distance_meters": 1234.9, "progress": 1, "status": null)"));
    EXPECT_TRUE(r.returnToStart);
    EXPECT_FALSE(r.isOptimized);
    EXPECT_EQ(r.totalStops, 0);
    EXPECT_EQ(r.status, DailyRouteStatus::draft);
    EXPECT_EQ(r.totalDistanceMeters, 1234);
    EXPECT_EQ(r.toJson()["progress"], Json(1.0));
    EXPECT_EQ(test::roundTrip(r), r);
    EXPECT_EQ(
        readError<DailyRoute>(route(R"(, "status": "paused")")),
        "status: `paused` is not one of the supported values: draft, scheduled, in_progress, completed, "
        "cancelled");
    EXPECT_EQ(readError<DailyRoute>(route(R"(, "crew": [{"id": "7", "name": "Ana"}])")),
              "crew[0].id: expected a number, found text");

    EXPECT_EQ(label(R"(, "assigned_user": {"id": 1, "name": "Ana"},
        "crew": [{"id": 1, "name": "Ana"}, {"id": 2, "name": "Bo"}, {"id": 3, "name": ""}])"),
              QStringLiteral("Ana + Bo"));
    EXPECT_EQ(label(R"(, "crew": [{"id": 1, "name": "Ana"}])"), QStringLiteral("Ana"));
    EXPECT_EQ(label(""), QString());
    EXPECT_EQ(label(R"(, "crew": [{"id": 1, "name": "Ana"}, {"id": 2, "name": "ana"}])"),
              QStringLiteral("Ana + ana"));
    EXPECT_EQ(label(R"(, "crew": [{"id": 1, "name": "Ana"}, {"id": 2, "name": "Bo"}, {"id": 3, "name": "Cy"},
        {"id": 4, "name": "Di"}, {"id": 5, "name": "Ed"}])"),
              QStringLiteral("Ana + Bo +3"));

    const auto stops = DailyRoute::fromJson(route(R"(, "stops": [
        {"id": "s1", "daily_route_id": "r1", "scheduled_activity_id": "a1", "stop_order": 1, "status": "completed"},
        {"id": "s2", "daily_route_id": "r1", "scheduled_activity_id": "a2", "stop_order": 2.0, "status": "skipped"},
        {"id": "s3", "daily_route_id": "r1", "scheduled_activity_id": "a3", "stop_order": 3}])"));
    EXPECT_EQ(stops.completedStopsCount(), 1);
    EXPECT_EQ(stops.stops[1].stopOrder, 2);
    EXPECT_EQ(stops.stops[2].status, RouteStopStatus::pending);
    EXPECT_FALSE(stops.stops[2].hasCoordinates);

    const auto summary = DailyRouteSummary::fromJson(parse(R"({"date": "2024-05-01"})"));
    EXPECT_EQ(summary.totalRoutes + summary.activitiesAssigned, 0);
    EXPECT_EQ(summary.totalDistanceKm, 0.0);
    EXPECT_TRUE(summary.routes.empty());

    const DailyRoutesParams a{QStringLiteral("2024-05-01"), std::nullopt, std::nullopt};
    DailyRoutesParams b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.assignedTo = 4;
    EXPECT_NE(a, b);
}

TEST(RouteStopActivity, TimeSpans) {
    struct Case {
        const char* time;
        std::optional<qint64> minutes;
        const char* h24;
        const char* h12;
    };
    const bool previous = ClockPreference::use12Hour();
    for (const Case& c :
         {Case{"09:30", 90, "09:30 - 11:00", "9:30 AM - 11:00 AM"},
          Case{"23:30", 60, "23:30 - 00:30", "11:30 PM - 12:30 AM"},
          Case{"22:00", 1500, "22:00 - 23:00", "10:00 PM - 11:00 PM"},
          Case{"09:30", std::nullopt, "09:30", "9:30 AM"}, Case{"0930", 30, "0930", "0930"}}) {
        RouteStopActivity a;
        a.scheduledTime = QString::fromLatin1(c.time);
        a.durationMinutes = c.minutes;
        ClockPreference::setUse12Hour(false);
        EXPECT_EQ(a.formattedTime(), QString::fromLatin1(c.h24)) << c.time;
        ClockPreference::setUse12Hour(true);
        EXPECT_EQ(a.formattedTime(), QString::fromLatin1(c.h12)) << c.time;
    }
    ClockPreference::setUse12Hour(previous);
    EXPECT_FALSE(RouteStopActivity{}.formattedTime());
    EXPECT_EQ(readError<DailyRouteStop>(
                  R"({"id": "s", "daily_route_id": "r", "scheduled_activity_id": "a", "stop_order": 1,
                      "activity": {"id": "a", "type": "x", "project": {"id": "p"}}})"),
              "activity.project.name: a value is required");
}

TEST(RouteStop, FromActivityAndNavigation) {
    const auto bare = ScheduledActivity::fromJson(parse(
        R"({"id": "a1", "company_id": "c", "type": "layout", "address": "", "latitude": 40.7128, "scheduled_time": "09:00"})"));
    RouteStopProjectFacts job{QStringLiteral("Kitchen"),
                              QStringLiteral("12 Main St, Springfield"),
                              1.0,
                              -74.0,
                              QStringLiteral("Ana"),
                              QStringLiteral("+1 555 0100")};
    const auto stop = RouteStop::fromActivity(bare, job);
    EXPECT_EQ(stop.id, QStringLiteral("activity_a1"));
    EXPECT_EQ(stop.title, QStringLiteral("Pre-construction Meeting"));
    EXPECT_EQ(stop.address, QStringLiteral("12 Main St, Springfield"));
    EXPECT_EQ(stop.latitude, 40.7128);
    EXPECT_EQ(stop.longitude, -74.0);
    EXPECT_EQ(stop.projectName, QStringLiteral("Kitchen"));
    EXPECT_EQ(stop.icon, QStringLiteral("view_quilt"));
    EXPECT_EQ(stop.navigationUrl(),
              QStringLiteral("https://www.google.com/maps/dir/?api=1&destination=40.7128,-74.0"));
    EXPECT_EQ(stop.clientPhoneLink(), QStringLiteral("tel:+15550100"));

    const auto alone = RouteStop::fromActivity(bare);
    EXPECT_FALSE(alone.address || alone.subtitle || alone.clientName || alone.clientPhone || alone.longitude);
    EXPECT_FALSE(alone.navigationUrl());
    RouteStop addressed = alone;
    addressed.latitude.reset();
    addressed.address = QStringLiteral("12 Main St, Springfield");
    EXPECT_EQ(
        addressed.navigationUrl(),
        QStringLiteral("https://www.google.com/maps/dir/?api=1&destination=12%20Main%20St%2C%20Springfield"));
    RouteStop whole = alone;
    whole.latitude = 40.0;
    whole.longitude = -74.0;
    EXPECT_EQ(geoPointText(*whole.geoPoint()), QStringLiteral("GeoPoint(40.0, -74.0)"));
}

TEST(WebLinks, OnlyWebAddressesOpen) {
    struct Case {
        const char* link;
        bool opens;
    };
    for (const Case& c : {Case{"https://maps.example/route?1", true}, Case{"HTTP://example.com", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"tel:123", false}, Case{"https://", false}, Case{"maps.example/route", false}})
        EXPECT_EQ(webLinkOrNone(QString::fromLatin1(c.link)).has_value(), c.opens) << c.link;
    DailyRouteStop stop;
    stop.navigationUrl = QStringLiteral("intent://navigate");
    EXPECT_FALSE(stop.safeNavigationUrl());
    EXPECT_FALSE(telLinkOrNone(QStringLiteral("call me")));
}

TEST(Geocoding, RecordsAndTexts) {
    const auto found = GeocodingCoordinates::fromJson(parse(R"({"longitude": -74.5})"));
    EXPECT_EQ(found.latitude, 0.0);
    EXPECT_EQ(found.toString(), QStringLiteral("GeocodingCoordinates(lat: 0.0, lng: -74.5, address: null)"));
    EXPECT_EQ(readError<GeocodingCoordinates>(R"({"latitude": "40"})"),
              "latitude: expected a number, found text");
    const auto directions = RouteDirections::fromJson(parse(
        R"({"distance_meters": 12345, "duration_seconds": 1530, "points": [{"latitude": 1}, 5, {}, {"longitude": 2}]})"));
    EXPECT_EQ(directions.toString(), QStringLiteral("RouteDirections(12.3km, 26min, 3 points)"));
    EXPECT_EQ((OptimizedRouteResult{{0}, 10.0, {10.0}}.estimatedMinutes()), 15.0);
    EXPECT_EQ(OptimizedRouteResult{}.estimatedMinutes(), 0.0);

    const auto street = [](std::optional<QString> s, const char* suggestion) {
        return streetKeepingSuggestionNumber(s, QString::fromLatin1(suggestion));
    };
    const QString main = QStringLiteral("Main Street");
    EXPECT_EQ(street(main, "123 Main Street"), QStringLiteral("123 Main Street"));
    EXPECT_EQ(street(main, "  12B main street "), QStringLiteral("12B main street"));
    EXPECT_EQ(street(QStringLiteral("123 Main Street"), "9 Main Street"), QStringLiteral("123 Main Street"));
    EXPECT_EQ(street(main, "Main Street 123"), main);
    EXPECT_EQ(street(main, "123 Oak Avenue"), main);
    EXPECT_FALSE(street(std::nullopt, "123 Main Street"));
}

}  // namespace
}  // namespace hm

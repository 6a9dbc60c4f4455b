#include "presentation/features/calendar/state/activity_route_info_state.h"

#include <gtest/gtest.h>

#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/calendar_sign_in.h"
#include "support/task_failure.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::Answer;

UserLocation routeUserAt(double latitude, bool builtIn = false) {
    UserLocation user;
    user.lat = latitude;
    user.lng = -97.0;
    user.isDefault = builtIn;
    return user;
}

// A point about `km` kilometres north of (30, -97).
GeoPoint routeNorthOf(double km) {
    return GeoPoint{30.0 + km / 111.195, -97.0};
}

TEST(ActivityRouteOriginTest, TheUserStartsTheTripOnlyNearTheActivityAndAwayFromTheCompany) {
    const GeoPoint activity = routeNorthOf(0);
    const struct {
        const char* what;
        std::optional<UserLocation> user;
        std::optional<GeoPoint> company;
        bool fromUser;
    } cases[] = {
        {"user 60 km away: the company", routeUserAt(routeNorthOf(60).latitude), routeNorthOf(100), false},
        {"user 50 km away: the user", routeUserAt(routeNorthOf(50).latitude), routeNorthOf(100), true},
        {"user at the company: the company", routeUserAt(routeNorthOf(10).latitude), routeNorthOf(10.5),
         false},
        {"a built-in centre never counts", routeUserAt(30.0, true), routeNorthOf(20), false},
        {"no company: the user when near", routeUserAt(routeNorthOf(5).latitude), std::nullopt, true},
        {"no user", std::nullopt, routeNorthOf(20), false},
    };
    for (const auto& c : cases) {
        const RouteOrigin origin = chooseRouteOrigin(c.user, activity, c.company);
        EXPECT_EQ(origin.fromCurrentLocation, c.fromUser) << c.what;
        if (!c.fromUser) {
            EXPECT_EQ(origin.point, c.company) << c.what;
        }
    }
    EXPECT_DOUBLE_EQ(coarsePosition(30.123456), 30.123);
    EXPECT_DOUBLE_EQ(coarsePosition(-97.98765), -97.988);
}

TEST(ActivityRouteOriginTest, DistancesAndDurationsAreWrittenForTheCompanyUnit) {
    ActivityRouteInfo info;
    EXPECT_EQ(info.formattedDistance(), "");
    EXPECT_EQ(info.formattedDuration(), "");
    const struct {
        double km;
        bool miles;
        const char* text;
    } distances[] = {{0.85, false, "850 m"}, {3.4, false, "3.4 km"}, {12.2, false, "12 km"},
                     {0.1, true, "328 ft"},  {8.0, true, "5.0 mi"},  {40.0, true, "25 mi"}};
    for (const auto& d : distances) {
        info.distanceKm = d.km;
        info.useMiles = d.miles;
        EXPECT_EQ(info.formattedDistance(), d.text) << d.km;
    }
    for (const auto& [minutes, text] :
         {std::pair{25, "~25 min"}, {120, "~2h"}, {80, "~1h 20min"}, {60, "~1h"}}) {
        info.durationMinutes = minutes;
        EXPECT_EQ(info.formattedDuration(), text);
    }
}

class ActivityRouteInfoTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        test::signInCalendarUser(*backend, *container, 7);
        backend->on("GET", "/api/v1/companies/7",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"id", 7},
                                                                  {"name", "Acme"},
                                                                  {"latitude", 30.0},
                                                                  {"longitude", -97.2},
                                                                  {"address", "1 Main St"},
                                                                  {"city", "Austin"},
                                                                  {"state", ""}}}}));
        backend->on("GET", "/api/v1/companies/co1/settings/calendar", Answer::json(QJsonObject{}, 404));
        backend->on("GET", "/api/v1/activities/calendar",
                    Answer::json(QJsonObject{
                        {"data", QJsonObject{{"2026-03-09", QJsonObject{{"activities", QJsonArray{}}}}}}}));
    }
    std::optional<ActivityRouteInfo> routeFor(ActivityRouteInfoParams key) {
        const auto value = settled(activityRouteInfoProvider(key));
        EXPECT_TRUE(value.hasValue());
        return value.hasValue() ? value.value() : std::nullopt;
    }
    const test::TimeZoneGuard zone{"America/New_York"};
};

TEST_F(ActivityRouteInfoTest,
       StoredCoordinatesAreRoutedFromTheCompanyAndAOnePointRouteFallsBackToTheEstimate) {
    backend->on("GET", "/api/v1/geocoding/directions",
                Answer::json(QJsonObject{
                    {"success", true},
                    {"data", QJsonObject{{"route", QJsonObject{{"distance_meters", 21000},
                                                               {"duration_seconds", 1530},
                                                               {"points", QJsonArray{QJsonObject{
                                                                              {"latitude", 30.0},
                                                                              {"longitude", -97.2}}}}}}}}}));
    const std::optional<ActivityRouteInfo> info =
        routeFor(ActivityRouteInfoParams{"a1", "", QDate(2026, 3, 9), 30.0, -97.0});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->companyAddress, "1 Main St, Austin");
    EXPECT_FALSE(info->fromCurrentLocation);
    EXPECT_FALSE(info->hasRoutePath());
    ASSERT_TRUE(info->distanceKm);
    EXPECT_NEAR(*info->distanceKm, 19.27, 0.05);  // straight line, not the directions' 21 km
    EXPECT_EQ(info->durationMinutes, 29);
    EXPECT_TRUE(info->useMiles);
    EXPECT_EQ(requestCount("GET", "/api/v1/geocoding/directions"), 1);
}

TEST_F(ActivityRouteInfoTest, ADrivingRouteGivesItsDistanceTimeAndLineAndNoPlaceGivesNone) {
    backend->on(
        "GET", "/api/v1/geocoding/directions",
        Answer::json(QJsonObject{
            {"success", true},
            {"data",
             QJsonObject{
                 {"route",
                  QJsonObject{
                      {"distance_meters", 21000},
                      {"duration_seconds", 1530},
                      {"points", QJsonArray{QJsonObject{{"latitude", 30.0}, {"longitude", -97.2}},
                                            QJsonObject{{"latitude", 30.0}, {"longitude", -97.0}}}}}}}}}));
    const std::optional<ActivityRouteInfo> info =
        routeFor(ActivityRouteInfoParams{"a2", "", std::nullopt, 30.0, -97.0});
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->distanceKm.value_or(0), 21.0);
    EXPECT_EQ(info->durationMinutes, 26);
    EXPECT_TRUE(info->hasRoutePath());
    EXPECT_FALSE(routeFor(ActivityRouteInfoParams{"a3", "   ", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(ActivityRouteInfoKeyTest, TheDayIsPartOfTheKey) {
    const ActivityRouteInfoParams monday{"a1", "1 Elm", QDate(2026, 3, 9), 1.0, 2.0};
    ActivityRouteInfoParams moved = monday;
    moved.date = QDate(2026, 3, 10);
    ActivityRouteInfoParams relocated = monday;
    relocated.latitude = 5.0;
    EXPECT_FALSE(monday == moved);
    EXPECT_TRUE(monday == relocated);
    EXPECT_EQ(qHash(monday), qHash(relocated));
}

}  // namespace
}  // namespace hm

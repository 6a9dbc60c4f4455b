#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "presentation/features/location_tracking/team_map_layout.h"

namespace hm {
namespace {

const DateTime kTeamNow = *DateTime::parseIso8601(QStringLiteral("2026-03-10T15:00:00Z"));

TeamMemberLocation teamMember(const char* userId, std::optional<qint64> secondsAgo, bool placed = true,
                              const char* name = "Ana Reis") {
    Json row = {{"user_id", userId}, {"user", {{"name", name}}}};
    if (placed) {
        row["latitude"] = 30.25;
        row["longitude"] = -97.75;
    }
    if (secondsAgo)
        row["located_at"] = kTeamNow.toQDateTime().addSecs(-*secondsAgo).toString(Qt::ISODate).toStdString();
    return TeamMemberLocation::fromJson(row);
}

TEST(TeamMapLayoutTest, FreshnessEdgesColourMarkersAndDots) {
    struct Case {
        qint64 secondsAgo;
        QRgb colour;
        const char* tooltip;
    };
    const Case cases[] = {
        {0, TeamMapLayout::kOnline, "Online"},      {299, TeamMapLayout::kOnline, "Online"},
        {300, TeamMapLayout::kIdle, "Idle"},        {3599, TeamMapLayout::kIdle, "Idle"},
        {3600, TeamMapLayout::kOffline, "Offline"},
    };
    for (const Case& c : cases) {
        const TeamMemberLocation member = teamMember("5", c.secondsAgo);
        EXPECT_EQ(TeamMapLayout::markerColor(member, kTeamNow, QStringLiteral("7")).rgba(), c.colour)
            << c.secondsAgo;
        EXPECT_EQ(TeamMapLayout::dotTooltip(member, kTeamNow, false), c.tooltip) << c.secondsAgo;
    }
    const TeamMemberLocation unknown = teamMember("5", std::nullopt);
    EXPECT_EQ(TeamMapLayout::markerColor(unknown, kTeamNow, {}).rgba(), TeamMapLayout::kOffline);
    EXPECT_EQ(TeamMapLayout::dotTooltip(unknown, kTeamNow, false), "Offline");
    const TeamMemberLocation me = TeamMemberLocation::fromJson(Json::parse(
        R"({"user_id": 7, "latitude": 1, "longitude": 2, "located_at": "2026-03-10T13:00:00Z"})"));
    EXPECT_EQ(me.userId, "7") << "a numeric id matches the signed-in user's text id";
    EXPECT_EQ(TeamMapLayout::markerColor(me, kTeamNow, QStringLiteral("7")).rgba(), TeamMapLayout::kOnline);
    EXPECT_EQ(TeamMapLayout::dotTooltip(me, kTeamNow, true), "Online");
    bool idle = true;
    EXPECT_EQ(TeamMapLayout::tileLine(me, kTeamNow, true, "en", "No location", &idle), "");
    EXPECT_EQ(TeamMapLayout::countLine({me}, kTeamNow), QString::fromUtf8("0 online · 1 total"))
        << "the current user is counted by their position's age";
}

TEST(TeamMapLayoutTest, CameraFallsBackInOrderAndZoomsByMarkerCount) {
    const UserLocation device{41.0, -8.0, 10, false, std::nullopt};
    const UserLocation builtIn{38.7, -9.1, 0, true, std::nullopt};
    const TeamMemberLocation ana = teamMember("5", 60);
    const TeamMemberLocation me = TeamMemberLocation::fromJson(Json::parse(
        R"({"user_id": "7", "latitude": 10, "longitude": 20, "located_at": "2026-03-10T14:00:00Z"})"));
    struct Case {
        QList<TeamMemberLocation> team;
        std::optional<UserLocation> device;
        LatLng centre;
        double zoom;
        std::optional<LatLng> myLocation;
    };
    const Case cases[] = {
        {{}, std::nullopt, {40.7128, -74.006}, 14, std::nullopt},
        {{}, builtIn, {38.7, -9.1}, 14, std::nullopt},
        {{ana}, device, {41.0, -8.0}, 14, LatLng{41.0, -8.0}},
        {{ana, me}, builtIn, {10, 20}, 10, LatLng{10, 20}},
        {{ana, teamMember("6", 60, false)}, std::nullopt, {30.25, -97.75}, 14, std::nullopt},
    };
    for (const Case& c : cases) {
        const TeamMapLayout::Camera camera = TeamMapLayout::camera(c.team, c.device, QStringLiteral("7"));
        EXPECT_EQ(camera.centre, c.centre) << c.team.size();
        EXPECT_EQ(camera.zoom, c.zoom) << c.team.size();
        EXPECT_EQ(camera.myLocation, c.myLocation) << c.team.size();
    }
}

TEST(TeamMapLayoutTest, MarkersCaptionsAndThePanelOrder) {
    Json checkIn = {{"user_id", "9"},
                    {"latitude", 1},
                    {"longitude", 2},
                    {"source", "activity_checkin"},
                    {"fallback_address", "418 Harmon Ave"},
                    {"located_at", "2026-03-10T14:58:00Z"}};
    const QList<TeamMemberLocation> team = {
        teamMember("1", 7200, true, "Old Timer"), teamMember("2", std::nullopt, true, ""),
        TeamMemberLocation::fromJson(checkIn),    teamMember("3", 600, true, "Idle One"),
        teamMember("4", 30, true, "Fresh One"),   teamMember("5", 10, false, "No Fix")};
    const QList<MapMarkerData> markers = TeamMapLayout::markers(team, kTeamNow, "7", "en", "Team Member");
    ASSERT_EQ(markers.size(), 5) << "no marker without coordinates";
    EXPECT_EQ(markers[0].caption, "2 hours ago");
    EXPECT_EQ(markers[0].opacity, 0.5);
    EXPECT_EQ(markers[1].label, "Team Member");
    EXPECT_EQ(markers[1].caption, "");
    EXPECT_EQ(markers[2].caption, QString::fromUtf8("418 Harmon Ave · 2 minutes ago"));
    EXPECT_EQ(markers[2].opacity, 0.5);
    EXPECT_EQ(markers[3].caption, "") << "an idle member has no caption";
    EXPECT_EQ(markers[4].opacity, 1.0);

    QStringList order;
    for (const TeamMemberLocation& member : TeamMapLayout::sorted(team, kTeamNow))
        order.append(member.userId);
    EXPECT_EQ(order, (QStringList{"5", "4", "9", "3", "1", "2"}));
    EXPECT_EQ(TeamMapLayout::countLine(team, kTeamNow), QString::fromUtf8("3 online · 6 total"));
    EXPECT_EQ(TeamMapLayout::countLine({team[4]}, kTeamNow), "1 team member online");
    EXPECT_EQ(TeamMapLayout::countLine({team[4], team[5]}, kTeamNow), "2 team members online");

    bool idle = false;
    EXPECT_EQ(TeamMapLayout::tileLine(team[3], kTeamNow, false, "en", "No location", &idle),
              "10 minutes ago");
    EXPECT_TRUE(idle);
    EXPECT_EQ(TeamMapLayout::tileLine(team[5], kTeamNow, false, "en", "No location", &idle), "No location");
    EXPECT_EQ(TeamMapLayout::tileLine(team[1], kTeamNow, false, "en", "No location", &idle), "");
    EXPECT_EQ(TeamMapLayout::tileLine(team[0], kTeamNow, false, "pt", "Sem local", &idle),
              QString::fromUtf8("há 2 horas"));
}

}  // namespace
}  // namespace hm

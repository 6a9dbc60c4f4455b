#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

#include "core/services/user_location.h"
#include "core/time/date_time.h"
#include "core/utils/distance_utils.h"
#include "data/models/team_member_location.h"
#include "presentation/common/maps/map_shapes.h"

namespace hm {

// What the team map shows of the team's positions, worked out without widgets: where it starts, which
// markers it draws, how the member panel orders and words its members.
class TeamMapLayout {
public:
    static constexpr QRgb kOnline = 0xFF2B7A48;
    static constexpr QRgb kIdle = 0xFF8C5A00;
    static constexpr QRgb kOffline = 0xFF9E9E9E;

    struct Camera {
        LatLng centre;
        double zoom = 14;
        // Where the my-location button goes; none hides it.
        std::optional<LatLng> myLocation;
    };

    static Camera camera(const QList<TeamMemberLocation>& team, const std::optional<UserLocation>& device,
                         const QString& currentUserId);
    static QColor markerColor(const TeamMemberLocation& member, const DateTime& now,
                              const QString& currentUserId);
    // One marker per member with both coordinates, in list order; taps are the caller's.
    static QList<MapMarkerData> markers(const QList<TeamMemberLocation>& team, const DateTime& now,
                                        const QString& currentUserId, const QString& language,
                                        const QString& unnamed);
    // Online first, then idle, offline, unknown; the latest position first within each.
    static QList<TeamMemberLocation> sorted(QList<TeamMemberLocation> team, const DateTime& now);
    // "3 team members online" or "2 online · 5 total"; not translated.
    static QString countLine(const QList<TeamMemberLocation>& team, const DateTime& now);
    // The small line under a member's tile, empty for none; `idle` tells the caller to colour it amber.
    static QString tileLine(const TeamMemberLocation& member, const DateTime& now, bool isCurrentUser,
                            const QString& language, const QString& noLocation, bool* idle = nullptr);
    static QString relativeTime(const TeamMemberLocation& member, const DateTime& now,
                                const QString& language);
    // "Online", "Idle" or "Offline"; not translated.
    static QString dotTooltip(const TeamMemberLocation& member, const DateTime& now, bool isCurrentUser);
    static bool hasPosition(const TeamMemberLocation& member) { return member.latitude && member.longitude; }
};

}  // namespace hm

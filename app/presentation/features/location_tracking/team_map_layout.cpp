#include "presentation/features/location_tracking/team_map_layout.h"

#include <algorithm>

#include "presentation/features/trash/trash_kind_view.h"

namespace hm {
namespace {

constexpr double kTeamMapFallbackLatitude = 40.7128;
constexpr double kTeamMapFallbackLongitude = -74.006;

const TeamMemberLocation* firstPlaced(const QList<TeamMemberLocation>& team,
                                      const QString* userId = nullptr) {
    for (const TeamMemberLocation& member : team)
        if (TeamMapLayout::hasPosition(member) && (!userId || member.userId == *userId)) return &member;
    return nullptr;
}

LatLng placeOf(const TeamMemberLocation& member) {
    return LatLng{*member.latitude, *member.longitude};
}

}  // namespace

TeamMapLayout::Camera TeamMapLayout::camera(const QList<TeamMemberLocation>& team,
                                            const std::optional<UserLocation>& device,
                                            const QString& currentUserId) {
    const TeamMemberLocation* first = firstPlaced(team);
    const TeamMemberLocation* own = currentUserId.isEmpty() ? nullptr : firstPlaced(team, &currentUserId);
    const bool realDevice = device && !device->isDefault;
    Camera camera;
    if (realDevice)
        camera.centre = LatLng{device->lat, device->lng};
    else if (own)
        camera.centre = placeOf(*own);
    else if (first)
        camera.centre = placeOf(*first);
    else if (device)
        camera.centre = LatLng{device->lat, device->lng};
    else
        camera.centre = LatLng{kTeamMapFallbackLatitude, kTeamMapFallbackLongitude};
    const auto placed = std::count_if(team.begin(), team.end(), [](const auto& m) { return hasPosition(m); });
    camera.zoom = placed > 1 ? 10 : 14;
    if (realDevice)
        camera.myLocation = LatLng{device->lat, device->lng};
    else if (own)
        camera.myLocation = placeOf(*own);
    return camera;
}

QColor TeamMapLayout::markerColor(const TeamMemberLocation& member, const DateTime& now,
                                  const QString& currentUserId) {
    if (!currentUserId.isEmpty() && member.userId == currentUserId) return QColor::fromRgba(kOnline);
    switch (member.status(now)) {
        case LocationStatus::online:
            return QColor::fromRgba(kOnline);
        case LocationStatus::idle:
            return QColor::fromRgba(kIdle);
        default:
            return QColor::fromRgba(kOffline);
    }
}

QString TeamMapLayout::relativeTime(const TeamMemberLocation& member, const DateTime& now,
                                    const QString& language) {
    if (!member.locatedAt) return {};
    return trashTimeAgo(member.locatedAt->toQDateTime(), now.toQDateTime(), language);
}

QList<MapMarkerData> TeamMapLayout::markers(const QList<TeamMemberLocation>& team, const DateTime& now,
                                            const QString& currentUserId, const QString& language,
                                            const QString& unnamed) {
    QList<MapMarkerData> markers;
    for (const TeamMemberLocation& member : team) {
        if (!hasPosition(member)) continue;
        const LocationStatus status = member.status(now);
        MapMarkerData marker;
        marker.id = member.userId;
        marker.latitude = *member.latitude;
        marker.longitude = *member.longitude;
        marker.label = member.name && !member.name->isEmpty() ? *member.name : unnamed;
        marker.imageUrl = member.avatar.value_or(QString());
        marker.color = markerColor(member, now, currentUserId);
        marker.opacity = status == LocationStatus::offline || member.isFromActivityCheckIn() ? 0.5 : 1.0;
        if (member.isFromActivityCheckIn() && member.locatedAt) {
            const QString when = relativeTime(member, now, language);
            marker.caption = member.fallbackAddress && !member.fallbackAddress->isEmpty()
                                 ? *member.fallbackAddress + QStringLiteral(" · ") + when
                                 : when;
        } else if (status == LocationStatus::offline) {
            marker.caption = relativeTime(member, now, language);
        }
        markers.append(marker);
    }
    return markers;
}

QList<TeamMemberLocation> TeamMapLayout::sorted(QList<TeamMemberLocation> team, const DateTime& now) {
    std::stable_sort(team.begin(), team.end(),
                     [&now](const TeamMemberLocation& a, const TeamMemberLocation& b) {
                         const int statusA = int(a.status(now));
                         const int statusB = int(b.status(now));
                         if (statusA != statusB) return statusA < statusB;
                         if (a.locatedAt && b.locatedAt)
                             return b.locatedAt->toQDateTime() < a.locatedAt->toQDateTime();
                         return a.locatedAt.has_value() && !b.locatedAt.has_value();
                     });
    return team;
}

QString TeamMapLayout::countLine(const QList<TeamMemberLocation>& team, const DateTime& now) {
    const qsizetype online = std::count_if(
        team.begin(), team.end(),
        [&now](const TeamMemberLocation& member) { return member.status(now) == LocationStatus::online; });
    if (online == team.size())
        return QStringLiteral("%1 team member%2 online")
            .arg(online)
            .arg(online == 1 ? QString() : QStringLiteral("s"));
    return QStringLiteral("%1 online · %2 total").arg(online).arg(team.size());
}

QString TeamMapLayout::tileLine(const TeamMemberLocation& member, const DateTime& now, bool isCurrentUser,
                                const QString& language, const QString& noLocation, bool* idle) {
    if (idle) *idle = false;
    if (!hasPosition(member)) return noLocation;
    if (member.isFromActivityCheckIn() && member.locatedAt) return relativeTime(member, now, language);
    const LocationStatus status = member.status(now);
    if (status == LocationStatus::online || isCurrentUser || !member.locatedAt) return {};
    if (status == LocationStatus::idle && idle) *idle = true;
    return relativeTime(member, now, language);
}

QString TeamMapLayout::dotTooltip(const TeamMemberLocation& member, const DateTime& now, bool isCurrentUser) {
    if (isCurrentUser) return QStringLiteral("Online");
    switch (member.status(now)) {
        case LocationStatus::online:
            return QStringLiteral("Online");
        case LocationStatus::idle:
            return QStringLiteral("Idle");
        default:
            return QStringLiteral("Offline");
    }
}

}  // namespace hm

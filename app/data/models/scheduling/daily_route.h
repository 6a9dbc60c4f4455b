#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/daily_route_stop.h"

namespace hm {

enum class DailyRouteStatus { draft, scheduled, inProgress, completed, cancelled };

template <>
struct EnumTraits<DailyRouteStatus> {
    using S = DailyRouteStatus;
    static constexpr std::string_view typeName = "DailyRouteStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::draft, "draft", "draft", "requisitionStatusDraft"},
        EnumEntry<S>{S::scheduled, "scheduled", "scheduled", "activityStatusScheduled"},
        EnumEntry<S>{S::inProgress, "inProgress", "in_progress", "inProgress"},
        EnumEntry<S>{S::completed, "completed", "completed", "completed"},
        EnumEntry<S>{S::cancelled, "cancelled", "cancelled", "requisitionStatusCancelled"},
    };
};

// A person on a route: the assigned user or a crew member.
struct RouteAssignedUser {
    qint64 id = 0;
    QString name;
    std::optional<QString> email;
    std::optional<QString> avatarUrl;

    static RouteAssignedUser fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RouteAssignedUser&) const = default;
};

// One crew's round on one day. Dates and times are the backend's text; distances in metres, durations in
// minutes.
struct DailyRoute {
    QString id;
    QString companyId;
    std::optional<qint64> assignedTo;
    std::optional<RouteAssignedUser> assignedUser;
    std::vector<RouteAssignedUser> crew;
    QString routeDate;
    std::optional<QString> name;
    std::optional<QString> startAddress;
    std::optional<double> startLatitude;
    std::optional<double> startLongitude;
    std::optional<QString> endAddress;
    std::optional<double> endLatitude;
    std::optional<double> endLongitude;
    bool returnToStart = true;
    qint64 totalStops = 0;
    std::optional<qint64> totalDistanceMeters;
    std::optional<QString> totalDistanceHuman;
    std::optional<qint64> totalDurationMinutes;
    std::optional<QString> totalDurationHuman;
    std::optional<qint64> totalTravelMinutes;
    std::optional<qint64> totalWorkMinutes;
    std::optional<QString> routePolyline;
    bool isOptimized = false;
    std::optional<QString> optimizedAt;
    std::optional<QString> optimizationMethod;
    DailyRouteStatus status = DailyRouteStatus::draft;
    double progress = 0.0;
    std::optional<QString> startedAt;
    std::optional<QString> completedAt;
    std::optional<QString> notes;
    std::vector<DailyRouteStop> stops;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static DailyRoute fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DailyRoute&) const = default;

    // The assigned user's name, then each crew member's, skipping empty names and exact repeats.
    QStringList crewNames() const;
    // "Ana", "Ana + Bo", "Ana + Bo +3".
    QString crewLabel() const;
    qint64 completedStopsCount() const;
};

struct DailyRouteSummary {
    QString date;
    qint64 totalRoutes = 0;
    qint64 totalActivities = 0;
    qint64 activitiesAssigned = 0;
    qint64 activitiesUnassigned = 0;
    double totalDistanceKm = 0.0;
    double totalDurationHours = 0.0;
    std::vector<DailyRoute> routes;

    static DailyRouteSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DailyRouteSummary&) const = default;
};

// Keys under which the route screens load and cache their lists ("yyyy-MM-dd" days).
struct DailyRoutesParams {
    QString startDate;
    std::optional<QString> endDate;
    std::optional<qint64> assignedTo;
    bool operator==(const DailyRoutesParams&) const = default;
};

struct AvailableActivitiesParams {
    QString date;
    std::optional<qint64> assignedTo;
    bool operator==(const AvailableActivitiesParams&) const = default;
};

size_t qHash(const DailyRoutesParams& params, size_t seed = 0);
size_t qHash(const AvailableActivitiesParams& params, size_t seed = 0);

}  // namespace hm

#include "data/models/scheduling/daily_route.h"

#include <QHash>
#include <algorithm>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

RouteAssignedUser RouteAssignedUser::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncInt("id"), r.text("name"), r.optText("email"), r.optText("avatar_url")};
}

Json RouteAssignedUser::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("avatar_url", avatarUrl)
        .take();
}

DailyRoute DailyRoute::fromJson(const Json& json) {
    const JsonReader r(json);
    DailyRoute d;
    d.id = r.text("id");
    d.companyId = r.text("company_id");
    d.assignedTo = r.optTruncInt("assigned_to");
    d.assignedUser = r.optRecord<RouteAssignedUser>("assigned_user");
    d.crew = r.listOf<RouteAssignedUser>("crew");
    d.routeDate = r.text("route_date");
    d.name = r.optText("name");
    d.startAddress = r.optText("start_address");
    d.startLatitude = r.optReal("start_latitude");
    d.startLongitude = r.optReal("start_longitude");
    d.endAddress = r.optText("end_address");
    d.endLatitude = r.optReal("end_latitude");
    d.endLongitude = r.optReal("end_longitude");
    d.returnToStart = r.flag("return_to_start", true);
    d.totalStops = r.truncIntOr("total_stops", 0);
    d.totalDistanceMeters = r.optTruncInt("total_distance_meters");
    d.totalDistanceHuman = r.optText("total_distance_human");
    d.totalDurationMinutes = r.optTruncInt("total_duration_minutes");
    d.totalDurationHuman = r.optText("total_duration_human");
    d.totalTravelMinutes = r.optTruncInt("total_travel_minutes");
    d.totalWorkMinutes = r.optTruncInt("total_work_minutes");
    d.routePolyline = r.optText("route_polyline");
    d.isOptimized = r.flag("is_optimized", false);
    d.optimizedAt = r.optText("optimized_at");
    d.optimizationMethod = r.optText("optimization_method");
    d.status = r.enumOr("status", DailyRouteStatus::draft);
    d.progress = r.realOr("progress", 0.0);
    d.startedAt = r.optText("started_at");
    d.completedAt = r.optText("completed_at");
    d.notes = r.optText("notes");
    d.stops = r.listOf<DailyRouteStop>("stops");
    d.createdAt = r.optText("created_at");
    d.updatedAt = r.optText("updated_at");
    return d;
}

Json DailyRoute::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("assigned_to", assignedTo)
        .put("assigned_user", assignedUser)
        .put("crew", crew)
        .put("route_date", routeDate)
        .put("name", name)
        .put("start_address", startAddress)
        .put("start_latitude", startLatitude)
        .put("start_longitude", startLongitude)
        .put("end_address", endAddress)
        .put("end_latitude", endLatitude)
        .put("end_longitude", endLongitude)
        .put("return_to_start", returnToStart)
        .put("total_stops", totalStops)
        .put("total_distance_meters", totalDistanceMeters)
        .put("total_distance_human", totalDistanceHuman)
        .put("total_duration_minutes", totalDurationMinutes)
        .put("total_duration_human", totalDurationHuman)
        .put("total_travel_minutes", totalTravelMinutes)
        .put("total_work_minutes", totalWorkMinutes)
        .put("route_polyline", routePolyline)
        .put("is_optimized", isOptimized)
        .put("optimized_at", optimizedAt)
        .put("optimization_method", optimizationMethod)
        .put("status", status)
        .put("progress", progress)
        .put("started_at", startedAt)
        .put("completed_at", completedAt)
        .put("notes", notes)
        .put("stops", stops)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

QStringList DailyRoute::crewNames() const {
    QStringList names;
    if (assignedUser && !assignedUser->name.isEmpty()) names << assignedUser->name;
    for (const auto& member : crew)
        if (!member.name.isEmpty() && !names.contains(member.name, Qt::CaseSensitive)) names << member.name;
    return names;
}

QString DailyRoute::crewLabel() const {
    const QStringList names = crewNames();
    if (names.size() <= 2) return names.join(QStringLiteral(" + "));
    return names[0] + QStringLiteral(" + ") + names[1] + QStringLiteral(" +") +
           QString::number(names.size() - 2);
}

qint64 DailyRoute::completedStopsCount() const {
    return std::count_if(stops.begin(), stops.end(), [](const DailyRouteStop& stop) {
        return stop.status == RouteStopStatus::completed;
    });
}

DailyRouteSummary DailyRouteSummary::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("date"),
            r.truncIntOr("total_routes", 0),
            r.truncIntOr("total_activities", 0),
            r.truncIntOr("activities_assigned", 0),
            r.truncIntOr("activities_unassigned", 0),
            r.realOr("total_distance_km", 0.0),
            r.realOr("total_duration_hours", 0.0),
            r.listOf<DailyRoute>("routes")};
}

Json DailyRouteSummary::toJson() const {
    return JsonWriter()
        .put("date", date)
        .put("total_routes", totalRoutes)
        .put("total_activities", totalActivities)
        .put("activities_assigned", activitiesAssigned)
        .put("activities_unassigned", activitiesUnassigned)
        .put("total_distance_km", totalDistanceKm)
        .put("total_duration_hours", totalDurationHours)
        .put("routes", routes)
        .take();
}

size_t qHash(const DailyRoutesParams& params, size_t seed) {
    return ::qHash(params.startDate, seed) ^ ::qHash(params.endDate.value_or(QString()), seed) ^
           ::qHash(params.assignedTo.value_or(-1), seed);
}

size_t qHash(const AvailableActivitiesParams& params, size_t seed) {
    return ::qHash(params.date, seed) ^ ::qHash(params.assignedTo.value_or(-1), seed);
}

}  // namespace hm

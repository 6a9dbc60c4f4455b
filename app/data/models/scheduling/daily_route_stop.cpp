#include "data/models/scheduling/daily_route_stop.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"
#include "data/models/scheduling/clock_preference.h"
#include "data/models/web_link.h"

namespace hm {

RouteStopClient RouteStopClient::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("phone"), r.optText("email")};
}

Json RouteStopClient::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("phone", phone).put("email", email).take();
}

RouteStopProject RouteStopProject::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("code"), r.optRecord<RouteStopClient>("client"),
            r.optReal("total_area_sqft")};
}

Json RouteStopProject::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("code", code)
        .put("client", client)
        .put("total_area_sqft", totalAreaSqft)
        .take();
}

RouteStopActivity RouteStopActivity::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"),
            r.text("type"),
            r.optText("type_label"),
            r.optText("color"),
            r.optText("status"),
            r.optText("scheduled_time"),
            r.optTruncInt("duration_minutes"),
            r.optText("notes"),
            r.optRecord<RouteStopProject>("project")};
}

Json RouteStopActivity::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("type", type)
        .put("type_label", typeLabel)
        .put("color", color)
        .put("status", status)
        .put("scheduled_time", scheduledTime)
        .put("duration_minutes", durationMinutes)
        .put("notes", notes)
        .put("project", project)
        .take();
}

std::optional<QString> RouteStopActivity::formattedTime() const {
    if (!scheduledTime) return std::nullopt;
    return ClockPreference::span(*scheduledTime, std::nullopt, durationMinutes);
}

DailyRouteStop DailyRouteStop::fromJson(const Json& json) {
    const JsonReader r(json);
    DailyRouteStop s;
    s.id = r.text("id");
    s.dailyRouteId = r.text("daily_route_id");
    s.scheduledActivityId = r.text("scheduled_activity_id");
    s.stopOrder = r.truncInt("stop_order");
    s.address = r.optText("address");
    s.city = r.optText("city");
    s.state = r.optText("state");
    s.zipCode = r.optText("zip_code");
    s.fullAddress = r.optText("full_address");
    s.latitude = r.optReal("latitude");
    s.longitude = r.optReal("longitude");
    s.hasCoordinates = r.flag("has_coordinates", false);
    s.navigationUrl = r.optText("navigation_url");
    s.estimatedArrival = r.optText("estimated_arrival");
    s.estimatedDeparture = r.optText("estimated_departure");
    s.estimatedDurationMinutes = r.optTruncInt("estimated_duration_minutes");
    s.travelTimeFromPreviousMinutes = r.optTruncInt("travel_time_from_previous_minutes");
    s.travelTimeHuman = r.optText("travel_time_human");
    s.distanceFromPreviousMeters = r.optTruncInt("distance_from_previous_meters");
    s.distanceHuman = r.optText("distance_human");
    s.actualArrival = r.optText("actual_arrival");
    s.actualDeparture = r.optText("actual_departure");
    s.status = r.enumOr("status", RouteStopStatus::pending);
    s.notes = r.optText("notes");
    s.activity = r.optRecord<RouteStopActivity>("activity");
    s.createdAt = r.optText("created_at");
    s.updatedAt = r.optText("updated_at");
    return s;
}

Json DailyRouteStop::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("daily_route_id", dailyRouteId)
        .put("scheduled_activity_id", scheduledActivityId)
        .put("stop_order", stopOrder)
        .put("address", address)
        .put("city", city)
        .put("state", state)
        .put("zip_code", zipCode)
        .put("full_address", fullAddress)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("has_coordinates", hasCoordinates)
        .put("navigation_url", navigationUrl)
        .put("estimated_arrival", estimatedArrival)
        .put("estimated_departure", estimatedDeparture)
        .put("estimated_duration_minutes", estimatedDurationMinutes)
        .put("travel_time_from_previous_minutes", travelTimeFromPreviousMinutes)
        .put("travel_time_human", travelTimeHuman)
        .put("distance_from_previous_meters", distanceFromPreviousMeters)
        .put("distance_human", distanceHuman)
        .put("actual_arrival", actualArrival)
        .put("actual_departure", actualDeparture)
        .put("status", status)
        .put("notes", notes)
        .put("activity", activity)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

std::optional<QString> DailyRouteStop::safeNavigationUrl() const {
    return webLinkOrNone(navigationUrl);
}

}  // namespace hm

#include "data/models/scheduling/facility.h"

#include <cmath>

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

qint64 count(const JsonReader& r, std::string_view key) {
    const auto value = r.numberOrNumericText(key);
    if (!value || !std::isfinite(*value)) return 0;
    return static_cast<qint64>(std::trunc(*value));
}

JsonWriter fieldsWriter(const FacilityRequestFields& f) {
    JsonWriter w;
    w.put("name", f.name)
        .put("code", f.code)
        .put("address", f.address)
        .put("address_line_2", f.addressLine2)
        .put("city", f.city)
        .put("state", f.state)
        .put("zip_code", f.postalCode)
        .put("country", f.country)
        .put("latitude", f.latitude)
        .put("longitude", f.longitude)
        .put("is_main", f.isMain)
        .put("is_active", f.isActive);
    return w;
}

}  // namespace

FacilityStats FacilityStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return {count(r, "pieces_count"), count(r, "available_pieces_count"), count(r, "projects_count"),
            count(r, "active_projects_count"), count(r, "scheduled_activities_count")};
}

Json FacilityStats::toJson() const {
    return JsonWriter()
        .put("pieces_count", piecesCount)
        .put("available_pieces_count", availablePiecesCount)
        .put("projects_count", projectsCount)
        .put("active_projects_count", activeProjectsCount)
        .put("scheduled_activities_count", scheduledActivitiesCount)
        .take();
}

Facility Facility::fromJson(const Json& json) {
    const JsonReader r(json);
    Facility f;
    f.id = r.text("id");
    f.companyId = r.text("company_id");
    f.name = r.text("name");
    f.code = r.optText("code");
    f.address = r.optText("address");
    f.addressLine2 = r.optText("address_line_2");
    f.city = r.optText("city");
    f.state = r.optText("state");
    f.postalCode = r.optText("zip_code");
    f.country = r.optText("country");
    f.fullAddress = r.optText("full_address");
    f.latitude = r.realOrNull("latitude");
    f.longitude = r.realOrNull("longitude");
    f.isMain = r.flag("is_main", false);
    f.isActive = r.flag("is_active", true);
    f.settings = r.optObject("settings");
    f.operatingHours = r.optObject("operating_hours");
    f.stats = r.optRecord<FacilityStats>("stats");
    f.createdAt = r.optDate("created_at");
    f.updatedAt = r.optDate("updated_at");
    return f;
}

Json Facility::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("name", name)
        .put("code", code)
        .put("address", address)
        .put("address_line_2", addressLine2)
        .put("city", city)
        .put("state", state)
        .put("zip_code", postalCode)
        .put("country", country)
        .put("full_address", fullAddress)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("is_main", isMain)
        .put("is_active", isActive)
        .put("settings", settings)
        .put("operating_hours", operatingHours)
        .put("stats", stats)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

Json CreateFacilityRequest::toJson() const {
    return fieldsWriter(*this).put("settings", settings).put("operating_hours", operatingHours).take();
}

Json UpdateFacilityRequest::toJson() const {
    JsonWriter w = fieldsWriter(*this);
    if (settings) w.put("settings", *settings);
    if (operatingHours) w.put("operating_hours", *operatingHours);
    return w.take();
}

FacilityReportItem FacilityReportItem::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("id"), r.text("name"), r.optText("code"), r.flag("is_main", false),
            r.record<FacilityStats>("stats")};
}

Json FacilityReportItem::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("code", code)
        .put("is_main", isMain)
        .put("stats", stats)
        .take();
}

FacilitiesTotals FacilitiesTotals::fromJson(const Json& json) {
    const JsonReader r(json);
    return {count(r, "pieces_count"), count(r, "available_pieces_count"), count(r, "projects_count"),
            count(r, "active_projects_count")};
}

Json FacilitiesTotals::toJson() const {
    return JsonWriter()
        .put("pieces_count", piecesCount)
        .put("available_pieces_count", availablePiecesCount)
        .put("projects_count", projectsCount)
        .put("active_projects_count", activeProjectsCount)
        .take();
}

FacilitiesConsolidatedReport FacilitiesConsolidatedReport::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("total_facilities", 0), r.listOf<FacilityReportItem>("facilities"),
            r.record<FacilitiesTotals>("totals")};
}

Json FacilitiesConsolidatedReport::toJson() const {
    return JsonWriter()
        .put("total_facilities", totalFacilities)
        .put("facilities", facilities)
        .put("totals", totals)
        .take();
}

}  // namespace hm

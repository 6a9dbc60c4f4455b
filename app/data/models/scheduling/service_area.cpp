#include "data/models/scheduling/service_area.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

Json PolygonPoint::toJson() const {
    return JsonWriter().put("lat", lat).put("lng", lng).take();
}

ServiceArea ServiceArea::fromJson(const Json& json) {
    const JsonReader r(json);
    ServiceArea a;
    a.id = r.text("id");
    a.companyId = r.optText("company_id");
    a.facilityId = r.optText("facility_id");
    a.label = r.optText("label");
    a.type = r.textOr("type", a.type);
    a.latitude = r.realOrZero("latitude");
    a.longitude = r.realOrZero("longitude");
    a.radiusMiles = r.numberOrNumericText("radius_miles").value_or(25.0);
    a.color = r.textOr("color", a.color);
    // Vertices never fail the read: anything that is no object is a vertex at (0, 0).
    if (const Json* points = r.find("polygon_points"); points && points->is_array()) {
        for (const Json& point : *points) {
            if (!point.is_object()) {
                a.polygonPoints.push_back({});
                continue;
            }
            const JsonReader p(point);
            a.polygonPoints.push_back({p.realOrZero("lat"), p.realOrZero("lng")});
        }
    }
    a.isActive = r.flag("is_active", true);
    a.createdAt = r.optDate("created_at");
    a.updatedAt = r.optDate("updated_at");
    return a;
}

Json ServiceArea::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("facility_id", facilityId)
        .put("label", label)
        .put("type", type)
        .put("latitude", latitude)
        .put("longitude", longitude)
        .put("radius_miles", radiusMiles)
        .put("color", color)
        .put("polygon_points", polygonPoints)
        .put("is_active", isActive)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm

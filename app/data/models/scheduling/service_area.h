#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

struct PolygonPoint {
    double lat = 0.0;
    double lng = 0.0;

    Json toJson() const;
    bool operator==(const PolygonPoint&) const = default;
};

// A zone a facility serves: a circle of `radiusMiles` around the centre, or a polygon. `type` ("circle",
// "polygon") is kept as the backend words it.
struct ServiceArea {
    QString id;
    std::optional<QString> companyId;
    std::optional<QString> facilityId;
    std::optional<QString> label;
    QString type = QStringLiteral("circle");
    double latitude = 0.0;
    double longitude = 0.0;
    double radiusMiles = 25.0;
    QString color = QStringLiteral("#4285F4");
    std::vector<PolygonPoint> polygonPoints;
    bool isActive = true;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static ServiceArea fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ServiceArea&) const = default;
};

}  // namespace hm

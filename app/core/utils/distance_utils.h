#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace hm {

struct LatLng {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const LatLng&) const = default;
};

// The route line stored with a daily route (encoded polyline, 5 decimal places) as map coordinates. A text
// cut off inside a point gives the points completed before it.
QVector<LatLng> decodePolyline(const std::optional<QString>& encoded);

class DistanceUtils {
public:
    // Feet and miles when imperial, metres and kilometres otherwise; `km` is the distance in kilometres.
    static QString formatDistance(bool imperial, double km);
};

}  // namespace hm

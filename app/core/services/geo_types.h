#pragma once

#include <vector>

#include "core/utils/distance_utils.h"

namespace hm {

// A stop of the on-device route optimiser and a geocoded address: map coordinates in decimal degrees.
using GeoPoint = LatLng;
using GeocodingResult = LatLng;

// The visiting order (indices into the optimiser's input), the total and the legs in km.
struct OptimizedRouteResult {
    std::vector<int> order;
    double totalDistanceKm = 0;
    std::vector<double> legDistancesKm;

    // Driving at 40 km/h.
    double estimatedMinutes() const { return totalDistanceKm / 40.0 * 60.0; }
    bool operator==(const OptimizedRouteResult&) const = default;
};

}  // namespace hm

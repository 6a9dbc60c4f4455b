#pragma once

#include <vector>

namespace hm {

// A stop of the on-device route optimiser, in decimal degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint&) const = default;
};

// A geocoded address, in decimal degrees.
struct GeocodingResult {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeocodingResult&) const = default;
};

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

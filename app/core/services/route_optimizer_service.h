#pragma once

#include <optional>
#include <vector>

#include "core/services/geo_types.h"

namespace hm {

// Orders one day's stops into a short driving route on the device: nearest-neighbour from every starting
// stop, the shortest kept, then improved by 2-opt. Distances are great-circle kilometres.
class RouteOptimizerService {
public:
    static RouteOptimizerService& instance();

    OptimizedRouteResult optimize(const std::optional<GeoPoint>& start,
                                  const std::vector<GeoPoint>& points) const;
    static double haversineDistance(const GeoPoint& a, const GeoPoint& b);

private:
    using Matrix = std::vector<std::vector<double>>;
    struct TwoOptResult {
        std::vector<int> order;
        double totalKm = 0;
        std::vector<double> legsKm;
    };

    static TwoOptResult twoOptImprove(std::vector<int> order, const Matrix& matrix,
                                      const std::optional<GeoPoint>& start,
                                      const std::vector<GeoPoint>& points);
    static double calculateTotalDistance(const std::vector<int>& order, const Matrix& matrix,
                                         const std::optional<GeoPoint>& start,
                                         const std::vector<GeoPoint>& points);
    static std::vector<double> calculateLegs(const std::vector<int>& order, const Matrix& matrix,
                                             const std::optional<GeoPoint>& start,
                                             const std::vector<GeoPoint>& points);
};

}  // namespace hm

#include <gtest/gtest.h>

#include <numeric>

#include "core/services/route_optimizer_service.h"

namespace hm {
namespace {

const auto& optimizer = RouteOptimizerService::instance();

TEST(RouteOptimizerTest, GreatCircleDistances) {
    EXPECT_DOUBLE_EQ(RouteOptimizerService::haversineDistance({10, 20}, {10, 20}), 0);
    EXPECT_NEAR(RouteOptimizerService::haversineDistance({0, 0}, {0, 1}), 111.19, 0.01);
}

TEST(RouteOptimizerTest, SmallInputs) {
    EXPECT_EQ(optimizer.optimize(std::nullopt, {}), OptimizedRouteResult{});
    EXPECT_EQ(optimizer.optimize(std::nullopt, {{1, 1}}), (OptimizedRouteResult{{0}, 0, {0}}));
    const auto withStart = optimizer.optimize(GeoPoint{0, 0}, {{0, 1}});
    EXPECT_EQ(withStart.order, std::vector<int>{0});
    ASSERT_EQ(withStart.legDistancesKm.size(), 1u);
    EXPECT_DOUBLE_EQ(withStart.legDistancesKm[0], withStart.totalDistanceKm);

    // Both starting stops give the same total: the first candidate wins.
    const auto two = optimizer.optimize(std::nullopt, {{0, 0}, {0, 1}});
    EXPECT_EQ(two.order, (std::vector<int>{0, 1}));
    EXPECT_EQ(two.legDistancesKm.size(), 1u);
    EXPECT_DOUBLE_EQ(two.estimatedMinutes(), two.totalDistanceKm / 40 * 60);
}

TEST(RouteOptimizerTest, StartsAtTheStopNearestTheStart) {
    // Stop 2 is nearest the start; stop 0 is only a candidate first stop when it is the nearest.
    const std::vector<GeoPoint> stops = {{0, 5}, {0, 3}, {0, 1}};
    const auto route = optimizer.optimize(GeoPoint{0, 0}, stops);
    EXPECT_EQ(route.order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(route.legDistancesKm.size(), 3u);
    EXPECT_NEAR(route.totalDistanceKm, RouteOptimizerService::haversineDistance({0, 0}, {0, 5}), 1e-9);
}

TEST(RouteOptimizerTest, LegsAddUpAndTheRouteVisitsEveryStopOnce) {
    // A ring of stops given out of order: nearest-neighbour plus 2-opt must find the ring.
    const std::vector<GeoPoint> stops = {{0, 0}, {1, 1}, {0, 1}, {1, 0}, {0.5, 1.2}, {0.5, -0.2}};
    const auto route = optimizer.optimize(std::nullopt, stops);
    std::vector<int> sorted = route.order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NEAR(std::accumulate(route.legDistancesKm.begin(), route.legDistancesKm.end(), 0.0),
                route.totalDistanceKm, 1e-9);
    // No simple reversal of a stretch makes it shorter by more than a metre.
    for (size_t i = 0; i + 2 < route.order.size(); ++i) {
        for (size_t j = i + 2; j < route.order.size(); ++j) {
            auto candidate = route.order;
            std::reverse(candidate.begin() + i + 1, candidate.begin() + j + 1);
            double total = 0;
            for (size_t k = 1; k < candidate.size(); ++k)
                total +=
                    RouteOptimizerService::haversineDistance(stops[candidate[k - 1]], stops[candidate[k]]);
            EXPECT_GE(total, route.totalDistanceKm - 0.001);
        }
    }
}

}  // namespace
}  // namespace hm

#include "core/services/route_optimizer_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hm {

RouteOptimizerService& RouteOptimizerService::instance() {
    static RouteOptimizerService service;
    return service;
}

double RouteOptimizerService::haversineDistance(const GeoPoint& a, const GeoPoint& b) {
    constexpr double pi = 3.141592653589793;
    const double phi1 = a.latitude * pi / 180;
    const double phi2 = b.latitude * pi / 180;
    const double dPhi = (b.latitude - a.latitude) * pi / 180;
    const double dLambda = (b.longitude - a.longitude) * pi / 180;
    const double h = std::pow(std::sin(dPhi / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * 6371;
}

double RouteOptimizerService::calculateTotalDistance(const std::vector<int>& order, const Matrix& matrix,
                                                     const std::optional<GeoPoint>& start,
                                                     const std::vector<GeoPoint>& points) {
    if (order.empty()) return 0;
    double total = start ? haversineDistance(*start, points[order.front()]) : 0;
    for (size_t i = 1; i < order.size(); ++i) total += matrix[order[i - 1]][order[i]];
    return total;
}

std::vector<double> RouteOptimizerService::calculateLegs(const std::vector<int>& order, const Matrix& matrix,
                                                         const std::optional<GeoPoint>& start,
                                                         const std::vector<GeoPoint>& points) {
    std::vector<double> legs;
    if (order.empty()) return legs;
    if (start) legs.push_back(haversineDistance(*start, points[order.front()]));
    for (size_t i = 1; i < order.size(); ++i) legs.push_back(matrix[order[i - 1]][order[i]]);
    return legs;
}

RouteOptimizerService::TwoOptResult RouteOptimizerService::twoOptImprove(
    std::vector<int> order, const Matrix& matrix, const std::optional<GeoPoint>& start,
    const std::vector<GeoPoint>& points) {
    const int length = int(order.size());
    bool improved = true;
    while (improved) {
        improved = false;
        for (int i = 0; i <= length - 2; ++i) {
            for (int j = i + 2; j <= length - 1; ++j) {
                std::vector<int> candidate = order;
                std::reverse(candidate.begin() + i + 1, candidate.begin() + j + 1);
                if (calculateTotalDistance(candidate, matrix, start, points) <
                    calculateTotalDistance(order, matrix, start, points) - 0.001) {
                    order = std::move(candidate);
                    improved = true;
                }
            }
        }
    }
    return {order, calculateTotalDistance(order, matrix, start, points),
            calculateLegs(order, matrix, start, points)};
}

OptimizedRouteResult RouteOptimizerService::optimize(const std::optional<GeoPoint>& start,
                                                     const std::vector<GeoPoint>& points) const {
    const int n = int(points.size());
    if (n == 0) return {};
    if (n == 1) {
        if (start) {
            const double d = haversineDistance(*start, points[0]);
            return {{0}, d, {d}};
        }
        return {{0}, 0, {0}};
    }

    Matrix matrix(n, std::vector<double>(n, 0));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) matrix[a][b] = haversineDistance(points[a], points[b]);

    int nearestToStart = 0;
    if (start) {
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < n; ++i) {
            const double d = haversineDistance(*start, points[i]);
            if (d < best) {
                best = d;
                nearestToStart = i;
            }
        }
    }

    std::vector<int> bestOrder;
    std::vector<double> bestLegs;
    double bestTotal = std::numeric_limits<double>::infinity();
    for (int c = 0; c < n; ++c) {
        const int first = (start && c == 0) ? nearestToStart : c;
        std::vector<int> order{first};
        std::vector<double> legs;
        double total = 0;
        if (start) {
            const double d = haversineDistance(*start, points[first]);
            legs.push_back(d);
            total = d;
        }
        std::vector<bool> visited(n, false);
        visited[first] = true;
        while (int(order.size()) < n) {
            int next = -1;
            double nextDistance = std::numeric_limits<double>::infinity();
            for (int k = 0; k < n; ++k) {
                if (!visited[k] && matrix[order.back()][k] < nextDistance) {
                    nextDistance = matrix[order.back()][k];
                    next = k;
                }
            }
            if (next < 0) break;
            visited[next] = true;
            order.push_back(next);
            legs.push_back(nextDistance);
            total += nextDistance;
        }
        if (total < bestTotal) {
            bestTotal = total;
            bestOrder = std::move(order);
            bestLegs = std::move(legs);
        }
    }

    if (bestOrder.size() > 3) {
        TwoOptResult improved = twoOptImprove(bestOrder, matrix, start, points);
        return {improved.order, improved.totalKm, improved.legsKm};
    }
    return {bestOrder, bestTotal, bestLegs};
}

}  // namespace hm

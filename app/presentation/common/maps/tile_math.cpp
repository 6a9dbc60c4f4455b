#include "presentation/common/maps/tile_math.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace hm {

QPointF TileMath::project(double latitude, double longitude, double zoom) {
    const double lat = std::clamp(latitude, -kMaxLatitude, kMaxLatitude) * M_PI / 180.0;
    const double scale = kTileSize * std::pow(2.0, zoom);
    const double x = (longitude + 180.0) / 360.0 * scale;
    const double y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0 * scale;
    return {x, y};
}

QPointF TileMath::unproject(const QPointF& pixel, double zoom) {
    const double scale = kTileSize * std::pow(2.0, zoom);
    const double longitude = pixel.x() / scale * 360.0 - 180.0;
    const double n = M_PI - 2.0 * M_PI * pixel.y() / scale;
    const double latitude = 180.0 / M_PI * std::atan(std::sinh(n));
    return {longitude, latitude};
}

QPoint TileMath::tileOf(double latitude, double longitude, int zoom) {
    const QPointF pixel = project(latitude, longitude, zoom);
    const int last = (1 << zoom) - 1;
    return {std::clamp(static_cast<int>(std::floor(pixel.x() / kTileSize)), 0, last),
            std::clamp(static_cast<int>(std::floor(pixel.y() / kTileSize)), 0, last)};
}

double TileMath::metresPerPixel(double latitude, double zoom) {
    constexpr double kEarthCircumference = 40075016.686;
    return kEarthCircumference * std::cos(latitude * M_PI / 180.0) / (kTileSize * std::pow(2.0, zoom));
}

}  // namespace hm

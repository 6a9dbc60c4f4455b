#pragma once

#include <QPointF>

namespace hm {

// Web Mercator (EPSG:3857) with 256-pixel tiles: world pixels at a zoom level and the tile under them.
struct TileMath {
    static constexpr int kTileSize = 256;
    static constexpr double kMaxLatitude = 85.05112878;

    // World pixel of a point at `zoom` (fractional zooms scale continuously).
    static QPointF project(double latitude, double longitude, double zoom);
    // Latitude (y) and longitude (x) of a world pixel at `zoom`.
    static QPointF unproject(const QPointF& pixel, double zoom);
    // Column and row of the tile holding the point at a whole zoom level.
    static QPoint tileOf(double latitude, double longitude, int zoom);
    // Metres per world pixel at a latitude and zoom (for circles given in metres).
    static double metresPerPixel(double latitude, double zoom);
};

}  // namespace hm

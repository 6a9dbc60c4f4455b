#pragma once

#include <QString>
#include <QStringList>

namespace hm {

// Where the tile services live. Host names and the key are settings of the build, never part of the
// sources, and never written to a log.
struct MapTileSettings {
    QString basemapHost;
    QString basemapKey;
    QString satelliteHost;

    static MapTileSettings fromBuild();
};

// A raster tile layer: its URL template ({s} subdomain, {z} {x} {y} tile, {r} high-density suffix) and
// the zoom levels it serves.
struct TileLayer {
    QString urlTemplate;
    QStringList subdomains;
    int maxNativeZoom = 19;  // above it, tiles of this level are enlarged
    int maxZoom = 19;

    // The street basemap in the light or dark style.
    static TileLayer carto(const MapTileSettings& settings, bool dark, int maxZoom = 19);
    static TileLayer satellite(const MapTileSettings& settings);

    // The address of one tile; tiles spread over the subdomains by position.
    QString tileUrl(int zoom, int x, int y) const;
    bool isConfigured() const { return !urlTemplate.isEmpty(); }
};

}  // namespace hm

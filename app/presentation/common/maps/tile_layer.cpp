#include "presentation/common/maps/tile_layer.h"

namespace hm {

#ifndef HM_MAP_TILE_HOST
#define HM_MAP_TILE_HOST ""
#endif
#ifndef HM_MAP_TILE_KEY
#define HM_MAP_TILE_KEY ""
#endif
#ifndef HM_SATELLITE_TILE_HOST
#define HM_SATELLITE_TILE_HOST ""
#endif

MapTileSettings MapTileSettings::fromBuild() {
    return {QStringLiteral(HM_MAP_TILE_HOST), QStringLiteral(HM_MAP_TILE_KEY),
            QStringLiteral(HM_SATELLITE_TILE_HOST)};
}

TileLayer TileLayer::carto(const MapTileSettings& settings, bool dark, int maxZoom) {
    TileLayer layer;
    if (!settings.basemapHost.isEmpty()) {
        layer.urlTemplate = QStringLiteral("https://{s}.") + settings.basemapHost + u'/' +
                            (dark ? QStringLiteral("dark_all") : QStringLiteral("rastertiles/voyager")) +
                            QStringLiteral("/{z}/{x}/{y}{r}.png?key=") + settings.basemapKey;
    }
    layer.subdomains = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    layer.maxNativeZoom = maxZoom;
    layer.maxZoom = maxZoom;
    return layer;
}

TileLayer TileLayer::satellite(const MapTileSettings& settings) {
    TileLayer layer;
    if (!settings.satelliteHost.isEmpty())
        layer.urlTemplate = QStringLiteral("https://") + settings.satelliteHost +
                            QStringLiteral("/ArcGIS/rest/services/World_Imagery/MapServer/tile/{z}/{y}/{x}");
    layer.maxNativeZoom = 20;
    layer.maxZoom = 22;
    return layer;
}

QString TileLayer::tileUrl(int zoom, int x, int y) const {
    QString url = urlTemplate;
    const QString subdomain = subdomains.isEmpty() ? QString() : subdomains[(x + y) % subdomains.size()];
    url.replace(QStringLiteral("{s}"), subdomain);
    url.replace(QStringLiteral("{z}"), QString::number(zoom));
    url.replace(QStringLiteral("{x}"), QString::number(x));
    url.replace(QStringLiteral("{y}"), QString::number(y));
    url.replace(QStringLiteral("{r}"), QString());
    return url;
}

}  // namespace hm

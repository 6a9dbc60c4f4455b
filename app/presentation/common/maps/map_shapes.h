#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "core/services/geo_types.h"

namespace hm {

struct MapMarkerData {
    QString id;
    double latitude = 0;
    double longitude = 0;
    QString label;
    QColor color;
    QString imageUrl;
    std::function<void()> onTap;
    double opacity = 1.0;
    QString caption;
};

struct MapPolylineData {
    QList<GeoPoint> points;
    QColor color;
    double width = 3;
    bool dashed = false;
};

struct MapPolygonData {
    QList<GeoPoint> points;
    QColor color;
    double fillOpacity = 0.15;
    double borderWidth = 2;
};

struct MapCircleData {
    double latitude = 0;
    double longitude = 0;
    double radiusMetres = 0;
    QColor color;
    double fillOpacity = 0.15;
    double borderWidth = 2;
};

}  // namespace hm

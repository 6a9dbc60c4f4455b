#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/common/maps/map_shapes.h"
#include "presentation/common/maps/tile_layer.h"

class QToolButton;

namespace hm {

class TileCache;

struct UniversalMapOptions {
    double latitude = 0;
    double longitude = 0;
    double zoom = 12;
    int maxZoom = 18;
    QList<MapMarkerData> markers;
    QList<MapPolylineData> polylines;
    QList<MapCircleData> circles;
    QList<MapPolygonData> polygons;
    bool showZoomControls = false;
    bool interactive = true;
    bool scrollWheelZoom = false;
    std::function<void()> onTap;
    std::optional<double> myLatitude;
    std::optional<double> myLongitude;
    // The basemap; by default the street style for the theme's brightness from the build's settings.
    std::optional<TileLayer> layer;
};

// The map view of every screen that shows a place: raster basemap, markers under circles, polygons and
// lines, optional zoom and my-location buttons, drag and wheel gestures. The starting centre and zoom
// are only starting values; moveTo moves the camera afterwards.
class UniversalMap : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 3;

    explicit UniversalMap(UniversalMapOptions options, QWidget* parent = nullptr);

    double zoom() const { return zoom_; }
    GeoPoint center() const { return center_; }
    void moveTo(GeoPoint center, double zoom);
    void zoomIn();
    void zoomOut();
    void goToMyLocation();

    void setMarkers(QList<MapMarkerData> markers);
    const TileLayer& layer() const { return layer_; }
    TileCache* tileCache() const { return tiles_; }
    // The tiles (zoom, x, y) covering the view right now.
    QList<QPoint> visibleTiles(int* tileZoom = nullptr) const;
    // Screen position of a point in this view.
    QPointF toScreen(double latitude, double longitude) const;

    QToolButton* zoomInButton() const { return zoomInButton_; }
    QToolButton* zoomOutButton() const { return zoomOutButton_; }
    QToolButton* myLocationButton() const { return myLocationButton_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintTiles(QPainter& painter);
    void paintShapes(QPainter& painter);
    void paintMarkers(QPainter& painter);
    void placeButtons();
    int tileZoom() const;
    const MapMarkerData* markerAt(const QPointF& position) const;
    QRectF markerRect(const MapMarkerData& marker) const;

    UniversalMapOptions options_;
    TileLayer layer_;
    TileCache* tiles_;
    GeoPoint center_;
    double zoom_;
    QPointF pressPosition_;
    QPointF lastDrag_;
    bool dragging_ = false;
    bool pressed_ = false;
    QWidget* buttons_ = nullptr;
    QToolButton* zoomInButton_ = nullptr;
    QToolButton* zoomOutButton_ = nullptr;
    QToolButton* myLocationButton_ = nullptr;
};

}  // namespace hm

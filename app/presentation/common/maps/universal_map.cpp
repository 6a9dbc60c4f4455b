#include "presentation/common/maps/universal_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/maps/tile_cache.h"
#include "presentation/common/maps/tile_math.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

constexpr char16_t kMyLocation = 0xe55c;  // my_location
constexpr char16_t kRemove = 0xe15b;      // remove
constexpr char16_t kPin = 0xe55f;         // location_on
constexpr int kDragThreshold = 4;

QToolButton* zoomButton(char16_t glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    const HmColors& colors = hmColors(parent);
    button->setIcon(glyphIcon(glyph, 24, colors[u"ink"]));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(AppColors::css(colors[u"surface"]), AppColors::css(colors[u"line"]))
            .arg(qRound(scaledRadius(parent, 8))));
    return button;
}

}  // namespace

UniversalMap::UniversalMap(UniversalMapOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , tiles_(new TileCache(this))
    , center_{options_.latitude, options_.longitude}
    , zoom_(std::clamp(options_.zoom, double(kMinZoom), double(options_.maxZoom))) {
    setObjectName(QStringLiteral("UniversalMap"));
    setMouseTracking(true);
    setMinimumSize(120, 120);
    layer_ = options_.layer.value_or(
        TileLayer::carto(MapTileSettings::fromBuild(), hmColors(this).isDark(), options_.maxZoom));
    connect(tiles_, &TileCache::tileLoaded, this, [this] { update(); });
    const bool myLocation = options_.myLatitude && options_.myLongitude;
    if (options_.showZoomControls || myLocation) {
        buttons_ = new QWidget(this);
        auto* column = new QVBoxLayout(buttons_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        if (myLocation) {
            myLocationButton_ = zoomButton(kMyLocation, buttons_);
            myLocationButton_->setObjectName(QStringLiteral("MapMyLocation"));
            connect(myLocationButton_, &QToolButton::clicked, this, &UniversalMap::goToMyLocation);
            column->addWidget(myLocationButton_);
        }
        if (options_.showZoomControls) {
            zoomInButton_ = zoomButton(Glyph::add, buttons_);
            zoomInButton_->setObjectName(QStringLiteral("MapZoomIn"));
            connect(zoomInButton_, &QToolButton::clicked, this, &UniversalMap::zoomIn);
            column->addWidget(zoomInButton_);
            zoomOutButton_ = zoomButton(kRemove, buttons_);
            zoomOutButton_->setObjectName(QStringLiteral("MapZoomOut"));
            connect(zoomOutButton_, &QToolButton::clicked, this, &UniversalMap::zoomOut);
            column->addWidget(zoomOutButton_);
        }
        buttons_->adjustSize();
    }
}

void UniversalMap::moveTo(GeoPoint center, double zoom) {
    center_ = center;
    zoom_ = std::clamp(zoom, double(kMinZoom), double(options_.maxZoom));
    update();
}

void UniversalMap::zoomIn() {
    if (zoom_ < options_.maxZoom) moveTo(center_, zoom_ + 1);
}

void UniversalMap::zoomOut() {
    if (zoom_ > kMinZoom) moveTo(center_, zoom_ - 1);
}

void UniversalMap::goToMyLocation() {
    if (options_.myLatitude && options_.myLongitude)
        moveTo({*options_.myLatitude, *options_.myLongitude}, 14);
}

void UniversalMap::setMarkers(QList<MapMarkerData> markers) {
    options_.markers = std::move(markers);
    update();
}

int UniversalMap::tileZoom() const {
    return std::clamp(static_cast<int>(std::round(zoom_)), 0, std::max(layer_.maxNativeZoom, 0));
}

QPointF UniversalMap::toScreen(double latitude, double longitude) const {
    const QPointF world = TileMath::project(latitude, longitude, zoom_);
    const QPointF centre = TileMath::project(center_.latitude, center_.longitude, zoom_);
    return world - centre + QPointF(width() / 2.0, height() / 2.0);
}

QList<QPoint> UniversalMap::visibleTiles(int* zoomOut) const {
    const int z = tileZoom();
    if (zoomOut) *zoomOut = z;
    const double scale = std::pow(2.0, zoom_ - z);  // screen pixels per tile pixel
    const QPointF centre = TileMath::project(center_.latitude, center_.longitude, z);
    const double halfW = width() / 2.0 / scale;
    const double halfH = height() / 2.0 / scale;
    const int last = (1 << z) - 1;
    // A tile whose edge merely touches the view's edge shows no pixel and is not fetched.
    const int x0 = std::max(0, static_cast<int>(std::floor((centre.x() - halfW) / TileMath::kTileSize)));
    const int x1 =
        std::min(last, static_cast<int>(std::ceil((centre.x() + halfW) / TileMath::kTileSize)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((centre.y() - halfH) / TileMath::kTileSize)));
    const int y1 =
        std::min(last, static_cast<int>(std::ceil((centre.y() + halfH) / TileMath::kTileSize)) - 1);
    QList<QPoint> tiles;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) tiles << QPoint(x, y);
    return tiles;
}

void UniversalMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0xFFE0E0E0));
    paintTiles(painter);
    // Markers lie under the shapes, so a route passes over the stops it connects.
    paintMarkers(painter);
    paintShapes(painter);
}

void UniversalMap::paintTiles(QPainter& painter) {
    if (!layer_.isConfigured()) return;
    int z = 0;
    const QList<QPoint> tiles = visibleTiles(&z);
    const double scale = std::pow(2.0, zoom_ - z);
    const QPointF centre = TileMath::project(center_.latitude, center_.longitude, z);
    const QPointF origin = QPointF(width() / 2.0, height() / 2.0) - centre * scale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QPoint& t : tiles) {
        const QImage image = tiles_->tile(layer_.tileUrl(z, t.x(), t.y()));
        if (image.isNull()) continue;
        const QRectF target(origin.x() + t.x() * TileMath::kTileSize * scale,
                            origin.y() + t.y() * TileMath::kTileSize * scale, TileMath::kTileSize * scale,
                            TileMath::kTileSize * scale);
        painter.drawImage(target, image);
    }
}

void UniversalMap::paintShapes(QPainter& painter) {
    for (const MapCircleData& circle : options_.circles) {
        const QPointF centre = toScreen(circle.latitude, circle.longitude);
        const double radius = circle.radiusMetres / TileMath::metresPerPixel(circle.latitude, zoom_);
        painter.setPen(QPen(circle.color, circle.borderWidth));
        painter.setBrush(AppColors::withAlpha(circle.color, circle.fillOpacity));
        painter.drawEllipse(centre, radius, radius);
    }
    for (const MapPolygonData& polygon : options_.polygons) {
        QPolygonF points;
        for (const GeoPoint& p : polygon.points) points << toScreen(p.latitude, p.longitude);
        painter.setPen(QPen(polygon.color, polygon.borderWidth));
        painter.setBrush(AppColors::withAlpha(polygon.color, polygon.fillOpacity));
        painter.drawPolygon(points);
    }
    painter.setBrush(Qt::NoBrush);
    for (const MapPolylineData& line : options_.polylines) {
        QPolygonF points;
        for (const GeoPoint& p : line.points) points << toScreen(p.latitude, p.longitude);
        QPen pen(line.color, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (line.dashed) pen.setDashPattern({10 / line.width, 8 / line.width});
        painter.setPen(pen);
        painter.drawPolyline(points);
    }
}

QRectF UniversalMap::markerRect(const MapMarkerData& marker) const {
    const QPointF at = toScreen(marker.latitude, marker.longitude);
    const QSizeF size = marker.caption.isEmpty() ? QSizeF(40, 40) : QSizeF(64, 60);
    return QRectF(at - QPointF(size.width() / 2, size.height() / 2), size);
}

void UniversalMap::paintMarkers(QPainter& painter) {
    const HmColors& colors = hmColors(this);
    for (const MapMarkerData& marker : options_.markers) {
        const QRectF box = markerRect(marker);
        painter.save();
        painter.setOpacity(std::clamp(marker.opacity, 0.0, 1.0));
        const QRectF circle(box.center().x() - 20, box.top() + (marker.caption.isEmpty() ? 0 : 2), 40, 40);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 64));
        painter.drawEllipse(circle.translated(0, 2));
        painter.setBrush(marker.color);
        painter.setPen(QPen(colors[u"surface"], 2));
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const QPixmap pin = glyphPixmap(kPin, 24, QColor(Qt::white));
        painter.drawPixmap(QPointF(circle.center().x() - 12, circle.center().y() - 12), pin);
        if (!marker.caption.isEmpty()) {
            QFont font = painter.font();
            font.setPixelSize(10);
            font.setWeight(QFont::Medium);
            painter.setFont(font);
            const QString text = QFontMetrics(font).elidedText(marker.caption, Qt::ElideRight, 60);
            const QRectF plate(box.center().x() - 32, circle.bottom() + 2, 64, 14);
            painter.setPen(Qt::NoPen);
            painter.setBrush(AppColors::withAlpha(colors[u"surface"], 0.85));
            painter.drawRoundedRect(plate, 4, 4);
            painter.setPen(colors[u"muted"]);
            painter.drawText(plate, Qt::AlignCenter, text);
        }
        painter.restore();
    }
}

const MapMarkerData* UniversalMap::markerAt(const QPointF& position) const {
    for (auto it = options_.markers.crbegin(); it != options_.markers.crend(); ++it)
        if (markerRect(*it).contains(position)) return &*it;
    return nullptr;
}

void UniversalMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void UniversalMap::placeButtons() {
    if (!buttons_) return;
    buttons_->adjustSize();
    buttons_->move(width() - buttons_->width() - 16, height() - buttons_->height() - 16);
}

void UniversalMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastDrag_ = event->position();
}

void UniversalMap::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        const MapMarkerData* marker = markerAt(event->position());
        setToolTip(marker ? marker->label : QString());
        return;
    }
    if (!options_.interactive) return;
    if (!dragging_ && (event->position() - pressPosition_).manhattanLength() < kDragThreshold) return;
    dragging_ = true;
    const QPointF delta = event->position() - lastDrag_;
    lastDrag_ = event->position();
    const QPointF centre = TileMath::project(center_.latitude, center_.longitude, zoom_) - delta;
    const QPointF geo = TileMath::unproject(centre, zoom_);
    center_ = {geo.y(), geo.x()};
    update();
}

void UniversalMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // Moving the pointer past the drag threshold is never a tap, even where the map itself stays put.
    if (dragging_ || (event->position() - pressPosition_).manhattanLength() >= kDragThreshold) return;
    if (const MapMarkerData* marker = markerAt(event->position())) {
        if (marker->onTap) marker->onTap();
        return;
    }
    if (options_.onTap) options_.onTap();
}

void UniversalMap::mouseDoubleClickEvent(QMouseEvent* event) {
    if (options_.interactive && event->button() == Qt::LeftButton) zoomIn();
}

void UniversalMap::wheelEvent(QWheelEvent* event) {
    if (!options_.interactive || !options_.scrollWheelZoom) return event->ignore();
    const double steps = event->angleDelta().y() / 120.0;
    moveTo(center_, zoom_ + steps * 0.5);
    event->accept();
}

void UniversalMap::changeEvent(QEvent* event) {
    // A change of theme switches the basemap between its light and dark styles.
    if (event->type() == QEvent::StyleChange && !options_.layer)
        layer_ = TileLayer::carto(MapTileSettings::fromBuild(), hmColors(this).isDark(), options_.maxZoom);
    QWidget::changeEvent(event);
}

}  // namespace hm

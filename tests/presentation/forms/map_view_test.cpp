#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "presentation/common/maps/tile_cache.h"
#include "presentation/common/maps/tile_layer.h"
#include "presentation/common/maps/tile_math.h"
#include "presentation/common/maps/universal_map.h"
#include "support/fake_backend.h"
#include "support/qt_print.h"
#include "support/sample_tile.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(TileMath, TilesOfKnownPlaces) {
    struct Case {
        double lat, lon;
        int zoom, x, y;
    };
    for (const Case& c :
         {Case{0, 0, 1, 1, 1}, Case{51.5074, -0.1278, 10, 511, 340}, Case{-23.5505, -46.6333, 12, 1517, 2323},
          Case{85.1, 179.99, 3, 7, 0}, Case{-89.0, -180.0, 4, 0, 15}}) {
        EXPECT_EQ(TileMath::tileOf(c.lat, c.lon, c.zoom), QPoint(c.x, c.y))
            << c.lat << "," << c.lon << "@" << c.zoom;
    }
    const QPointF pixel = TileMath::project(38.7223, -9.1393, 14.5);
    const QPointF back = TileMath::unproject(pixel, 14.5);
    EXPECT_NEAR(back.y(), 38.7223, 1e-9);
    EXPECT_NEAR(back.x(), -9.1393, 1e-9);
}

TEST(TileLayer, UrlTemplatesFromSettings) {
    const MapTileSettings settings{QStringLiteral("tiles.example.test"), QStringLiteral("abc_defg_1_0123"),
                                   QStringLiteral("imagery.example.test")};
    const TileLayer light = TileLayer::carto(settings, false, 18);
    EXPECT_EQ(
        light.tileUrl(5, 3, 4),
        QStringLiteral("https://d.tiles.example.test/rastertiles/voyager/5/3/4.png?key=abc_defg_1_0123"));
    EXPECT_EQ(TileLayer::carto(settings, true).tileUrl(5, 0, 0),
              QStringLiteral("https://a.tiles.example.test/dark_all/5/0/0.png?key=abc_defg_1_0123"));
    EXPECT_EQ(light.maxZoom, 18);
    const TileLayer satellite = TileLayer::satellite(settings);
    EXPECT_EQ(satellite.tileUrl(7, 10, 20),
              QStringLiteral(
                  "https://imagery.example.test/ArcGIS/rest/services/World_Imagery/MapServer/tile/7/20/10"));
    EXPECT_EQ(satellite.maxNativeZoom, 20);
    EXPECT_EQ(satellite.maxZoom, 22);
    EXPECT_FALSE(TileLayer::carto(MapTileSettings{}, false).isConfigured()) << "no host: no requests at all";
}

TEST(UniversalMap, FetchesTheVisibleTilesOnceAndStaysQuietOnFailures) {
    test::FakeBackend backend;
    const QByteArray png = test::sampleTilePng(QColor(0xFF9CC3A6));
    backend.on("GET", QStringLiteral("/tiles/:z/:x/:y"), [&](const test::RecordedRequest& request) {
        if (request.path.endsWith(u"/5")) return test::Answer::error(500, QStringLiteral("down"));
        return test::Answer::text(png, "image/png");
    });
    TileLayer layer;
    layer.urlTemplate = backend.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}");
    layer.maxNativeZoom = layer.maxZoom = 18;
    UniversalMapOptions options;
    options.latitude = 0;
    options.longitude = 0;
    options.zoom = 2;  // below the lowest zoom: the camera starts at 3
    options.layer = layer;
    UniversalMap map(options);
    map.resize(1024, 1024);
    int zoom = -1;
    const QList<QPoint> tiles = map.visibleTiles(&zoom);
    EXPECT_EQ(zoom, 3);
    // A 1024 view centred on 0,0 at zoom 3 covers columns and rows 2 to 5 of the 8 x 8 world; the tiles
    // that only touch its edges are left out.
    EXPECT_EQ(tiles.size(), 16);
    EXPECT_EQ(tiles.first(), QPoint(2, 2));
    EXPECT_EQ(tiles.last(), QPoint(5, 5));
    map.show();
    ASSERT_TRUE(backend.waitForRequests(16));
    ASSERT_TRUE(test::waitUntil([&] { return map.tileCache()->loadedCount() == 12; }));
    map.repaint();
    QTest::qWait(50);
    map.repaint();
    EXPECT_EQ(backend.requests().size(), 16) << "loaded and failed tiles are not fetched again";
    EXPECT_EQ(backend.requestsTo("GET", QStringLiteral("/tiles/3/3/2")).size(), 1);
    const QImage shot = map.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(0xFF9CC3A6));    // tile 2,2 loaded
    EXPECT_EQ(shot.pixelColor(10, 1000), QColor(0xFFE0E0E0));  // row 5 failed: the background shows
}

// Press, move in steps and release, as a mouse drag delivers them.
void drag(QWidget* widget, QPoint from, QPoint to) {
    auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(UniversalMap, ZoomButtonsLimitsAndGestures) {
    int taps = 0;
    UniversalMapOptions options;
    options.zoom = 17.5;
    options.showZoomControls = true;
    options.myLatitude = 38.7;
    options.interactive = false;
    options.onTap = [&] { ++taps; };
    options.layer = TileLayer{};
    UniversalMap map(options);
    map.resize(400, 300);
    map.show();
    EXPECT_EQ(map.myLocationButton(), nullptr) << "one coordinate alone shows no my-location button";
    ASSERT_TRUE(test::click(map.zoomInButton()));
    EXPECT_DOUBLE_EQ(map.zoom(), 18);
    ASSERT_TRUE(test::click(map.zoomInButton()));
    EXPECT_DOUBLE_EQ(map.zoom(), 18);
    map.moveTo(map.center(), 3);
    ASSERT_TRUE(test::click(map.zoomOutButton()));
    EXPECT_DOUBLE_EQ(map.zoom(), 3);
    // Not interactive: a drag does not move the camera, a tap still reaches the caller.
    const GeoPoint before = map.center();
    drag(&map, QPoint(100, 100), QPoint(200, 150));
    EXPECT_DOUBLE_EQ(map.center().longitude, before.longitude);
    EXPECT_EQ(taps, 0) << "a drag is not a tap";
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(taps, 1);

    options.interactive = true;
    options.myLongitude = -9.1;
    options.zoom = 10;
    UniversalMap moving(options);
    moving.resize(400, 300);
    moving.show();
    ASSERT_NE(moving.myLocationButton(), nullptr);
    QWheelEvent wheel(QPointF(200, 150), moving.mapToGlobal(QPointF(200, 150)), {}, QPoint(0, 120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&moving, &wheel);
    EXPECT_DOUBLE_EQ(moving.zoom(), 10) << "wheel zoom is off unless asked for";
    drag(&moving, QPoint(100, 100), QPoint(200, 100));
    EXPECT_LT(moving.center().longitude, 0) << "dragging right moves the view west";
    ASSERT_TRUE(test::click(moving.myLocationButton()));
    EXPECT_DOUBLE_EQ(moving.zoom(), 14);
    EXPECT_DOUBLE_EQ(moving.center().latitude, 38.7);
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/colors/color_swatch_tile.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ColorFromHex, ReadsStoredColourTexts) {
    struct Case {
        const char* text;
        QRgb argb;
    };
    for (const Case& c :
         {Case{"#1976D2", 0xFF1976D2}, Case{"1976d2", 0xFF1976D2}, Case{"801976D2", 0x801976D2},
          Case{"#80#1976D2", 0x801976D2}, Case{"#FFF", 0x000FFFFF}, Case{"xyz", 0xFF9E9E9E},
          Case{"#12345678901", 0xFF9E9E9E}, Case{"-1", 0xFF9E9E9E}}) {
        EXPECT_EQ(colorFromHex(QString::fromLatin1(c.text)).rgba(), c.argb) << c.text;
    }
}

TEST(ColorSwatchTile, TapsAndMarksTheSelectedColour) {
    int taps = 0;
    ColorSwatchTile::Options options;
    options.color = QColor(0xFFF5F5F5);
    options.onTap = [&] { ++taps; };
    ColorSwatchTile tile(options);
    tile.show();
    ASSERT_TRUE(test::click(&tile));
    EXPECT_EQ(taps, 1);
    const QPoint middle = tile.rect().center();
    EXPECT_EQ(tile.grab().toImage().pixelColor(middle), QColor(0xFFF5F5F5));
    const auto darkPixels = [&] {
        const QImage shot = tile.grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) dark += shot.pixelColor(x, y).lightness() < 100;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);
    tile.setSelected(true);
    // The check mark on a light colour is drawn dark.
    ASSERT_TRUE(test::waitUntil([&] { return darkPixels() > 20; }));
    EXPECT_TRUE(tile.isSelected());
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>

#include "presentation/common/colors/color_picker_tile.h"
#include "presentation/common/colors/color_settings_section.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ColorSettingTiles, FiveTilesMakeThreeRowsWithTheLastRightHalfEmpty) {
    QList<ColorPickerTile*> tiles;
    for (int i = 0; i < 5; ++i)
        tiles << new ColorPickerTile(QStringLiteral("Colour %1").arg(i), QStringLiteral("#112233"), {});
    ColorSettingsSection section(QStringLiteral("Brand"), tiles);
    EXPECT_EQ(section.rowCount(), 3);
    auto* grid = section.findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->itemAtPosition(2, 0), nullptr);
    EXPECT_EQ(grid->itemAtPosition(2, 1), nullptr);
    EXPECT_TRUE(grid->itemAtPosition(2, 0)->widget()->isAncestorOf(tiles[4]));

    ColorSettingsSection empty(QStringLiteral("Brand"), {});
    empty.show();
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.findChildren<ColorPickerTile*>().size(), 0);
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByText(&empty, QStringLiteral("Brand")) != nullptr; }));
}

TEST(ColorSettingTiles, TheTileShowsUpperCaseHexAndPassesOnTheDialogsChoice) {
    QString handed;
    ColorPickerTile tile(QStringLiteral("Accent"), QStringLiteral("#1a2b3c"),
                         [&handed](const QString& hex) { handed = hex; });
    tile.show();
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByText(&tile, QStringLiteral("#1A2B3C")) != nullptr; }));
    QString opened;
    ColorPickerTile::setOpener(
        [&opened](QWidget*, const QString& hex, std::function<void(const QString&)> onChosen) {
            opened = hex;
            onChosen(QStringLiteral("#abcdef"));
        });
    tile.openPicker();
    ColorPickerTile::setOpener({});
    EXPECT_EQ(opened, QStringLiteral("#1a2b3c"));
    EXPECT_EQ(handed, QStringLiteral("#abcdef"));
    EXPECT_EQ(tile.hex(), QStringLiteral("#1a2b3c"));
}

}  // namespace
}  // namespace hm

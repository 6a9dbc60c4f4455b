#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "presentation/common/images/user_avatar.h"
#include "presentation/common/table/table_cell_painter.h"

namespace hm {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QImage paintedCell(const TableCellParts& parts, int width) {
    QImage image(width, 48, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    TableCellPainter::paint(painter, QRect(0, 0, width, 48), parts);
    painter.end();
    return image;
}

// Columns of the cell's middle line where the colour is painted.
QList<int> columnsOf(const QImage& image, QRgb color, int y = 24) {
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == color) columns << x;
    return columns;
}

TableCellPill solidPill(const QString& label, QRgb background) {
    TableCellPill pill;
    pill.label = label;
    pill.background = QColor::fromRgba(background);
    pill.foreground = QColor::fromRgba(0xFF101010);
    pill.horizontalPadding = 10;
    return pill;
}

TEST(TableCellPainter, DrawsTheAvatarTextAndPillsInOrder) {
    TableCellParts parts;
    parts.avatar = true;
    parts.avatarName = QStringLiteral("Ana Costa");
    parts.text = QStringLiteral("Ana Costa");
    parts.textColor = QColor::fromRgba(0xFF202020);
    parts.pills << solidPill(QStringLiteral("Inactive"), 0xFFF0C040);

    const QImage image = paintedCell(parts, 400);

    const QList<int> avatar = columnsOf(image, UserAvatar::paletteFor(parts.avatarName).background.rgba());
    const QList<int> pill = columnsOf(image, 0xFFF0C040);
    ASSERT_FALSE(avatar.isEmpty());
    ASSERT_FALSE(pill.isEmpty());
    EXPECT_LT(avatar.first(), 2);
    EXPECT_LE(avatar.last(), 28);
    // The name's ink lies between the avatar and the pill.
    bool ink = false;
    for (int x = avatar.last() + 1; x < pill.first(); ++x)
        for (int y = 14; y < 34; ++y) ink = ink || qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
    EXPECT_EQ(pill.last() - pill.first() + 1, TableCellPainter::pillWidth(parts.pills[0]));
}

TEST(TableCellPainter, ALongTextGivesWayToThePillsAndExtraPillsAreCounted) {
    TableCellParts named;
    named.text = QString(200, QLatin1Char('W'));
    named.pills << solidPill(QStringLiteral("Inactive"), 0xFFF0C040);
    const QImage image = paintedCell(named, 220);
    const QList<int> pill = columnsOf(image, 0xFFF0C040);
    ASSERT_FALSE(pill.isEmpty());
    EXPECT_EQ(pill.last() - pill.first() + 1, TableCellPainter::pillWidth(named.pills[0]));
    EXPECT_LE(pill.last(), 219);

    // Pills that do not fit are never cut in half: the last one drawn is whole.
    TableCellParts tags;
    for (int i = 0; i < 6; ++i) tags.pills << solidPill(QStringLiteral("Lakefront"), 0xFFD0E0F0);
    const int width = TableCellPainter::pillWidth(tags.pills[0]);
    const QImage crowded = paintedCell(tags, 2 * width + width / 2);
    const QList<int> drawn = columnsOf(crowded, 0xFFD0E0F0);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_LT(drawn.last(), 2 * width + 8 + 1);
}

}  // namespace
}  // namespace hm

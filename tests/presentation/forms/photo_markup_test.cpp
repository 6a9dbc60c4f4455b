#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include "l10n/app_localizations.h"
#include "presentation/common/markup/photo_mark.h"
#include "presentation/common/markup/photo_markup_screen.h"

namespace hm {
namespace {

QByteArray photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x80, 0x40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PhotoMarkupTest, MarksAreBurntInAtThePhotosOwnSize) {
    QImage image;
    image.loadFromData(photo(400, 300));
    const QList<PhotoMark> marks{{MarkTool::dot, 0xFFE5251B, {0.5, 0.5}, std::nullopt},
                                 {MarkTool::cross, 0xFF1E88E5, {0.1, 0.1}, std::nullopt}};
    QImage out;
    ASSERT_TRUE(out.loadFromData(renderMarkedPhoto(image, marks), "PNG"));
    EXPECT_EQ(out.size(), QSize(400, 300));
    EXPECT_EQ(QColor(out.pixel(200, 150)).rgb(), QColor::fromRgba(0xFFE5251B).rgb());  // the dot's centre
    EXPECT_EQ(QColor(out.pixel(40, 30)).rgb(), QColor::fromRgba(0xFF1E88E5).rgb());  // where the cross meets
    EXPECT_EQ(QColor(out.pixel(390, 290)).rgb(), QColor(0x40, 0x80, 0x40).rgb());    // untouched
}

TEST(PhotoMarkupTest, PositionsAreClampedToThePhoto) {
    const QSizeF box(200, 100);
    const struct {
        QPointF at;
        QPointF relative;
    } cases[] = {{{100, 50}, {0.5, 0.5}}, {{-20, 50}, {0, 0.5}}, {{250, 120}, {1, 1}}, {{0, 0}, {0, 0}}};
    for (const auto& row : cases) EXPECT_EQ(relativePosition(row.at, box), row.relative);
}

class PhotoMarkupScreenTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
};

TEST_F(PhotoMarkupScreenTest, ShortArrowsAreDroppedAndUndoFollowsTheMarks) {
    PhotoMarkupScreen screen(photo(40, 30));
    auto* undo = screen.findChild<QToolButton*>(QStringLiteral("markup-undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());

    screen.selectTool(MarkTool::arrow);
    const struct {
        double length;
        bool kept;
    } arrows[] = {{0.02, false}, {0.021, true}, {0.3, true}};
    int expected = 0;
    for (const auto& row : arrows) {
        screen.beginArrow({0.1, 0.1});
        screen.moveArrow({0.1 + row.length, 0.1});
        EXPECT_EQ(screen.shownMarks().size(), expected + 1);  // the pending arrow follows the pointer
        screen.endArrow();
        expected += row.kept ? 1 : 0;
        EXPECT_EQ(screen.marks().size(), expected) << row.length;
    }
    screen.tap({0.5, 0.5});  // taps do nothing with the arrow tool
    EXPECT_EQ(screen.marks().size(), expected);

    screen.selectTool(MarkTool::cross);
    screen.selectColor(0xFFFFD100);
    screen.tap({0.5, 0.5});
    EXPECT_EQ(screen.marks().last().color, 0xFFFFD100);
    EXPECT_EQ(screen.marks().first().color, 0xFFE5251B);  // earlier marks keep their colour
    EXPECT_TRUE(undo->isEnabled());
    while (!screen.marks().isEmpty()) screen.undo();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_NE(screen.findChild<QPushButton*>(QStringLiteral("markup-color-ffe5251b")), nullptr);
}

TEST_F(PhotoMarkupScreenTest, DoneReturnsThePngAndAnUnreadablePhotoCannotBeFinished) {
    PhotoMarkupScreen screen(photo(40, 30));
    screen.tap({0.5, 0.5});
    screen.done();
    ASSERT_TRUE(screen.result().has_value());
    QImage out;
    EXPECT_TRUE(out.loadFromData(*screen.result(), "PNG"));
    EXPECT_EQ(out.size(), QSize(40, 30));

    PhotoMarkupScreen broken(QByteArray("not a picture"));
    EXPECT_FALSE(broken.hasImage());
    EXPECT_FALSE(broken.findChild<QPushButton*>(QStringLiteral("markup-done"))->isEnabled());
    broken.done();
    EXPECT_FALSE(broken.result().has_value());
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include <QImage>

#include "presentation/common/icons/icon_from_name.h"

namespace hm {
namespace {

TEST(IconFromName, DrawsTheGlyphOfTheNameAndTheWrenchForUnknownNames) {
    const QImage wrench = getIconFromName(QStringLiteral("rocket"), 32).pixmap(32).toImage();
    const QImage build = getIconFromName(QStringLiteral("build"), 32).pixmap(32).toImage();
    const QImage home = getIconFromName(QStringLiteral("home"), 32).pixmap(32).toImage();
    EXPECT_EQ(wrench, build);
    EXPECT_NE(home, build);
    bool painted = false;
    for (int y = 0; y < home.height() && !painted; ++y)
        for (int x = 0; x < home.width() && !painted; ++x) painted = qAlpha(home.pixel(x, y)) > 0;
    EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace hm

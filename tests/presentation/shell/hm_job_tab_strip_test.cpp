#include <gtest/gtest.h>

#include <QLabel>

#include "presentation/shell/hm_job_tab_strip.h"

namespace hm {
namespace {

const QStringList kTabs = {"Overview", "Schedule", "Daily log", "Punch", "Docs", "Money", "People"};

TEST(HmJobTabStrip, FoldsIntoMoreAroundTheCurrentTab) {
    HmJobTabStrip strip(kTabs, QStringLiteral("More"));
    strip.resize(2000, HmJobTabStrip::kHeight);
    strip.show();
    EXPECT_FALSE(strip.moreLabel()->isVisibleTo(&strip));
    EXPECT_TRUE(strip.hiddenTabs().isEmpty());

    // Room for about one tab beside "More", with the fifth tab selected.
    strip.setCurrentIndex(4);
    strip.resize(int(strip.label(0)->sizeHint().width() + strip.moreLabel()->sizeHint().width() + 10),
                 HmJobTabStrip::kHeight);
    EXPECT_TRUE(strip.currentFold().shown(4));
    EXPECT_FALSE(strip.currentFold().shown(0));
    EXPECT_TRUE(strip.moreLabel()->isVisibleTo(&strip));
    EXPECT_FALSE(strip.moreLabel()->isSelected());
    EXPECT_TRUE(strip.label(4)->isSelected());
    EXPECT_TRUE(strip.hiddenTabs().contains(0));

    // Choosing the first tab brings it back and hides the fifth under a selected-free "More".
    int reported = -1;
    QObject::connect(&strip, &HmJobTabStrip::currentChanged, [&](int index) { reported = index; });
    strip.label(0)->click();
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(strip.currentFold().shown(0));
    EXPECT_TRUE(strip.hiddenTabs().contains(4));
}

TEST(HmJobBarTitle, NarrowWindowsDropTheCodeTag) {
    auto* tag = new QWidget;
    HmJobBarTitle title(QStringLiteral("Kitchen remodel on Oak Street"), tag);
    title.setNarrow(true);
    EXPECT_FALSE(tag->isVisibleTo(&title));
    EXPECT_TRUE(title.titleLabel()->wordWrap());
    title.setNarrow(false);
    EXPECT_TRUE(tag->isVisibleTo(&title));
    EXPECT_FALSE(title.titleLabel()->wordWrap());
}

}  // namespace
}  // namespace hm

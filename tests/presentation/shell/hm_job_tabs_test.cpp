#include <gtest/gtest.h>

#include "core/config/features.h"
#include "presentation/shell/hm_job_tabs.h"

namespace hm {
namespace {

TEST(HmJobTabs, IndexOfByNameUnderTheDeliveredSwitches) {
    ASSERT_TRUE(Features::enabled("forms"));
    EXPECT_EQ(HmJobTabs::length(), 8);
    EXPECT_EQ(HmJobTabs::indexOf("money"), 6);
    EXPECT_EQ(HmJobTabs::indexOf("people"), 7);
    EXPECT_EQ(HmJobTabs::indexOf("daily-log"), 2);
    EXPECT_EQ(HmJobTabs::indexOf(""), 0);
    EXPECT_EQ(HmJobTabs::indexOf("Money"), 0);
}

TEST(JobTabFold, FoldsWhatDoesNotFitIntoMore) {
    const QList<double> widths{100, 80, 90, 70, 60, 110, 85, 75};  // 670 in all
    const struct {
        double available;
        int current;
        JobTabFold expected;
    } cases[] = {
        {670, 7, {0, 7, false}},  // everything fits, no "More" even though no room is left for it
        {400, 1, {0, 3, true}},   // 100+80+90+70 = 340 <= 400-60+0.5
        {400, 5, {2, 5, true}},   // window ending at the current tab: 110+60+70+90 = 330, +80 > 340.5
        {120, 4, {4, 4, true}},   // only the current tab fits, the first one included goes to "More"
        {50, 0, {0, 0, true}},    // the first tab is always taken
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JobTabFold::fold(widths, 60, c.available, c.current), c.expected)
            << c.available << " / " << c.current;
    }
}

}  // namespace
}  // namespace hm

#include "presentation/features/calendar/widgets/schedule_info_sheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(ScheduleInfoSheetTest, StartTextsAreReadLooselyAndAnsweredPadded) {
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> start;
    } cases[] = {
        {"9:5", std::make_pair(9, 5)}, {"22:30", std::make_pair(22, 30)}, {"0930", std::nullopt},
        {"  ", std::nullopt},          {"ab:10", std::nullopt},           {"8:00:00", std::make_pair(8, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(ScheduleInfoSheet::parseStart(c.text), c.start) << c.text;

    ScheduleInfoSheet sheet(QDate(2026, 3, 9), std::nullopt, QStringLiteral("9:5"));
    EXPECT_EQ(sheet.hoursField()->text(), "1");
    EXPECT_EQ(sheet.minutesField()->text(), "0");
    EXPECT_EQ(sheet.result(), (ScheduleInfoResult{QDate(2026, 3, 9), QStringLiteral("09:05"), 60}));
}

TEST(ScheduleInfoSheetTest, DurationIsClampedAndTheEndFollowsItPastMidnight) {
    EXPECT_EQ(ScheduleInfoSheet::durationFrom("", ""), 15);
    EXPECT_EQ(ScheduleInfoSheet::durationFrom("30", "0"), 1440);
    EXPECT_EQ(ScheduleInfoSheet::durationFrom("2", "15"), 135);
    EXPECT_EQ(ScheduleInfoSheet::durationFrom("x", "45"), 45);
    EXPECT_EQ(ScheduleInfoSheet::endLabel({22, 30}, 120), "00:30");

    ScheduleInfoSheet sheet(QDate(2026, 3, 9), 135, QStringLiteral("22:30"));
    EXPECT_EQ(sheet.hoursField()->text(), "2");
    EXPECT_EQ(sheet.minutesField()->text(), "15");
    EXPECT_EQ(sheet.endText(), "Ends at 00:45");
    sheet.minutesField()->setText("0");
    EXPECT_EQ(sheet.endText(), "Ends at 00:30");
    sheet.setStart(std::nullopt);
    EXPECT_EQ(sheet.endText(), "");
    EXPECT_EQ(sheet.result(), (ScheduleInfoResult{QDate(2026, 3, 9), std::nullopt, 120}));
}

}  // namespace
}  // namespace hm

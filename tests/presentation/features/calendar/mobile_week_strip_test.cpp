#include "presentation/features/calendar/widgets/mobile_week_strip.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>

#include "support/qstring_printer.h"

namespace hm {
namespace {

QStringList stripCells(MobileWeekStrip& strip) {
    QStringList cells;
    for (auto* cell : strip.findChildren<QPushButton*>("calendarStripDay"))
        cells << cell->text().replace('\n', ' ');
    return cells;
}

TEST(MobileWeekStrip, ShowsTheFocusedWeekMondayFirstAndPicksATappedDay) {
    QDate picked;
    // Sunday 8 March 2026, the day the clocks go forward in New York: still the week of Monday 2 March.
    MobileWeekStrip strip(QDate(2026, 3, 8), QDate(2026, 3, 4), [&](QDate day) { picked = day; });
    EXPECT_EQ(strip.weekStart(), QDate(2026, 3, 2));
    EXPECT_EQ(stripCells(strip), (QStringList{"M 2", "T 3", "W 4", "T 5", "F 6", "S 7", "S 8"}));
    strip.findChildren<QPushButton*>("calendarStripDay").at(4)->click();
    EXPECT_EQ(picked, QDate(2026, 3, 6));

    MobileWeekStrip nextWeek(QDate(2026, 3, 9), QDate(2026, 3, 4), {});
    EXPECT_EQ(nextWeek.weekStart(), QDate(2026, 3, 9));
    EXPECT_EQ(MobileWeekStrip::weekdayLetter(QDate(2026, 3, 4), QLocale("pt_BR")), "Q");
}

}  // namespace
}  // namespace hm

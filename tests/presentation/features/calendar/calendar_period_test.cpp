#include "presentation/features/calendar/layout/calendar_period.h"

#include <gtest/gtest.h>

#include "presentation/features/calendar/layout/week_window.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using namespace calendar_pages;
using Mode = CalendarViewMode;

TEST(CalendarPages, PagesAreCalendarStepsAcrossDaylightSavingChanges) {
    const test::TimeZoneGuard zone("America/New_York");
    // Saturday before the spring change (8 March 2026) and before the autumn one (1 November 2026).
    const struct {
        QDate today;
        Mode mode;
        int page;
        QDate date;
    } cases[] = {
        {QDate(2026, 3, 7), Mode::day, 501, QDate(2026, 3, 8)},
        {QDate(2026, 3, 7), Mode::day, 502, QDate(2026, 3, 9)},
        {QDate(2026, 3, 7), Mode::day, 499, QDate(2026, 3, 6)},
        {QDate(2026, 10, 31), Mode::day, 502, QDate(2026, 11, 2)},
        {QDate(2026, 3, 7), Mode::week, 501, QDate(2026, 3, 9)},
        {QDate(2026, 3, 8), Mode::week, 500, QDate(2026, 3, 2)},  // a Sunday belongs to the week before
        {QDate(2026, 10, 31), Mode::week, 502, QDate(2026, 11, 9)},
        {QDate(2026, 12, 17), Mode::month, 501, QDate(2027, 1, 1)},
        {QDate(2026, 1, 31), Mode::month, 499, QDate(2025, 12, 1)},
        {QDate(2026, 3, 7), Mode::day, 0, QDate(2024, 10, 23)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateForPage(c.page, c.mode, c.today), c.date)
            << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(pageForDate(c.date, c.mode, c.today), c.page) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(CalendarPages, MonthPagesLoadWholeWeeksAroundTheMonth) {
    const QDate today(2026, 12, 17);
    const struct {
        int page;
        PeriodRange range;
        int rows;
    } cases[] = {
        {500, {QDate(2026, 11, 30), QDate(2027, 1, 3)}, 5},
        {502,
         {QDate(2027, 2, 1), QDate(2027, 2, 28)},
         4},  // February 2027 starts on a Monday, ends on a Sunday
        {505, {QDate(2027, 4, 26), QDate(2027, 6, 6)}, 6},  // May 2027 starts on a Saturday
    };
    for (const auto& c : cases) {
        const PeriodRange range = rangeForPage(c.page, Mode::month, today);
        EXPECT_EQ(range, c.range) << c.page;
        EXPECT_EQ((range.first.daysTo(range.last) + 1) / 7, c.rows) << c.page;
    }
    EXPECT_EQ(rangeForPage(501, Mode::week, today), (PeriodRange{QDate(2026, 12, 21), QDate(2026, 12, 27)}));
    EXPECT_EQ(calendarViewModeNamed("agenda"), std::nullopt);
    EXPECT_EQ(calendarViewModeNamed("day"), Mode::day);
}

TEST(WeekWindowTest, TheWindowWidthDecidesHowManyDaysShowAndWhereItStarts) {
    const QDate monday(2026, 12, 14);
    const struct {
        double width;
        QDate today;
        int visible;
        double dayWidth;
        int first;
        int last;
    } cases[] = {
        {1000, QDate(2026, 12, 16), 3, 956.0 / 3, 2, 4},  // opened on a Wednesday: Wednesday to Friday
        {1000, QDate(2026, 12, 20), 3, 956.0 / 3, 4, 6},  // on a Sunday: the window ends the week
        {1000, QDate(2026, 12, 28), 3, 956.0 / 3, 0, 2},  // today in another week: from Monday
        {2000, QDate(2026, 12, 18), 7, 1956.0 / 7, 0, 6}, {400, QDate(2026, 12, 16), 1, 356, 2, 2},
        {90, QDate(2026, 12, 14), 1, 60, 0, 0},
    };
    for (const auto& c : cases) {
        WeekWindow window;
        window.layout(c.width);
        window.applyInitialScroll(monday, c.today);
        EXPECT_EQ(window.visibleCount(), c.visible) << c.width;
        EXPECT_DOUBLE_EQ(window.dayWidth(), c.dayWidth) << c.width;
        EXPECT_EQ(window.firstVisibleDay(), c.first) << c.width;
        EXPECT_EQ(window.lastVisibleDay(), c.last) << c.width;
    }
}

TEST(WeekWindowTest, NextAndPreviousMoveByWindowsThenHandOverToTheNextWeek) {
    WeekWindow window;
    window.layout(1000);
    window.applyInitialScroll(QDate(2026, 12, 14), QDate(2026, 12, 14));
    EXPECT_NEAR(window.maxScroll(), 1274.67, 0.01);
    QStringList steps;
    auto note = [&](bool moved) {
        steps << (moved ? QStringLiteral("%1-%2").arg(window.firstVisibleDay()).arg(window.lastVisibleDay())
                        : QStringLiteral("page"));
    };
    note(window.next());
    note(window.next());
    note(window.next());
    note(window.previous());
    note(window.previous());
    note(window.previous());
    EXPECT_EQ(steps, (QStringList{"3-5", "4-6", "page", "1-3", "0-2", "page"}));

    WeekWindow wide;
    wide.layout(2000);
    EXPECT_NEAR(wide.maxScroll(), 0, 1e-9);
    EXPECT_FALSE(wide.next());
    EXPECT_FALSE(wide.previous());
}

}  // namespace
}  // namespace hm

#include "presentation/features/calendar/state/template_step_dates.h"

#include <gtest/gtest.h>

#include "data/models/scheduling/calendar_settings.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

CalendarSettings weekdaysOnly() {
    CalendarSettings settings;
    for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday"}) {
        WorkHours hours;
        hours.enabled = true;
        settings.workHours[QString::fromLatin1(day)] = hours;
    }
    return settings;
}

QDate jan(int day) {
    return QDate(2026, 1, day);
}

TEST(TemplateStepDatesTest, StepsArePlacedFromThePreviousStepOnWorkingDays) {
    const CalendarSettings settings = weekdaysOnly();
    const template_dates::Adjust next = [&settings](QDate d) {
        return template_dates::nextWorkingDay(&settings, d);
    };
    const template_dates::Adjust previous = [&settings](QDate d) {
        return template_dates::previousWorkingDay(&settings, d);
    };
    const QList<QDate> planned = planTemplateStepDates({0, 1, 3, 3, 10}, next, jan(2));
    EXPECT_EQ(planned, (QList<QDate>{jan(2), jan(5), jan(7), jan(7), jan(14)}));
    EXPECT_EQ(shiftTemplateStepDates(planned, previous, next, 2, jan(9)),
              (QList<QDate>{jan(2), jan(7), jan(9), jan(9), jan(16)}));
    EXPECT_EQ(shiftTemplateStepDates(planned, previous, next, 2, jan(7)), planned);
    EXPECT_EQ(planTemplateStepDates({0, 5, 2}, next, jan(2)), (QList<QDate>{jan(2), jan(7), jan(5)}));
    // A Sunday start keeps its first step there.
    EXPECT_EQ(planTemplateStepDates({0, 1}, next, jan(4)), (QList<QDate>{jan(4), jan(5)}));
    EXPECT_TRUE(planTemplateStepDates({}, next, jan(4)).isEmpty());
}

TEST(TemplateStepDatesTest, TheWalkStopsAfterFourteenDaysAndNoSettingsAdjustNothing) {
    CalendarSettings closed = weekdaysOnly();
    for (int day = 5; day <= 18; ++day) {
        Holiday holiday;
        holiday.date = jan(day).toString(Qt::ISODate);
        closed.holidays.push_back(holiday);
    }
    // Saturday 3rd: 3rd..16th are all closed, so the candidate itself comes back.
    EXPECT_EQ(template_dates::nextWorkingDay(&closed, jan(3)), jan(3));
    // From Sunday 4th the walk covers the 4th to the 17th, all closed; from the 6th it reaches the 19th.
    EXPECT_EQ(template_dates::nextWorkingDay(&closed, jan(4)), jan(4));
    EXPECT_EQ(template_dates::nextWorkingDay(&closed, jan(6)), jan(19));
    EXPECT_EQ(template_dates::nextWorkingDay(nullptr, jan(3)), jan(3));
    const template_dates::Adjust none = [](QDate d) { return template_dates::nextWorkingDay(nullptr, d); };
    EXPECT_EQ(planTemplateStepDates({0, 1, 3}, none, jan(2)), (QList<QDate>{jan(2), jan(3), jan(5)}));
}

TEST(TemplateStepDatesTest, FourteenDaysAcrossTheClockChangeAreFourteenCalendarDays) {
    const test::TimeZoneGuard zone{"America/New_York"};
    const CalendarSettings settings = weekdaysOnly();
    const template_dates::Adjust next = [&settings](QDate d) {
        return template_dates::nextWorkingDay(&settings, d);
    };
    EXPECT_EQ(planTemplateStepDates({0, 14}, next, QDate(2026, 3, 2)),
              (QList<QDate>{QDate(2026, 3, 2), QDate(2026, 3, 16)}));
    EXPECT_EQ(planTemplateStepDates({0, 7}, next, QDate(2026, 11, 2)),
              (QList<QDate>{QDate(2026, 11, 2), QDate(2026, 11, 9)}));
}

}  // namespace
}  // namespace hm

#include "time_clock_office_fixture.h"

#include <QTimeZone>

#include "presentation/features/time_clock/date_time_picker_field.h"
#include "presentation/features/time_clock/hours_calendar.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"

namespace hm {
namespace {

namespace office = time_clock_office_rules;

TimeEntry calendarEntry(const char* checkIn, const char* checkOut, std::optional<qint64> total,
                        std::optional<qint64> breaks = {}) {
    TimeEntry entry;
    entry.checkInAt = *DateTime::parseIso8601(QString::fromLatin1(checkIn));
    if (checkOut) entry.checkOutAt = DateTime::parseIso8601(QString::fromLatin1(checkOut));
    entry.totalMinutes = total;
    entry.breakMinutes = breaks;
    return entry;
}

TEST(HoursCalendarTest, MonthRows) {
    const std::pair<QDate, int> cases[] = {
        {QDate(2026, 3, 1), 6},  // 31 days starting on a Sunday
        {QDate(2027, 2, 1), 4},  // 28 days starting on a Monday
        {QDate(2026, 2, 1), 5},  // 28 days starting on a Sunday
        {QDate(2026, 5, 1), 5},
    };
    for (const auto& [month, rows] : cases)
        EXPECT_EQ(HoursCalendar::monthRows(month), rows) << month.toString().toStdString();
}

TEST(HoursCalendarTest, MinutesFallOnTheCheckInDayOfTheUsersZone) {
    test::TimeZoneGuard device("Asia/Tokyo");
    const QList<TimeEntry> entries = {
        calendarEntry("2026-03-08T03:30:00Z", "2026-03-08T12:00:00Z", std::nullopt,
                      30),  // 23:30 on 7 March in NY
        calendarEntry("2026-03-08T14:00:00Z", "2026-03-08T22:00:00Z", 450),
        calendarEntry("2026-03-09T13:00:00Z", nullptr, std::nullopt),  // still open: nothing
    };
    EXPECT_EQ(HoursCalendar::entryMinutes(entries[0]), 480);
    const QHash<QDate, qint64> byDay =
        HoursCalendar::minutesByDay(entries, QStringLiteral("America/New_York"));
    EXPECT_EQ(byDay.value(QDate(2026, 3, 7)), 480);
    EXPECT_EQ(byDay.value(QDate(2026, 3, 8)), 450);
    EXPECT_EQ(byDay.value(QDate(2026, 3, 9)), 0);
}

TEST(HoursCalendarTest, ArrowsStopAtTheCurrentPeriodAndDropThePick) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(12, 0)));
    int changes = 0;
    HoursCalendar calendar([&](const HoursCalendar::State&) { ++changes; });
    EXPECT_FALSE(calendar.canGoForward());
    calendar.tapDay(QDate(2026, 3, 2));
    calendar.moveMonth(1);
    EXPECT_EQ(calendar.state().month, QDate(2026, 3, 1)) << "no future month";
    calendar.moveMonth(-1);
    EXPECT_EQ(calendar.state().month, QDate(2026, 2, 1));
    EXPECT_FALSE(calendar.state().selectedDay);
    calendar.setWeekly(true);
    EXPECT_EQ(calendar.state().weekStart, QDate(2026, 3, 9));
    calendar.tapDay(QDate(2026, 3, 10));
    calendar.tapDay(QDate(2026, 3, 10));
    EXPECT_FALSE(calendar.state().selectedDay) << "a second tap drops the pick";
    calendar.moveWeek(-1);
    EXPECT_EQ(calendar.state().weekStart, QDate(2026, 3, 2)) << "across the spring change, still a Monday";
    EXPECT_TRUE(calendar.canGoForward());
    EXPECT_GE(changes, 6);
}

TEST(DateTimePickerFieldTest, NudgesSliderAndNowStayOnTheWallClock) {
    test::TimeZoneGuard device("America/New_York");
    test::FakeClock clock(QDateTime(QDate(2026, 3, 8), QTime(6, 10, 42), Qt::UTC));
    QList<QDateTime> changes;
    DateTimePickerField::Options options;
    options.label = QStringLiteral("Corrected check-out");
    options.initial = QDateTime(QDate(2026, 3, 8), QTime(0, 0, 30), QTimeZone::utc());
    options.hourSkeleton = QStringLiteral("Hm");
    options.localeTag = QStringLiteral("en");
    options.companyZone = QStringLiteral("Asia/Kolkata");
    options.onChanged = [&](const QDateTime& value) { changes.append(value); };
    DateTimePickerField field(options);
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 8), QTime(0, 0))) << "seconds dropped";
    field.nudge(-1);
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 7), QTime(23, 59)));
    field.nudge(1);
    field.setMinuteOfDay(150);  // 02:30 exists on this wall clock, even if the computer's spring gap skips it
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 8), QTime(2, 30)));
    field.setMinuteOfDay(1439);
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 8), QTime(23, 59)));
    field.nudge(60);
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 9), QTime(0, 59)));
    field.setNow();
    EXPECT_EQ(field.value(), office::wallClock(QDate(2026, 3, 8), QTime(11, 40)))
        << "06:10 UTC is 11:40 in Kolkata";
    EXPECT_EQ(changes.size(), 6);
}

}  // namespace
}  // namespace hm

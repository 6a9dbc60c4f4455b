#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "data/models/scheduling/time_entry.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

namespace office = time_clock_office_rules;

// The company works in New York (spring change 8 March 2026 skips 02:00-03:00, autumn change 1 November
// 2026 repeats 01:00-02:00); the computer is set to Tokyo so that nothing may lean on the device's zone.
constexpr const char* kCompanyZone = "America/New_York";
constexpr const char* kOfficeDeviceZone = "Asia/Tokyo";

TimeEntry officeEntry(const QString& id, const QString& userId, const char* checkIn,
                      std::optional<qint64> total = {}, std::optional<qint64> breaks = {}) {
    TimeEntry entry;
    entry.id = id;
    entry.userId = userId;
    entry.checkInAt = *DateTime::parseIso8601(QString::fromLatin1(checkIn));
    entry.totalMinutes = total;
    entry.breakMinutes = breaks;
    return entry;
}

QDateTime wall(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

TEST(TimeClockOfficeRulesTest, PresetPeriodsAreCalendarDays) {
    test::TimeZoneGuard zone(kCompanyZone);
    struct Case {
        const char* key;
        QDate today;
        QDate first;
        QDate last;
    };
    const Case cases[] = {
        {"this_week", QDate(2026, 3, 9), QDate(2026, 3, 9), QDate(2026, 3, 9)},     // a Monday alone
        {"last_week", QDate(2026, 3, 9), QDate(2026, 3, 2), QDate(2026, 3, 8)},     // over the spring change
        {"this_week", QDate(2026, 3, 8), QDate(2026, 3, 2), QDate(2026, 3, 8)},     // a Sunday
        {"this_week", QDate(2026, 11, 3), QDate(2026, 11, 2), QDate(2026, 11, 3)},  // after the autumn change
        {"last_week", QDate(2026, 11, 3), QDate(2026, 10, 26), QDate(2026, 11, 1)},
        {"this_month", QDate(2026, 3, 17), QDate(2026, 3, 1), QDate(2026, 3, 17)},
        {"last_month", QDate(2026, 1, 10), QDate(2025, 12, 1), QDate(2025, 12, 31)},
        {"last_month", QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        const auto period = office::presetPeriod(QString::fromLatin1(c.key), c.today);
        ASSERT_TRUE(period) << c.key;
        EXPECT_EQ(period->first, c.first) << c.key << " " << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(period->last, c.last) << c.key << " " << c.today.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(office::presetPeriod(QStringLiteral("custom"), QDate(2026, 3, 9)));
}

TEST(TimeClockOfficeRulesTest, AverageDividesByEveryCalendarDay) {
    struct Case {
        qint64 total;
        office::DayPeriod period;
        qint64 days;
        qint64 average;
    };
    const Case cases[] = {
        {480, {QDate(2026, 3, 9), QDate(2026, 3, 9)}, 1, 480},
        // The week of the spring change has 167 hours and still 7 days.
        {700, {QDate(2026, 3, 2), QDate(2026, 3, 8)}, 7, 100},
        {3000, {QDate(2026, 10, 26), QDate(2026, 11, 1)}, 7, 429},  // 428.57 rounds up
        {9000, {QDate(2026, 11, 1), QDate(2026, 11, 30)}, 30, 300},
        {3, {QDate(2026, 3, 2), QDate(2026, 3, 3)}, 2, 2},  // 1.5 rounds away from zero
        {0, {QDate(2026, 3, 2), QDate(2026, 3, 4)}, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(office::periodDays(c.period), c.days);
        EXPECT_EQ(office::averageMinutesPerDay(c.total, c.period), c.average) << c.total;
    }
}

TEST(TimeClockOfficeRulesTest, HoursMinutesText) {
    const std::pair<qint64, const char*> cases[] = {{0, "0m"},        {45, "45m"},      {59, "59m"},
                                                    {60, "1h 00m"},   {65, "1h 05m"},   {605, "10h 05m"},
                                                    {750, "12h 30m"}, {1450, "24h 10m"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(time_clock_rules::hoursMinutesText(minutes), QString::fromLatin1(text)) << minutes;
}

TEST(TimeClockOfficeRulesTest, GroupsKeepTheListOrderAndDaysFollowTheCompanyClock) {
    test::TimeZoneGuard device(kOfficeDeviceZone);
    const QList<TimeEntry> entries = {
        officeEntry("1", "7", "2026-03-04T14:00:00Z", 480, 30),
        officeEntry("2", "9", "2026-03-04T13:00:00Z", 300),
        // 23:30 in New York on 4 March, already 5 March in UTC and in Tokyo.
        officeEntry("3", "7", "2026-03-05T04:30:00Z", std::nullopt, 15),
        officeEntry("4", "7", "2026-03-05T14:00:00Z", 450, 45),
    };
    const QList<office::UserEntries> users = office::groupByUser(entries);
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].userId, "7");
    EXPECT_EQ(users[0].entries.size(), 3);
    EXPECT_EQ(users[0].workedMinutes, 930) << "a missing worked figure counts 0";
    EXPECT_EQ(users[1].userId, "9");

    const QList<office::DayEntries> days = office::groupByDay(users[0].entries, kCompanyZone);
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].day, QDate(2026, 3, 4));
    EXPECT_EQ(days[0].entries.size(), 2);
    EXPECT_EQ(days[0].workedMinutes, 480);
    EXPECT_EQ(days[0].breakMinutes, 45);
    EXPECT_EQ(days[1].day, QDate(2026, 3, 5));
    EXPECT_EQ(office::groupByDay(users[0].entries, QStringLiteral("UTC"))[0].entries.size(), 1)
        << "in UTC the late entry falls on the next day";
}

TEST(TimeClockOfficeRulesTest, CorrectedTimesCarryTheCompanyOffsetOfThatDay) {
    test::TimeZoneGuard device(kOfficeDeviceZone);
    struct Case {
        QDateTime picked;
        const char* zone;
        const char* sent;
    };
    const Case cases[] = {
        {wall(2026, 5, 3, 17, 0), kCompanyZone, "2026-05-03T17:00:00.000-04:00"},
        {wall(2026, 1, 15, 8, 30), kCompanyZone, "2026-01-15T08:30:00.000-05:00"},
        // The spring gap does not exist: 02:30 is read as 03:30 daylight time.
        {wall(2026, 3, 8, 2, 30), kCompanyZone, "2026-03-08T03:30:00.000-04:00"},
        // The repeated autumn hour: its first occurrence, still on daylight time.
        {wall(2026, 11, 1, 1, 30), kCompanyZone, "2026-11-01T01:30:00.000-04:00"},
        {wall(2026, 11, 1, 2, 30), kCompanyZone, "2026-11-01T02:30:00.000-05:00"},
        {wall(2026, 5, 3, 9, 0), "Asia/Kolkata", "2026-05-03T09:00:00.000+05:30"},
        {wall(2026, 5, 3, 9, 0), "UTC", "2026-05-03T09:00:00.000+00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(office::companyWallClockText(c.picked, QString::fromLatin1(c.zone)),
                  QString::fromLatin1(c.sent))
            << c.sent;
}

TEST(TimeClockOfficeRulesTest, AlignedAfterKeepsTheTimeOfDay) {
    struct Case {
        QDateTime time;
        QDateTime anchor;
        QDateTime expected;
    };
    const Case cases[] = {
        {wall(2026, 5, 3, 17, 0), wall(2026, 5, 3, 8, 0), wall(2026, 5, 3, 17, 0)},   // already after
        {wall(2026, 5, 3, 12, 0), wall(2026, 5, 4, 8, 0), wall(2026, 5, 4, 12, 0)},   // to the anchor's day
        {wall(2026, 5, 3, 17, 0), wall(2026, 5, 3, 18, 0), wall(2026, 5, 4, 17, 0)},  // to the next day
        {wall(2026, 5, 3, 17, 0), wall(2026, 5, 3, 17, 0), wall(2026, 5, 4, 17, 0)},  // equal is not after
        {QDateTime(QDate(2026, 5, 3), QTime(17, 0, 42)), wall(2026, 5, 4, 8, 0), wall(2026, 5, 4, 17, 0)},
        {wall(2026, 12, 31, 7, 0), wall(2026, 12, 31, 23, 0), wall(2027, 1, 1, 7, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(office::alignedAfter(c.time, c.anchor), c.expected) << c.anchor.toString().toStdString();
}

TEST(TimeClockOfficeRulesTest, MovingTheCheckInCarriesTheShiftAlong) {
    const office::ShiftTimes shift{wall(2024, 5, 3, 8, 0), wall(2024, 5, 3, 12, 0), wall(2024, 5, 3, 12, 30),
                                   wall(2024, 5, 3, 17, 0)};
    const office::ShiftTimes nextDay = office::movedShift(shift, wall(2024, 5, 4, 8, 0));
    EXPECT_EQ(nextDay.breakStart, wall(2024, 5, 4, 12, 0));
    EXPECT_EQ(nextDay.breakEnd, wall(2024, 5, 4, 12, 30));
    EXPECT_EQ(nextDay.checkOut, wall(2024, 5, 4, 17, 0));

    const office::ShiftTimes plain{wall(2024, 5, 3, 8, 0), {}, {}, wall(2024, 5, 3, 17, 0)};
    EXPECT_EQ(office::movedShift(plain, wall(2024, 5, 3, 18, 0)).checkOut, wall(2024, 5, 4, 17, 0));
    EXPECT_EQ(office::movedShift(plain, wall(2024, 5, 3, 17, 0)).checkOut, wall(2024, 5, 4, 17, 0));
    EXPECT_EQ(office::movedShift(plain, wall(2024, 5, 3, 7, 0)).checkOut, wall(2024, 5, 3, 17, 0));

    // A break start without an end does not hold back the check-out.
    const office::ShiftTimes open{
        wall(2024, 5, 3, 8, 0), wall(2024, 5, 3, 16, 0), {}, wall(2024, 5, 3, 17, 0)};
    const office::ShiftTimes later = office::movedShift(open, wall(2024, 5, 3, 15, 0));
    EXPECT_EQ(later.breakStart, wall(2024, 5, 3, 16, 0));
    EXPECT_FALSE(later.breakEnd);
    EXPECT_EQ(later.checkOut, wall(2024, 5, 3, 17, 0));
}

TEST(TimeClockOfficeRulesTest, OnlyTheShownCorrectionIsSent) {
    test::TimeZoneGuard device(kOfficeDeviceZone);
    TimeEntry entry = officeEntry("1", "7", "2026-05-03T12:00:00Z", 480, 30);           // 08:00 in New York
    entry.checkOutAt = DateTime::parseIso8601(QStringLiteral("2026-05-03T21:00:00Z"));  // 17:00
    // Plain fields only: each case's choice is built in the loop.
    struct Case {
        const char* name;
        bool adjusting;
        int pickedInHour;   // -1: none
        int pickedOutHour;  // -1: none
        int pickedOutMinute;
        const char* breakText;
        bool checkIn, checkOut;
        std::optional<qint64> breakSent;
        std::optional<qint64> worked;
        bool outOfOrder;
    };
    const Case cases[] = {
        {"untouched", false, -1, -1, 0, "30", false, false, {}, 510, false},
        {"picked, then unticked", false, 7, 18, 0, "0", false, false, {}, 510, false},
        {"later check-out", true, -1, 18, 0, "30", false, true, {}, 570, false},
        {"break emptied", true, -1, -1, 0, "", false, false, {}, 510, false},
        {"same break typed", true, -1, -1, 0, " 30 ", false, false, {}, 510, false},
        {"new break", true, -1, -1, 0, "45", false, false, 45, 495, false},
        {"both times", true, 9, 17, 30, "30", true, true, {}, 480, false},
        {"check-out before check-in", true, -1, 7, 59, "30", false, true, {}, -31, true},
        {"check-out at check-in", true, 18, 18, 0, "0", true, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        office::ReviewChoice choice;
        choice.adjusting = c.adjusting;
        if (c.pickedInHour >= 0) choice.pickedCheckIn = wall(2026, 5, 3, c.pickedInHour, 0);
        if (c.pickedOutHour >= 0)
            choice.pickedCheckOut = wall(2026, 5, 3, c.pickedOutHour, c.pickedOutMinute);
        choice.breakText = QString::fromLatin1(c.breakText);
        const office::ReviewCorrection sent = office::reviewCorrection(choice, entry);
        EXPECT_EQ(sent.checkIn.has_value(), c.checkIn) << c.name;
        EXPECT_EQ(sent.checkOut.has_value(), c.checkOut) << c.name;
        EXPECT_EQ(sent.breakMinutes, c.breakSent) << c.name;
        EXPECT_EQ(office::reviewedWorkedMinutes(choice, entry, kCompanyZone), c.worked) << c.name;
        EXPECT_EQ(office::reviewTimesOutOfOrder(choice, entry, kCompanyZone), c.outOfOrder) << c.name;
    }
    TimeEntry open = entry;
    open.checkOutAt.reset();
    EXPECT_FALSE(office::reviewedWorkedMinutes({true, {}, {}, "30"}, open, kCompanyZone));
    EXPECT_FALSE(office::reviewTimesOutOfOrder({true, {}, {}, "30"}, open, kCompanyZone));
}

}  // namespace
}  // namespace hm

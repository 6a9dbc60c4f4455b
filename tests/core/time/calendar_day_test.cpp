#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "core/time/calendar_day.h"
#include "core/time/date_time.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using namespace calendar_day;

// Both zones change their clocks: New York at 02:00 (spring 2026-03-08, autumn 2026-11-01); São Paulo,
// in its last daylight-saving season, at midnight (spring 2018-11-04, autumn 2019-02-17, which repeats
// 23:00-24:00 of the 16th).
const char* const kZonesWithClockChanges[] = {"America/New_York", "America/Sao_Paulo"};

QDate day(int y, int m, int d) {
    return QDate(y, m, d);
}

TEST(CalendarDay, StepsWholeDaysAcrossClockChanges) {
    struct Step {
        QDate from;
        qint64 days;
        QDate expected;
    };
    const Step steps[] = {
        {day(2026, 3, 7), 1, day(2026, 3, 8)},   {day(2026, 3, 8), 1, day(2026, 3, 9)},
        {day(2026, 3, 9), -2, day(2026, 3, 7)},  {day(2026, 10, 31), 1, day(2026, 11, 1)},
        {day(2026, 11, 1), 1, day(2026, 11, 2)}, {day(2026, 10, 25), 14, day(2026, 11, 8)},
        {day(2018, 11, 3), 1, day(2018, 11, 4)}, {day(2018, 11, 4), 1, day(2018, 11, 5)},
        {day(2019, 2, 16), 1, day(2019, 2, 17)}, {day(2019, 2, 17), -1, day(2019, 2, 16)},
        {day(2024, 2, 28), 2, day(2024, 3, 1)},  {day(2026, 12, 31), 1, day(2027, 1, 1)},
    };
    for (const char* zone : kZonesWithClockChanges) {
        const test::TimeZoneGuard guard(zone);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(zone) + " " + key(s.from).toStdString() + " + " +
                         std::to_string(s.days));
            const QDate stepped = addDays(s.from, s.days);
            EXPECT_EQ(stepped, s.expected);
            // The day a screen then shows starts on that date, even where its midnight does not exist.
            EXPECT_EQ(stepped.startOfDay().date(), s.expected);
        }
        // What stepping by 24 hours would do: the autumn day has 25, so the next "day" is still the 1st.
        const QDateTime autumnStart = QDateTime(day(2026, 11, 1), QTime(0, 0), Qt::LocalTime);
        if (QByteArray(zone) == "America/New_York") {
            EXPECT_EQ(autumnStart.addSecs(86'400).date(), day(2026, 11, 1));
        }
    }
}

TEST(CalendarDay, MondaysAndMonthGrids) {
    struct Week {
        QDate day;
        QDate monday;
    };
    const Week weeks[] = {
        {day(2026, 3, 9), day(2026, 3, 9)},    // a Monday is its own
        {day(2026, 3, 8), day(2026, 3, 2)},    // a Sunday belongs to the week before
        {day(2026, 11, 4), day(2026, 11, 2)},  //
        {day(2027, 1, 2), day(2026, 12, 28)},  // across the year
    };
    for (const Week& w : weeks) EXPECT_EQ(mondayOf(w.day), w.monday) << key(w.day).toStdString();

    struct Grid {
        QDate anyDay;
        QDate first;
        QDate last;
        qsizetype days;
    };
    const Grid grids[] = {
        {day(2021, 2, 14), day(2021, 2, 1), day(2021, 2, 28), 28},    // Monday 1st, Sunday 28th: 4 weeks
        {day(2026, 3, 20), day(2026, 2, 23), day(2026, 4, 5), 42},    // Sunday 1st: 6 weeks
        {day(2026, 11, 1), day(2026, 10, 26), day(2026, 12, 6), 42},  // the autumn change in New York
        {day(2024, 2, 29), day(2024, 1, 29), day(2024, 3, 3), 35},    // leap February
        {day(2026, 12, 6), day(2026, 11, 30), day(2027, 1, 3), 35},   // into the next year
    };
    for (const char* zone : kZonesWithClockChanges) {
        const test::TimeZoneGuard guard(zone);
        for (const Grid& g : grids) {
            SCOPED_TRACE(std::string(zone) + " " + key(g.anyDay).toStdString());
            const QList<QDate> grid = monthGrid(g.anyDay);
            ASSERT_EQ(grid.size(), g.days);
            EXPECT_EQ(grid.front(), g.first);
            EXPECT_EQ(grid.back(), g.last);
            EXPECT_EQ(grid.front().dayOfWeek(), Qt::Monday);
            EXPECT_EQ(grid.back().dayOfWeek(), Qt::Sunday);
            for (qsizetype i = 1; i < grid.size(); ++i) ASSERT_EQ(grid[i - 1].daysTo(grid[i]), 1) << i;
        }
    }
    EXPECT_TRUE(monthGrid(QDate()).isEmpty());
    EXPECT_FALSE(mondayOf(QDate()).isValid());
}

TEST(CalendarDay, KeysAndYmd) {
    EXPECT_EQ(key(day(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(ymd(day(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(key(day(987, 1, 1)), QStringLiteral("0987-01-01"));
    EXPECT_EQ(ymd(day(987, 1, 1)), QStringLiteral("987-01-01"));
    EXPECT_EQ(ymd(QDate()), QString());

    EXPECT_EQ(fromKey(u"2026-03-05"), day(2026, 3, 5));
    EXPECT_EQ(fromKey(u"0987-01-01"), day(987, 1, 1));
    EXPECT_EQ(fromKey(key(day(2024, 2, 29))), day(2024, 2, 29));
    for (const char16_t* bad : {u"", u"2026-3-5", u"2026-02-30", u"2026-03-05T00:00:00Z", u"2026/03/05",
                                u" 2026-03-05", u"２０２６-03-05", u"2026-13-01"}) {
        EXPECT_FALSE(fromKey(QStringView(bad)).has_value()) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(CalendarDay, CivilDateOfAStoredDateIsTheSameInEveryZone) {
    struct Stored {
        const char16_t* text;
        std::optional<QDate> expected;
    };
    const Stored stored[] = {
        {u"2026-12-06T00:00:00Z", day(2026, 12, 6)},
        {u"2026-12-06T00:00:00.000000Z", day(2026, 12, 6)},
        {u"2026-12-06", day(2026, 12, 6)},
        {u"2026-12-06 08:00", day(2026, 12, 6)},
        {u"2026-12-06T23:30:00-03:00", day(2026, 12, 6)},
        {u"2026-03-08T02:30:00", day(2026, 3, 8)},  // a time inside New York's gap
        {u"2026-12-06X", std::nullopt},
        {u"06/12/2026", std::nullopt},
        {u"2026-02-30T00:00:00Z", std::nullopt},
        {u"", std::nullopt},
    };
    for (const char* zone : kZonesWithClockChanges) {
        const test::TimeZoneGuard guard(zone);
        for (const Stored& s : stored) {
            EXPECT_EQ(civilDate(QStringView(s.text)), s.expected)
                << zone << " " << QString::fromUtf16(s.text).toStdString();
        }
        const DateTime value = *DateTime::parseIso8601(QStringLiteral("2026-12-06T00:00:00Z"));
        EXPECT_EQ(civilDate(value), day(2026, 12, 6)) << zone;
        // Read as local time it would be the evening before, west of Greenwich.
        EXPECT_EQ(civilDate(value.toLocal()), day(2026, 12, 5)) << zone;
    }
}

TEST(CalendarDay, WallClockToUtcDecidesTheGapAndTheRepeatedHour) {
    struct Pick {
        const char* zone;
        QDate day;
        QTime time;
        QDateTime utc;
    };
    const auto utc = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
    };
    const Pick picks[] = {
        // New York, spring: 02:00-03:00 does not exist; a time in it moves an hour later.
        {"America/New_York", day(2026, 3, 8), QTime(1, 59), utc(2026, 3, 8, 6, 59)},
        {"America/New_York", day(2026, 3, 8), QTime(2, 0), utc(2026, 3, 8, 7, 0)},
        {"America/New_York", day(2026, 3, 8), QTime(2, 30), utc(2026, 3, 8, 7, 30)},
        {"America/New_York", day(2026, 3, 8), QTime(3, 0), utc(2026, 3, 8, 7, 0)},
        {"America/New_York", day(2026, 3, 8), QTime(12, 0), utc(2026, 3, 8, 16, 0)},
        // New York, autumn: 01:00-02:00 happens twice; the first, daylight one counts.
        {"America/New_York", day(2026, 11, 1), QTime(0, 30), utc(2026, 11, 1, 4, 30)},
        {"America/New_York", day(2026, 11, 1), QTime(1, 0), utc(2026, 11, 1, 5, 0)},
        {"America/New_York", day(2026, 11, 1), QTime(1, 30), utc(2026, 11, 1, 5, 30)},
        {"America/New_York", day(2026, 11, 1), QTime(2, 0), utc(2026, 11, 1, 7, 0)},
        // São Paulo, spring: midnight to 01:00 does not exist.
        {"America/Sao_Paulo", day(2018, 11, 3), QTime(23, 0), utc(2018, 11, 4, 2, 0)},
        {"America/Sao_Paulo", day(2018, 11, 4), QTime(0, 0), utc(2018, 11, 4, 3, 0)},
        {"America/Sao_Paulo", day(2018, 11, 4), QTime(0, 30), utc(2018, 11, 4, 3, 30)},
        {"America/Sao_Paulo", day(2018, 11, 4), QTime(1, 0), utc(2018, 11, 4, 3, 0)},
        // São Paulo, autumn: 23:00-24:00 of the 16th happens twice.
        {"America/Sao_Paulo", day(2019, 2, 16), QTime(22, 59), utc(2019, 2, 17, 0, 59)},
        {"America/Sao_Paulo", day(2019, 2, 16), QTime(23, 30), utc(2019, 2, 17, 1, 30)},
        {"America/Sao_Paulo", day(2019, 2, 17), QTime(0, 0), utc(2019, 2, 17, 3, 0)},
        {"America/Sao_Paulo", day(2026, 7, 1), QTime(9, 0), utc(2026, 7, 1, 12, 0)},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(std::string(p.zone) + " " + key(p.day).toStdString() + " " +
                     p.time.toString(u"HH:mm").toStdString());
        const QDateTime named = wallClockToUtc(p.day, p.time, QTimeZone(QByteArray(p.zone)));
        EXPECT_EQ(named, p.utc) << named.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(named.timeSpec(), Qt::UTC);
        const test::TimeZoneGuard guard(p.zone);
        const QDateTime local = localWallClockToUtc(p.day, p.time);
        EXPECT_EQ(local, p.utc) << local.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(wallClockToUtc(QDate(), QTime(9, 0), QTimeZone::utc()).isValid());
    EXPECT_FALSE(localWallClockToUtc(day(2026, 1, 1), QTime()).isValid());
}

}  // namespace
}  // namespace hm

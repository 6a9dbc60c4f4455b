#include <gtest/gtest.h>

#include "core/time/date_time.h"

namespace hm {
namespace {

std::string iso(const std::optional<DateTime>& value) {
    return value ? value->toIso8601().toStdString() : std::string("<none>");
}

TEST(DateTime, ParsesZonedTextsToUtc) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-03-05T10:30:15Z", "2024-03-05T10:30:15.000Z"},
        {"2024-03-05T10:30:15.123456Z", "2024-03-05T10:30:15.123456Z"},
        {"2024-03-05T10:30:15.1234567Z", "2024-03-05T10:30:15.123456Z"},  // beyond micros dropped
        {"2024-03-05 10:30:15.5z", "2024-03-05T10:30:15.500Z"},
        {"2024-03-05T10:30:15+02:00", "2024-03-05T08:30:15.000Z"},
        {"2024-03-05T00:30-0130", "2024-03-05T02:00:00.000Z"},
        {"20240305T103015Z", "2024-03-05T10:30:15.000Z"},
        {"2024-02-29T23:59:59.999Z", "2024-02-29T23:59:59.999Z"},
        {"1969-12-31T23:59:59.999999Z", "1969-12-31T23:59:59.999999Z"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::parseIso8601(std::string_view(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_TRUE(parsed->isUtc()) << c.text;
        EXPECT_EQ(iso(parsed), c.expected) << c.text;
    }
}

TEST(DateTime, RejectsTextsThatAreNoDate) {
    for (const char* text : {"", "soon", "2024-13-01", "2024-02-30", "2024-03-05T25:00:00Z",
                             "2024-03-05T10:61", "2024-03-05T10:30:15.Z", "2024-03-05X10:30", "24-03-05",
                             "2024-03-05T10:30:15 UTC", " 2024-03-05", "2024-03-05T10:30:15+25:00"}) {
        EXPECT_FALSE(DateTime::parseIso8601(std::string_view(text))) << text;
    }
}

TEST(DateTime, TextWithoutZoneIsLocalAndRoundTrips) {
    const auto local = DateTime::parseIso8601(std::string_view("2024-07-01T08:15:00.250"));
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->isUtc());
    EXPECT_EQ(local->hour(), 8);
    EXPECT_EQ(local->minute(), 15);
    EXPECT_EQ(iso(local), "2024-07-01T08:15:00.250");
    EXPECT_EQ(DateTime::parseIso8601(local->toIso8601()), local);
    const auto dateOnly = DateTime::parseIso8601(std::string_view("2024-07-01"));
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(iso(dateOnly), "2024-07-01T00:00:00.000");
}

TEST(DateTime, EqualityNeedsTheSameZoneFlag) {
    const auto utc = DateTime::utc(2024, 1, 2, 3, 4, 5);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->toLocal().microsecondsSinceEpoch(), utc->microsecondsSinceEpoch());
    EXPECT_NE(utc->toLocal(), *utc);
    EXPECT_EQ(utc->toLocal().toUtc(), *utc);
}

TEST(DateTime, CivilFieldsArithmeticAndWeekday) {
    const auto t = DateTime::utc(2024, 3, 5, 10, 30, 15, 250, 7);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->year(), 2024);
    EXPECT_EQ(t->month(), 3);
    EXPECT_EQ(t->day(), 5);
    EXPECT_EQ(t->millisecond(), 250);
    EXPECT_EQ(t->microsecond(), 7);
    EXPECT_EQ(t->weekday(), 2);  // Tuesday
    EXPECT_EQ(DateTime::utc(1970, 1, 1)->weekday(), 4);
    EXPECT_EQ(DateTime::utc(1969, 12, 28)->weekday(), 7);
    const auto later = *t + std::chrono::minutes(90);
    EXPECT_EQ(iso(later), "2024-03-05T12:00:15.250007Z");
    EXPECT_EQ(later - *t, std::chrono::minutes(90));
    EXPECT_TRUE(t->isBefore(later));
    EXPECT_FALSE(DateTime::utc(2023, 2, 29));
}

TEST(DateTime, WideYearsPrintWithSixDigits) {
    EXPECT_EQ(iso(DateTime::parseIso8601(std::string_view("+012345-01-01T00:00:00Z"))),
              "+012345-01-01T00:00:00.000Z");
    EXPECT_EQ(iso(DateTime::parseIso8601(std::string_view("-0001-06-01T00:00:00Z"))),
              "-0001-06-01T00:00:00.000Z");
}

}  // namespace
}  // namespace hm

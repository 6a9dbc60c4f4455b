#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/scheduling/time_clock_report_config.h"
#include "data/models/scheduling/time_entry.h"
#include "data/models/scheduling/week_schedule.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(WeekScheduleData, LenientIdsAndCancelledActivities) {
    for (const auto& [value, expected] :
         {std::pair{"42", 42}, std::pair{R"("42")", 42}, std::pair{R"(" 42 ")", 42}, std::pair{R"("abc")", 0},
          std::pair{"null", 0}, std::pair{"42.0", 0}}) {
        Json member = Json::object();
        member["user_id"] = parse(value);
        EXPECT_EQ(MemberSchedule::fromJson(member).userId, expected) << value;
    }
    const auto empty = WeekScheduleData::fromJson(parse(R"({"data": {}})"));
    EXPECT_TRUE(empty.days.isEmpty() && empty.members.empty() && empty.unassigned.empty());
    EXPECT_EQ(empty.startDate, QString());

    const auto board = WeekScheduleData::fromJson(parse(R"({"data": {
        "days": ["2024-05-01", null, 3],
        "meta": {"start_date": "2024-05-01", "end_date": null},
        "members": [{"user_id": 3, "name": "Ana", "member_id": 9, "by_date": {"2024-05-01": [
            {"id": "a", "company_id": "c", "status": "cancelled"}]}}],
        "unassigned": {"2024-05-01": [{"id": "b", "company_id": "c"}, {"id": "x", "company_id": "c", "status": "cancelled"}],
                       "2024-05-02": null, "2024-05-03": {}}}})"));
    EXPECT_EQ(board.days,
              (QStringList{QStringLiteral("2024-05-01"), QStringLiteral("null"), QStringLiteral("3")}));
    EXPECT_EQ(board.endDate, QString());
    EXPECT_EQ(board.members[0].memberId, QStringLiteral("9"));
    ASSERT_EQ(board.unassigned.size(), 3u);
    EXPECT_TRUE(board.unassigned[1].second.empty() && board.unassigned[2].second.empty());
    const auto shown = board.withoutCancelled();
    ASSERT_EQ(shown.members[0].byDate.size(), 1u);
    EXPECT_TRUE(shown.members[0].byDate[0].second.empty());
    EXPECT_EQ(shown.unassigned[0].second.size(), 1u);
    EXPECT_EQ(board.unassigned[0].second.size(), 2u);

    EXPECT_EQ(readError<WeekScheduleData>(R"({"data": []})"), "data: expected an object, found an array");
    EXPECT_EQ(readError<WeekScheduleData>(R"({"data": {"members": [{"avatar": 5}]}})"),
              "data.members[0].avatar: expected text, found an integer");
    EXPECT_EQ(readError<WeekScheduleData>(R"({"data": {"unassigned": {"d": [{"id": "b"}]}}})"),
              "data.unassigned.d[0].company_id: a value is required");
}

TEST(WeekSchedulePrefs, LenientReadingAndCopies) {
    const auto prefs = WeekSchedulePrefs::fromJson(parse(R"({"hidden_user_ids": [3, "5", "x", 0, -2, 3],
        "view_mode": "Day", "presets": [{"user_ids": [1, "2"]}, "crew"]})"));
    EXPECT_EQ(prefs.hiddenUserIds, (std::vector<qint64>{3, 5}));
    EXPECT_EQ(prefs.toJson()["hidden_user_ids"], parse("[3, 5]"));
    EXPECT_FALSE(prefs.dayView);
    ASSERT_EQ(prefs.presets.size(), 1u);
    EXPECT_EQ(prefs.presets[0].name, QString());
    EXPECT_EQ(prefs.presets[0].userIds, (std::vector<qint64>{1, 2}));
    EXPECT_FALSE(prefs.isVisible(5));
    EXPECT_TRUE(prefs.isVisible(4));
    EXPECT_TRUE(WeekSchedulePrefs::fromJson(parse(R"({"hidden_user_ids": "3,5"})")).hiddenUserIds.empty());
    EXPECT_TRUE(WeekSchedulePrefs::fromJson(parse(R"({"view_mode": "day"})")).dayView);

    WeekSchedulePrefs::Changes changes;
    changes.dayView = true;
    const auto day = prefs.copyWith(changes);
    EXPECT_TRUE(day.dayView);
    EXPECT_EQ(day.hiddenUserIds, prefs.hiddenUserIds);
    EXPECT_EQ(day.toJson()["view_mode"], "day");
    EXPECT_EQ(readError<WeekSchedulePrefs>(R"({"presets": {}})"),
              "presets: expected an array, found an object");
}

TEST(TimeEntry, ReadingRulesAndZones) {
    test::TimeZoneGuard zone("Europe/Lisbon");
    const auto bare = TimeEntry::fromJson(parse(R"({"check_in_at": "2024-03-31T00:30:00"})"));
    EXPECT_EQ(bare.id, QStringLiteral("null"));
    EXPECT_EQ(bare.status, QStringLiteral("checked_in"));
    EXPECT_FALSE(bare.needsReview);
    const Json out = bare.toJson();
    EXPECT_EQ(out.size(), 35u);
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const Json& v) { return v.is_null(); }), 29);
    EXPECT_EQ(out["check_in_at"], "2024-03-31T00:30:00.000");
    // Lisbon moves from UTC+0 to UTC+1 at 01:00 on 31 March; local 00:30 and 02:30 are one hour apart.
    const auto late = TimeEntry::fromJson(parse(R"({"check_in_at": "2024-03-31T02:30:00"})"));
    EXPECT_EQ((late.checkInAt - bare.checkInAt).count(), 3600LL * 1000 * 1000);
    const auto zoned = TimeEntry::fromJson(parse(R"({"check_in_at": "2024-03-31T02:30:00+01:00"})"));
    EXPECT_TRUE(zoned.checkInAt.isUtc());
    EXPECT_EQ(zoned.toJson()["check_in_at"], "2024-03-31T01:30:00.000Z");

    struct Case {
        const char* minutes;
        std::optional<qint64> read;
    };
    for (const Case& c :
         {Case{"15", 15}, Case{"15.7", 15}, Case{R"(" 15 ")", 15}, Case{R"("15.5")", std::nullopt},
          Case{R"("abc")", std::nullopt}, Case{"true", std::nullopt}}) {
        Json j = parse(R"({"check_in_at": "2024-01-01T08:00:00Z"})");
        j["break_minutes"] = parse(c.minutes);
        EXPECT_EQ(TimeEntry::fromJson(j).breakMinutes, c.read) << c.minutes;
    }
    const auto entry =
        TimeEntry::fromJson(parse(R"({"check_in_at": "2024-01-01T08:00:00Z", "status": "paused",
        "check_in_latitude": "40.7128", "check_out_latitude": false, "reviewed_by": 7, "edited_by": null,
        "edit_history": [{"edited_by_name": "Ana"}, {"edited_by_name": "Bo"}]})"));
    EXPECT_EQ(entry.status, QStringLiteral("paused"));
    EXPECT_EQ(entry.checkInLatitude, 40.7128);
    EXPECT_FALSE(entry.checkOutLatitude || entry.editedBy);
    EXPECT_EQ(entry.reviewedBy, QStringLiteral("7"));
    EXPECT_EQ(test::roundTrip(entry), entry);
    Json reordered = entry.toJson();
    std::swap(reordered["edit_history"][0], reordered["edit_history"][1]);
    EXPECT_NE(TimeEntry::fromJson(reordered), entry);
    EXPECT_EQ(readError<TimeEntry>(R"({"check_in_at": "2024-01-01", "notes": 5})"),
              "notes: expected text, found an integer");
    EXPECT_EQ(readError<TimeEntry>(R"({"check_in_at": "2024-01-01", "user": {"id": 1}})"),
              "user.name: a value is required");
}

TEST(TimeEntryStatus, DefaultsAndSiblings) {
    const auto status = TimeEntryStatus::fromJson(Json::object());
    EXPECT_FALSE(status.isCheckedIn || status.isOnBreak || status.activeEntry || status.completedToday ||
                 status.dismissedToday || status.todaySchedule || status.expectedMinutesToday);
    EXPECT_TRUE(status.requirePhoto && status.requireJustification);
    EXPECT_EQ(
        TimeEntryStatus::fromJson(parse(R"({"today_total_minutes": 90.9, "expected_minutes_today": "480",
        "offline_entry": {}, "active_entry": {"id": "local:1", "check_in_at": "2024-01-01T08:00:00Z"}})"))
            .todayTotalMinutes,
        90);
    EXPECT_EQ(readError<TimeEntryStatus>(R"({"today_total_minutes": "90"})"),
              "today_total_minutes: expected a number, found text");

    EXPECT_EQ(
        TimeEntrySummaryItem::fromJson(parse(R"({"user": {"name": "Ana"}, "total_hours": 7})")).totalHours,
        7.0);
    EXPECT_EQ(readError<TimeEntrySummaryItem>(R"({})"), "user: a value is required");
    EXPECT_EQ(TeamMemberClockStatus::fromJson(parse(R"({"user_id": 12})")).userId, QStringLiteral("12"));
    EXPECT_EQ(readError<TeamMemberClockStatus>(R"({"entry_id": 12})"),
              "entry_id: expected text, found an integer");
}

TEST(TimeClockReportConfig, DefaultsAndFailures) {
    const auto config = TimeClockReportConfig::fromJson(parse(
        R"({"frequency": "daily", "recipients": [], "send_at": null, "day_of_month": 15.0, "created_by": 12})"));
    EXPECT_TRUE(config.isEnabled);
    EXPECT_EQ(config.sendAt, QStringLiteral("08:00"));
    EXPECT_EQ(config.id, QStringLiteral("null"));
    EXPECT_EQ(config.createdBy, QStringLiteral("12"));
    EXPECT_EQ(config.dayOfMonth, 15);
    EXPECT_EQ(config.toJson().size(), 13u);
    EXPECT_EQ(test::roundTrip(config), config);
    auto swapped = config;
    swapped.recipients = {QStringLiteral("b@x"), QStringLiteral("a@x")};
    auto ordered = config;
    ordered.recipients = {QStringLiteral("a@x"), QStringLiteral("b@x")};
    EXPECT_NE(swapped, ordered);
    EXPECT_EQ(readError<TimeClockReportConfig>(R"({"frequency": "daily"})"),
              "recipients: a value is required");
    EXPECT_EQ(readError<TimeClockReportConfig>(R"({"frequency": "daily", "recipients": ["a", 1]})"),
              "recipients[1]: expected text, found an integer");
    EXPECT_EQ(readError<TimeClockReportConfig>(
                  R"({"frequency": "daily", "recipients": [], "creator": {"name": "A"}})"),
              "creator.email: a value is required");
}

}  // namespace
}  // namespace hm

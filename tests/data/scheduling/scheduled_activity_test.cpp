#include <gtest/gtest.h>

#include <QTimeZone>

#include "../record_test_helpers.h"
#include "data/models/scheduling/clock_preference.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "support/fake_clock.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json activity(const char* extra = "") {
    return Json::parse(std::string(R"({"id": "a1", "company_id": "c1")") + extra + "}");
}

QDateTime utcAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

class ClockStyle {
public:
    explicit ClockStyle(bool twelve) : previous_(ClockPreference::use12Hour()) {
        ClockPreference::setUse12Hour(twelve);
    }
    ~ClockStyle() { ClockPreference::setUse12Hour(previous_); }

private:
    bool previous_;
};

TEST(ScheduledActivity, MinimalReadAndWriteBack) {
    const ScheduledActivity a = ScheduledActivity::fromJson(activity());
    EXPECT_EQ(a.type, ScheduledActivityType::template_);
    EXPECT_FALSE(a.typeKey);
    EXPECT_EQ(a.status, ScheduledActivityStatus::notStarted);
    EXPECT_TRUE(a.typeTracksTime && a.typeRequiresTravel);
    EXPECT_EQ(
        a.sortOrder + a.totalPausedSeconds + a.checklistTotalItems + a.checklistCompletedItems + a.bumpCount,
        0);
    EXPECT_FALSE(a.hasPendingFollowup || a.hasOverdueFollowup || a.excludedFromAutoRoute ||
                 a.isCarriedOverDay);
    EXPECT_TRUE(a.areaIds.isEmpty() && a.participants.empty());
    EXPECT_FALSE(a.checklistItems);

    const Json out = a.toJson();
    EXPECT_EQ(out.size(), 69u);
    EXPECT_EQ(out["type"], "template");
    EXPECT_EQ(out["status"], "not_started");
    EXPECT_EQ(out["area_ids"], Json::array());
    EXPECT_EQ(out["participants"], Json::array());
    EXPECT_TRUE(out["checklist_items"].is_null());
    EXPECT_FALSE(out.contains("type_tracks_time") || out.contains("type_requires_travel"));
    // Read back, the written "template" is now also the type key; the JSON stays the same.
    EXPECT_EQ(test::roundTrip(a).typeKey, QStringLiteral("template"));
    EXPECT_EQ(test::roundTrip(a).toJson(), out);
}

TEST(ScheduledActivity, TypeKeysSurviveTheRoundTrip) {
    struct Case {
        const char* type;
        ScheduledActivityType expected;
        const char* written;
    };
    for (const Case& c : {Case{R"("install")", ScheduledActivityType::install, "install"},
                          Case{R"("pool_opening")", ScheduledActivityType::custom, "pool_opening"},
                          Case{R"("__custom__")", ScheduledActivityType::custom, "__custom__"}}) {
        Json j = activity();
        j["type"] = parse(c.type);
        const auto a = ScheduledActivity::fromJson(j);
        EXPECT_EQ(a.type, c.expected) << c.type;
        EXPECT_EQ(a.toJson()["type"], c.written) << c.type;
        EXPECT_EQ(test::roundTrip(a), a) << c.type;
    }
    const auto custom = ScheduledActivity::fromJson(activity(R"(, "type": "pool_opening")"));
    EXPECT_EQ(custom.typeKeyOrName(), QStringLiteral("pool_opening"));
    EXPECT_EQ(ScheduledActivity::fromJson(activity()).typeKeyOrName(), QStringLiteral("template"));
    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "type": 5)")),
              "type: expected text, found an integer");
}

TEST(ScheduledActivity, NumbersSentAsTextAreCleanedFirst) {
    const Json given = activity(R"(, "duration_minutes": " 90 ", "sort_order": "abc", "assigned_to": "abc",
        "bump_count": "", "check_in_latitude": "41.25", "actual_duration_minutes": "90.5",
        "travel_duration_minutes": "0x1A", "total_paused_seconds": 30.7)");
    const Json before = given;
    const auto a = ScheduledActivity::fromJson(given);
    EXPECT_EQ(given, before);
    EXPECT_EQ(a.durationMinutes, 90);
    EXPECT_EQ(a.actualDurationMinutes, 90);
    EXPECT_EQ(a.travelDurationMinutes, 26);
    EXPECT_EQ(a.sortOrder, 0);
    EXPECT_FALSE(a.assignedTo);
    EXPECT_EQ(a.bumpCount, 0);
    EXPECT_EQ(a.checkInLatitude, 41.25);
    EXPECT_EQ(a.totalPausedSeconds, 30);
    EXPECT_EQ(ScheduledActivity::fromJson(activity(R"(, "assigned_to": 12.9)")).assignedTo, 12);

    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "latitude": "41.25")")),
              "latitude: expected a number, found text");
    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "duration_minutes": "NaN")")),
              "duration_minutes: number out of integer range");
    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "status": "paused")")),
              "status: `paused` is not one of the supported values: not_started, auto_schedule, scheduled, "
              "confirmed, in_progress, completed, cancelled, unassigned");
    EXPECT_EQ(readError<ScheduledActivity>(R"({"id": "a1"})"), "company_id: a value is required");
    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "participants": [1])")),
              "participants[0]: expected an object, found an integer");
    EXPECT_EQ(readError<ScheduledActivity>(activity(R"(, "google_event_map": [])")),
              "google_event_map: expected an object, found an array");
}

TEST(ScheduledActivity, NestedRecordsAndCopiesCompare) {
    const Json j = activity(R"(, "checklist_items": [], "assigned_user": {"id": 3, "name": "Ana"},
        "participants": [{"id": 4, "name": "Bo"}], "project": {"id": "p1", "company_id": "c1"},
        "scheduled_date": "2024-05-01", "auto_action_config": {"x": [1, 2]})");
    const auto a = ScheduledActivity::fromJson(j);
    ASSERT_TRUE(a.checklistItems);
    EXPECT_TRUE(a.checklistItems->empty());
    EXPECT_EQ(a.toJson()["scheduled_date"], "2024-05-01T00:00:00.000");
    EXPECT_EQ(test::roundTrip(a).toJson(), a.toJson());
    EXPECT_EQ(ScheduledActivity::fromJson(j), a);
    ScheduledActivity copy = a;
    copy.isCarriedOverDay = true;
    EXPECT_NE(copy, a);
    copy = a;
    copy.googleHtmlLink = QStringLiteral("https://calendar.example/e1");
    EXPECT_NE(copy, a);
}

TEST(CalendarDay, ReadsCountsByBuiltInType) {
    const auto day = CalendarDay::fromJson(
        parse(R"({"date": "2024-05-01", "activities": [{"id": "a", "company_id": "c", "sort_order": "2"}],
                  "byType": {"install": 2.0, "delivery": 1}})"));
    EXPECT_EQ(day.activities[0].sortOrder, 2);
    EXPECT_EQ(day.byType.at(ScheduledActivityType::install), 2);
    EXPECT_EQ(day.byType.at(ScheduledActivityType::delivery), 1);
    EXPECT_EQ(test::roundTrip(day).toJson(), day.toJson());
    EXPECT_TRUE(CalendarDay::fromJson(parse(R"({"date": "2024-05-01", "activities": []})")).byType.empty());
    EXPECT_EQ(
        readError<CalendarDay>(R"({"date": "2024-05-01", "activities": [], "byType": {"pool": 1}})"),
        "byType.pool: `pool` is not one of the supported values: template, fabrication, layout, install, "
        "invoice, repair, delivery, appointment, measurement, inspection, removal, pickup, estimate, "
        "__custom__");
    EXPECT_EQ(
        readError<CalendarDay>(R"({"date": "2024-05-01", "activities": [], "byType": {"install": null}})"),
        "byType.install: a value is required");
    EXPECT_EQ(readError<CalendarDay>(R"({"date": "2024-05-01"})"), "activities: a value is required");
}

// Today is 15 March 2024 in New York.
struct StateCase {
    const char* extra;
    ActivityCurrentState state;
};

TEST(ScheduledActivityState, FirstMatchingRuleWins) {
    test::TimeZoneGuard zone("America/New_York");
    test::FakeClock clock(utcAt(2024, 3, 15, 16));
    using A = ActivityCurrentState;
    const StateCase cases[] = {
        {R"(, "status": "cancelled", "checked_in_at": "2024-03-15T12:00:00Z")", A::cancelled},
        {R"(, "status": "in_progress", "checked_out_at": "2024-03-15T12:00:00Z")", A::completed},
        {R"(, "checked_in_at": "2024-03-15T12:00:00Z", "paused_at": "2024-03-15T13:00:00Z")", A::working},
        {R"(, "travel_started_at": "2024-03-15T11:00:00Z", "arrived_at": "2024-03-15T12:00:00Z")", A::onSite},
        {R"(, "travel_started_at": "2024-03-15T11:00:00Z")", A::inTransit},
        {R"(, "status": "confirmed", "scheduled_date": "2024-03-14")", A::overdue},
        {R"(, "status": "confirmed", "scheduled_date": "2024-03-14", "type_tracks_time": false)",
         A::confirmed},
        {R"(, "status": "in_progress", "scheduled_date": "2024-03-14")", A::overdue},
        {R"(, "status": "in_progress", "scheduled_date": "2024-03-15")", A::inProgress},
        {R"(, "status": "not_started")", A::scheduled},
        {R"(, "status": "not_started", "scheduled_date": "2024-03-15")", A::unconfirmed},
        {R"(, "status": "unassigned", "scheduled_date": "2024-03-16")", A::unconfirmed},
        // 02:00 UTC on the 15th is still the 14th in New York, but a zoned date counts by its UTC day.
        {R"(, "status": "scheduled", "scheduled_date": "2024-03-15T02:00:00Z")", A::unconfirmed},
        {R"(, "status": "scheduled", "scheduled_date": "2024-03-14T23:00:00")", A::overdue},
    };
    for (const StateCase& c : cases)
        EXPECT_EQ(ScheduledActivity::fromJson(activity(c.extra)).currentState(), c.state) << c.extra;

    auto carried = ScheduledActivity::fromJson(activity(R"(, "scheduled_date": "2024-03-01")"));
    EXPECT_TRUE(carried.isOverdue());
    carried.isCarriedOverDay = true;
    EXPECT_FALSE(carried.isOverdue());
}

TEST(ScheduledActivityState, ConfirmationFlags) {
    test::FakeClock clock;
    struct Case {
        const char* extra;
        bool awaits, canToggle;
    };
    for (const Case& c : {Case{R"(, "status": "confirmed", "scheduled_date": "2030-01-01")", false, true},
                          Case{R"(, "status": "confirmed", "scheduled_date": "2030-01-01",
                                 "travel_started_at": "2030-01-01T08:00:00Z")",
                               false, false},
                          Case{R"(, "status": "scheduled", "scheduled_date": "2030-01-01")", true, true},
                          Case{R"(, "status": "scheduled")", false, false}}) {
        const auto a = ScheduledActivity::fromJson(activity(c.extra));
        EXPECT_EQ(a.awaitsConfirmation(), c.awaits) << c.extra;
        EXPECT_EQ(a.canToggleConfirmation(), c.canToggle) << c.extra;
    }
}

TEST(ScheduledActivityState, WorkedAndPausedTimeAcrossDaylightSaving) {
    test::TimeZoneGuard zone("America/New_York");
    // 10 March 2024: clocks in New York jump from 02:00 to 03:00; local 01:30 to 03:30 is one hour.
    test::FakeClock clock(utcAt(2024, 3, 10, 8, 30));
    const auto overNight = ScheduledActivity::fromJson(
        activity(R"(, "checked_in_at": "2024-03-10T01:30:00", "checked_out_at": "2024-03-10T03:30:00")"));
    EXPECT_EQ(overNight.workedDuration().count(), 3600);

    const auto finished = ScheduledActivity::fromJson(activity(
        R"(, "checked_in_at": "2024-03-15T08:00:00Z", "checked_out_at": "2024-03-15T12:00:00Z",
            "total_paused_seconds": 1800, "paused_at": "2024-03-15T09:00:00Z")"));
    EXPECT_EQ(finished.workedDuration().count(), 12600);
    EXPECT_EQ(finished.totalPausedDuration().count(), 1800);

    clock.setNow(utcAt(2024, 3, 15, 9));
    const auto running = ScheduledActivity::fromJson(
        activity(R"(, "checked_in_at": "2024-03-15T08:00:00Z", "paused_at": "2024-03-15T08:45:00Z")"));
    EXPECT_EQ(running.totalPausedDuration().count(), 900);
    EXPECT_EQ(running.workedDuration().count(), 2700);
    clock.advanceSecs(600);
    EXPECT_EQ(running.workedDuration().count(), 2700);

    const auto backwards = ScheduledActivity::fromJson(
        activity(R"(, "checked_in_at": "2024-03-15T12:00:00Z", "checked_out_at": "2024-03-15T08:00:00Z")"));
    EXPECT_EQ(backwards.workedDuration().count(), 0);
    EXPECT_EQ(ScheduledActivity::fromJson(activity()).workedDuration().count(), 0);
}

TEST(ScheduledActivityState, TimeSpansInBothClockStyles) {
    struct Case {
        const char* extra;
        const char* h24;
        const char* h12;
    };
    const Case cases[] = {
        {R"(, "scheduled_time": "08:00", "end_time": "10:30", "duration_minutes": 5)", "08:00 - 10:30",
         "8:00 AM - 10:30 AM"},
        {R"(, "scheduled_time": "23:30", "duration_minutes": 90)", "23:30 - 01:00", "11:30 PM - 1:00 AM"},
        {R"(, "scheduled_time": "09:00")", "09:00", "9:00 AM"},
        {R"(, "scheduled_time": "9", "duration_minutes": 30)", "9", "9"},
        {R"(, "scheduled_time": "ab:cd", "duration_minutes": 30)", "ab:cd", "ab:cd"},
        {R"(, "scheduled_time": "12:00:00")", "12:00", "12:00 PM"},
        {R"(, "scheduled_time": "00:05")", "00:05", "12:05 AM"},
    };
    for (const Case& c : cases) {
        const auto a = ScheduledActivity::fromJson(activity(c.extra));
        {
            ClockStyle style(false);
            EXPECT_EQ(a.formattedTime(), QString::fromLatin1(c.h24)) << c.extra;
        }
        ClockStyle style(true);
        EXPECT_EQ(a.formattedTime(), QString::fromLatin1(c.h12)) << c.extra;
    }
    EXPECT_FALSE(ScheduledActivity::fromJson(activity()).formattedTime());
    ClockStyle style(true);
    EXPECT_EQ(ClockPreference::fromParts(25, 99), QStringLiteral("1:99 PM"));
    ClockPreference::setFromTimeFormat(QStringLiteral("24h"));
    EXPECT_EQ(ClockPreference::fromParts(25, 99), QStringLiteral("25:99"));
}

TEST(ScheduledActivityState, PeopleAddressAndLinks) {
    const auto crewed = ScheduledActivity::fromJson(activity(R"(, "assigned_user": {"id": 1, "name": "Ana"},
        "participants": [{"id": 2, "name": "Bo"}, {"id": 3, "name": "Cy"}])"));
    ASSERT_EQ(crewed.assignees().size(), 2u);
    EXPECT_EQ(crewed.assignees()[0].name, QStringLiteral("Bo"));
    const auto single =
        ScheduledActivity::fromJson(activity(R"(, "assigned_user": {"id": 1, "name": "Ana"})"));
    ASSERT_EQ(single.assignees().size(), 1u);
    EXPECT_FALSE(single.isUnassigned());
    EXPECT_TRUE(ScheduledActivity::fromJson(activity(R"(, "assigned_to": 7)")).isUnassigned());

    const auto placed = ScheduledActivity::fromJson(
        activity(R"(, "address": "12 Main St", "city": "Springfield", "state": "", "address_line_2": " ")"));
    EXPECT_EQ(placed.fullAddress(), QStringLiteral("12 Main St,  , Springfield"));
    EXPECT_EQ(ScheduledActivity::fromJson(activity()).fullAddress(), QString());

    struct Travel {
        const char* extra;
        bool travels;
    };
    for (const Travel& t : {Travel{R"(, "type": "delivery")", true}, Travel{R"(, "type": "pickup")", false},
                            Travel{R"(, "type": "install", "type_requires_travel": false)", false},
                            Travel{R"(, "type": "install", "type_tracks_time": false)", false}})
        EXPECT_EQ(ScheduledActivity::fromJson(activity(t.extra)).crewTravels(), t.travels) << t.extra;

    const auto mirrored = ScheduledActivity::fromJson(activity(
        R"(, "google_event_map": {"a": {"event_id": "e1"}, "b": "x", "c": {"event_id": 5}, "d": {"event_id": "e2"}})"));
    EXPECT_EQ(mirrored.googleEventIds(), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
}

TEST(ScheduledActivityState, TodayFollowsTheLocalDay) {
    test::TimeZoneGuard zone("Asia/Tokyo");
    // 20:00 UTC on the 15th is already the 16th in Tokyo.
    test::FakeClock clock(utcAt(2024, 3, 15, 20));
    EXPECT_TRUE(ScheduledActivity::fromJson(activity(R"(, "scheduled_date": "2024-03-16")")).isToday());
    EXPECT_FALSE(
        ScheduledActivity::fromJson(activity(R"(, "scheduled_date": "2024-03-15T23:00:00Z")")).isToday());
    EXPECT_TRUE(ScheduledActivity::fromJson(activity(R"(, "scheduled_date": "2024-03-15")")).isOverdue());
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "../record_test_helpers.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/work_schedule.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

Json settings(const char* extra = "") {
    return Json::parse(
        std::string(R"({"work_hours": {"monday": {"start": "08:00", "end": "17:00", "enabled": true}},
        "time_slot_duration": 30.9, "default_durations": {"install": 240}, "blocked_days": [], "holidays": [],
        "auto_schedule_enabled": false, "buffer_time_minutes": 15)") +
        extra + "}");
}

TEST(CalendarSettings, OptionalKeysTakeTheirDefaults) {
    const auto s = CalendarSettings::fromJson(settings());
    EXPECT_EQ(s.timeSlotDuration, 30);
    EXPECT_EQ(s.clockToleranceMinutes, 10);
    EXPECT_TRUE(s.requireClockPhoto && s.requireClockJustification && s.requireInstallSignOff &&
                s.requireTimeEditReason);
    EXPECT_FALSE(s.requireRescheduleReason || s.hideCancelledActivities || s.hideTimeGrid);
    EXPECT_EQ(s.defaultView, QStringLiteral("week"));
    EXPECT_FALSE(s.maxOverlapColumns || s.activityDetailLayout);
    EXPECT_TRUE(s.dailySqftTargets.empty() && s.rollOverdueTypes.isEmpty());
    const Json out = s.toJson();
    EXPECT_EQ(out.size(), 25u);
    EXPECT_TRUE(out["max_overlap_columns"].is_null());
    EXPECT_EQ(test::roundTrip(s), s);
    EXPECT_EQ(test::roundTrip(CalendarSettings::defaultSettings()), CalendarSettings::defaultSettings());
    EXPECT_EQ(CalendarSettings::defaultSettings().workHours.at(QStringLiteral("saturday")).end,
              QStringLiteral("12:00"));
}

TEST(CalendarSettings, ReadingFailuresAndLenientTargets) {
    EXPECT_EQ(readError<CalendarSettings>(settings(R"(, "default_durations": {"install": 240.0})")),
              "default_durations.install: expected a whole number, found a real number");
    Json missing = settings();
    missing.erase("holidays");
    EXPECT_EQ(readError<CalendarSettings>(missing), "holidays: a value is required");
    EXPECT_EQ(readError<CalendarSettings>(
                  settings(R"(, "work_hours": {"monday": {"start": "08:00", "end": "17:00"}})")),
              "work_hours.monday.enabled: a value is required");
    EXPECT_EQ(readError<CalendarSettings>(settings(R"(, "holidays": [{"date": "2024-12-25"}])")),
              "holidays[0].name: a value is required");

    const auto targets = CalendarSettings::fromJson(settings(
        R"(, "daily_sqft_targets": {"template": 350, "install": " 420.5 ", "pickup": 0, "delivery": -3, "removal": "n/a"})"));
    EXPECT_EQ(targets.dailySqftTargets, (OrderedTextMap<double>{{QStringLiteral("template"), 350.0},
                                                                {QStringLiteral("install"), 420.5}}));
    EXPECT_TRUE(
        CalendarSettings::fromJson(settings(R"(, "daily_sqft_targets": [])")).dailySqftTargets.empty());

    const QStringList install{QStringLiteral("install")};
    EXPECT_TRUE(CalendarSettings::signaturePromptAppliesTo({}, QStringLiteral("pool")));
    EXPECT_TRUE(CalendarSettings::signaturePromptAppliesTo(install, QStringLiteral("install")));
    EXPECT_FALSE(CalendarSettings::signaturePromptAppliesTo(install, QStringLiteral("pool")));
    EXPECT_FALSE(CalendarSettings::stagePromptAppliesTo(install, QStringLiteral("install")));
    EXPECT_TRUE(CalendarSettings::stagePromptAppliesTo(install, QStringLiteral("delivery")));

    const auto holiday = Holiday::fromJson(parse(R"({"date": "2024-12-25", "name": "Christmas"})"));
    for (const char* key : {"custom_message", "message_color", "message_text_color", "active_until"})
        EXPECT_TRUE(holiday.toJson()[key].is_null()) << key;
}

TEST(ActivityColorSettings, CompanyColourOrBuiltIn) {
    const auto colours =
        ActivityColorSettings::fromJson(parse(R"({"colors": {"install": "#112233", "delivery": "blue"}})"));
    EXPECT_EQ(colours.colorOf(ScheduledActivityType::install), 0xFF112233u);
    EXPECT_EQ(colours.colorOf(ScheduledActivityType::delivery), 0xFF06B6D4u);
    EXPECT_EQ(colours.colorOf(ScheduledActivityType::repair), 0xFFF97316u);
    EXPECT_EQ(readError<ActivityColorSettings>(R"({"colors": {"install": 5}})"),
              "colors.install: expected text, found an integer");
}

TEST(WorkSchedule, AlwaysSevenDaysAndPlainJson) {
    const auto empty = WorkSchedule::fromJson(Json::object());
    EXPECT_EQ(empty.days().size(), 7u);
    for (const auto& [name, day] : empty.days()) EXPECT_FALSE(day.enabled) << name.toStdString();
    EXPECT_FALSE(WorkSchedule::fromJson(parse(R"({"monday": true})"))[QStringLiteral("monday")].enabled);
    const auto standard = WorkSchedule::defaultSchedule();
    EXPECT_TRUE(standard[QStringLiteral("monday")].enabled);
    EXPECT_FALSE(standard[QStringLiteral("Monday")].enabled);
    EXPECT_EQ(standard[QStringLiteral("friday")].lunchEnd, QStringLiteral("13:00"));
    EXPECT_EQ(WorkSchedule::fromJson(standard.toJson()), standard);
    EXPECT_EQ(WorkDaySchedule{}.toJson(), parse(R"({"enabled": false})"));

    WorkDaySchedule::Changes changes;
    changes.start = QStringLiteral("07:00");
    changes.clearStart = true;
    changes.end = QStringLiteral("15:00");
    const auto changed = standard[QStringLiteral("monday")].copyWith(changes);
    EXPECT_FALSE(changed.start);
    EXPECT_EQ(changed.end, QStringLiteral("15:00"));
    EXPECT_EQ(changed.lunchStart, QStringLiteral("12:00"));
    const auto withSunday = standard.copyWithDay(QStringLiteral("sunday"), changed);
    EXPECT_EQ(withSunday[QStringLiteral("sunday")], changed);
    EXPECT_FALSE(standard[QStringLiteral("sunday")].enabled);
    EXPECT_EQ(readError<WorkSchedule>(R"({"tuesday": {"enabled": "yes"}})"),
              "tuesday.enabled: expected a boolean, found text");
}

TEST(MemberDayOverride, DatesAcrossZones) {
    test::TimeZoneGuard zone("America/Sao_Paulo");
    const auto off = MemberDayOverride::fromJson(
        parse(R"({"id": 5, "team_member_id": 9, "date": "2025-03-07T22:30:00", "start": "10:00"})"));
    EXPECT_TRUE(off.enabled);
    EXPECT_EQ(off.id, QStringLiteral("5"));
    EXPECT_EQ(off.toJson(), parse(R"({"date": "2025-03-07", "enabled": true, "start": "10:00"})"));
    EXPECT_TRUE(off.matchesDate(*DateTime::local(2025, 3, 7, 6)));
    EXPECT_FALSE(off.matchesDate(*DateTime::local(2025, 3, 8)));
    EXPECT_EQ(off.toWorkDaySchedule().start, QStringLiteral("10:00"));
    EXPECT_EQ(readError<MemberDayOverride>(R"({"date": "March"})"), "date: invalid date format: March");
    EXPECT_EQ(readError<MemberDayOverride>(R"({})"), "date: a value is required");
}

}  // namespace
}  // namespace hm

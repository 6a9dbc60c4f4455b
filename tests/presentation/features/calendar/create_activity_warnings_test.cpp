#include "presentation/features/calendar/state/create_activity_warnings.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/work_schedule.h"
#include "data/models/team_member.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

CalendarSettings warningSettings() {
    CalendarSettings settings = CalendarSettings::defaultSettings();
    settings.workHours = {};
    for (const char* day : {"monday", "tuesday", "wednesday", "thursday", "friday"})
        settings.workHours[QString::fromLatin1(day)] =
            WorkHours{QStringLiteral("08:00"), QStringLiteral("17:00"), true, QStringLiteral("12:00"),
                      QStringLiteral("13:00")};
    Holiday christmas;
    christmas.date = QStringLiteral("2026-12-25");
    christmas.name = QStringLiteral("Christmas");
    settings.holidays = {christmas};
    return settings;
}

QList<TeamMember> warningTeam() {
    return {
        TeamMember::fromJson(Json::parse(
            R"({"id": "m1", "user_id": "12", "company_id": "co1", "role": "member", "user": {"id": "12", "name": "Ana", "email": "a@x.test"}})")),
        TeamMember::fromJson(Json::parse(
            R"({"id": "m2", "user_id": "13", "company_id": "co1", "role": "member", "user": {"id": "13", "name": "Rui", "email": "r@x.test"}})"))};
}

QList<MemberDayOverride> warningOverrides() {
    return {
        MemberDayOverride::fromJson(
            Json::parse(R"({"id": "o1", "team_member_id": "m1", "date": "2026-12-22", "enabled": false})")),
        MemberDayOverride::fromJson(Json::parse(
            R"({"id": "o2", "team_member_id": "m2", "date": "2026-12-22", "enabled": true, "start": "09:00", "end": "12:00"})"))};
}

TEST(CreateActivityWarningsTest, TheCompanyRulesAreCheckedInOrder) {
    const test::TimeZoneGuard zone{"America/New_York"};
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const CalendarSettings settings = warningSettings();
    const QList<TeamMember> team = warningTeam();
    const QList<MemberDayOverride> overrides = warningOverrides();
    const struct {
        const char* what;
        PlannedActivitySlot slot;
        QStringList warnings;
    } cases[] = {
        {"a plain work-day slot", {QDate(2026, 12, 21), QTime(8, 0), {}}, {}},
        {"the last minute before the end", {QDate(2026, 12, 21), QTime(16, 59), {}}, {}},
        {"the end itself",
         {QDate(2026, 12, 21), QTime(17, 0), {}},
         {"Time is outside work hours (08:00 - 17:00)"}},
        {"the break",
         {QDate(2026, 12, 21), QTime(12, 0), {}},
         {"Time falls during lunch break (12:00 - 13:00)"}},
        {"after the break", {QDate(2026, 12, 21), QTime(13, 0), {}}, {}},
        {"a Saturday stops after the work-day rule",
         {QDate(2026, 12, 26), QTime(6, 0), {}},
         {"Saturday is not a work day"}},
        {"a holiday gives no time warnings",
         {QDate(2026, 12, 25), QTime(20, 0), {}},
         {"This date is a holiday (Christmas)"}},
        {"participants off or on other hours come first",
         {QDate(2026, 12, 22), QTime(13, 0), {12, 13, 99}},
         {"Ana is off that day", "Rui only works 09:00 - 12:00 that day"}},
        {"no time: only the day-off warnings",
         {QDate(2026, 12, 22), std::nullopt, {12, 13}},
         {"Ana is off that day"}},
        {"another day: no override applies", {QDate(2026, 12, 23), QTime(13, 0), {12, 13}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(createActivityCalendarWarnings(settings, team, overrides, c.slot), c.warnings) << c.what;
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace hm

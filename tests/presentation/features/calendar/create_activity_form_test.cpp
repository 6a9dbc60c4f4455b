#include "presentation/features/calendar/state/create_activity_form.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "presentation/features/calendar/state/create_activity_request.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

std::string payloadOf(const CreateActivityForm& form, bool force = false) {
    return createActivityPayload(form, force).dump();
}

CreateActivityForm formOn(QDate date) {
    CreateActivityForm form;
    form.date = date;
    return form;
}

TEST(CreateActivityPayloadTest, KeysFollowTheFormInTheirOrderAndAbsentValuesStayOut) {
    const test::TimeZoneGuard zone{"America/New_York"};
    CreateActivityForm bare = formOn(QDate(2026, 3, 10));
    EXPECT_EQ(payloadOf(bare), R"({"type":"template","scheduled_date":"2026-03-10","status":"scheduled"})");

    CreateActivityForm full = formOn(QDate(2026, 3, 8));  // the day the clocks go forward
    full.clientId = QStringLiteral("c1");
    full.projectId = QStringLiteral("p1");
    full.typeKey = QStringLiteral("install");
    full.time = QTime(7, 5);
    full.durationMinutes = 90;
    full.address = QStringLiteral("  12 Elm St ");
    full.notes = QStringLiteral("  ");
    full.syncToGoogle = false;
    full.participantIds = {12, 13};
    full.areaIds = {QStringLiteral("a1")};
    full.phaseId = QStringLiteral("ph1");
    full.assignedTo = 12;
    LinkedActivityDraft draft;
    draft.typeKey = QStringLiteral("inspection");
    draft.date = QDate(2026, 3, 15);
    draft.time = QTime(9, 0);
    draft.notes = QStringLiteral("   ");
    draft.syncToGoogle = false;
    full.linked.push_back(draft);
    EXPECT_EQ(
        payloadOf(full, true),
        R"({"project_id":"p1","type":"install","scheduled_date":"2026-03-08","scheduled_time":"07:05","duration_minutes":90,"address":"12 Elm St","notes":"  ","status":"scheduled","sync_to_google":false,"participant_ids":[12,13],"area_ids":["a1"],"phase_id":"ph1","assigned_to":12,"linked_activities":[{"type":"inspection","scheduled_date":"2026-03-15","scheduled_time":"09:00","sync_to_google":false}],"force_schedule":true})");

    // Scheduled later: no day, no time, no linked activities, not started; the client goes when no job.
    full.scheduleLater = true;
    full.projectId.reset();
    EXPECT_EQ(
        payloadOf(full),
        R"({"client_id":"c1","type":"install","duration_minutes":90,"address":"12 Elm St","notes":"  ","status":"not_started","sync_to_google":false,"participant_ids":[12,13],"area_ids":["a1"],"phase_id":"ph1","assigned_to":12})");
}

TEST(CreateActivityPayloadTest, FieldErrorKeysSelectTheFaultyTab) {
    const struct {
        QStringList keys;
        int drafts;
        int tab;
    } cases[] = {
        {{"scheduled_date", "linked_activities.0.type"}, 1, 1},
        {{"linked_activities.2.notes"}, 2, 0},
        {{"linked_activities.1.scheduled_date", "linked_activities.0.type"}, 2, 2},
        {{"linked_activities.x.type", "Linked_activities.0.type"}, 3, 0},
        {{"linked_activities.0"}, 1, 0},
        {{}, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabForFieldErrors(c.keys, c.drafts), c.tab) << c.keys.join(',').toStdString();
}

TEST(CreateActivityFormTest, LinkedDraftsTakeTheNextFreeTypeAWeekAfterTheLatestDay) {
    CreateActivityForm form = formOn(QDate(2026, 6, 3));
    form.typeKey = QStringLiteral("measure");
    const QStringList company{QStringLiteral("measure"), QStringLiteral("install")};
    form.addLinkedActivity(company);
    form.addLinkedActivity(company);
    form.addLinkedActivity(company);
    ASSERT_EQ(form.linked.size(), 3u);
    EXPECT_EQ(form.linked[0].typeKey, "install");
    EXPECT_EQ(form.linked[1].typeKey, "template");
    EXPECT_EQ(form.linked[2].typeKey, "repair");
    EXPECT_EQ(form.linked[0].date, QDate(2026, 6, 10));
    EXPECT_EQ(form.linked[1].date, QDate(2026, 6, 17));
    EXPECT_EQ(form.linked[1].offsetDaysText, "14");
    EXPECT_EQ(form.activeTab, 3);

    // The main day later than every draft: a week after the main day.
    form.date = QDate(2026, 8, 1);
    form.addLinkedActivity(company);
    EXPECT_EQ(form.linked.back().date, QDate(2026, 8, 8));

    // Every candidate used: "install" again.
    CreateActivityForm crowded = formOn(QDate(2026, 6, 3));
    for (int i = 0; i < 6; ++i) crowded.addLinkedActivity({});
    EXPECT_EQ(crowded.linked.back().typeKey, "install");
    for (int i = 0; i < 10; ++i) crowded.addLinkedActivity({});
    EXPECT_EQ(crowded.linked.size(), size_t(CreateActivityForm::kMaxLinkedActivities));
}

TEST(CreateActivityFormTest, RemovingADraftSelectsTheTabThatTookItsPlace) {
    CreateActivityForm form = formOn(QDate(2026, 6, 3));
    for (int i = 0; i < 3; ++i) form.addLinkedActivity({});
    form.removeLinkedActivity(1);
    EXPECT_EQ(form.activeTab, 2);
    EXPECT_EQ(form.linked[1].date, QDate(2026, 6, 24));
    form.removeLinkedActivity(1);
    EXPECT_EQ(form.activeTab, 1);
    form.removeLinkedActivity(0);
    EXPECT_EQ(form.activeTab, 0);
}

TEST(CreateActivityFormTest, AMainDateMoveCarriesTheDraftsByCalendarDaysAcrossTheClockChange) {
    const test::TimeZoneGuard zone{"America/New_York"};
    CreateActivityForm form = formOn(QDate(2026, 3, 2));
    LinkedActivityDraft first;
    first.date = QDate(2026, 3, 17);
    LinkedActivityDraft second;
    second.date = QDate(2026, 3, 24);
    form.linked = {first, second};
    form.moveMainDate(QDate(2026, 3, 5));
    EXPECT_EQ(form.linked[0].date, QDate(2026, 3, 20));
    EXPECT_EQ(form.linked[1].date, QDate(2026, 3, 27));
}

TEST(CreateActivityFormTest, DurationTextsAndUnitSwitches) {
    EXPECT_EQ(durationMinutesFromText("90", false), 90);
    EXPECT_EQ(durationMinutesFromText("2", true), 120);
    EXPECT_EQ(durationMinutesFromText("1.25", true), 75);
    EXPECT_EQ(durationMinutesFromText("0.0125", true), 1);  // 0.75 rounds away from zero
    EXPECT_EQ(durationMinutesFromText("", false), std::nullopt);
    EXPECT_EQ(durationMinutesFromText("1.5", false), std::nullopt);
    EXPECT_EQ(durationMinutesFromText("-3", true), std::nullopt);

    const struct {
        const char* text;
        bool toHours;
        const char* shown;
        int minutes;
    } switches[] = {{"90", true, "1.5", 90},
                    {"100", true, "1.7", 100},
                    {"120", true, "2", 120},
                    {"2", false, "120", 120}};
    for (const auto& s : switches) {
        const auto switched = switchDurationUnit(s.text, s.toHours);
        ASSERT_TRUE(switched) << s.text;
        EXPECT_EQ(switched->text, s.shown);
        EXPECT_EQ(switched->minutes, s.minutes);
    }
    EXPECT_FALSE(switchDurationUnit("", true));
    EXPECT_FALSE(switchDurationUnit("x", false));
}

TEST(CreateActivityFormTest, DialogWidthFollowsTheScreen) {
    EXPECT_EQ(calculateCreateActivityDialogWidth(true, 1000), 900);
    EXPECT_EQ(calculateCreateActivityDialogWidth(true, 2000), 1120);
    EXPECT_EQ(calculateCreateActivityDialogWidth(true, 650), 640);
    EXPECT_EQ(calculateCreateActivityDialogWidth(false, 599), std::nullopt);
}

}  // namespace
}  // namespace hm

#include "data/state/activity_timer/activity_timer_face.h"

#include <gtest/gtest.h>
#include <QTimeZone>

#include "support/fake_clock.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

User user(const char* id) {
    User u;
    u.id = QString::fromLatin1(id);
    u.name = QStringLiteral("User ") + u.id;
    return u;
}

TEST(ActivityTimerFaceTest, FormatsHoursOnlyFromOneHour) {
    const struct {
        std::chrono::seconds elapsed;
        const char* text;
    } rows[] = {{0s, "00:00"},       {247s, "04:07"},     {3599s, "59:59"},
                {3600s, "01:00:00"}, {3847s, "01:04:07"}, {360000s, "100:00:00"}};
    for (const auto& row : rows)
        EXPECT_EQ(ActivityTimerFace::formatted(row.elapsed), QString::fromLatin1(row.text));
}

TEST(ActivityTimerFaceTest, ElapsedRunsFromStartBeforeCheckInAndFromWorkAfter) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 0), Qt::UTC));
    ScheduledActivity activity;
    EXPECT_EQ(ActivityTimerFace::elapsed(activity, clock.now()), 0s);
    activity.startedAt = DateTime::fromQDateTime(clock.now().addSecs(-600));
    EXPECT_EQ(ActivityTimerFace::formatted(ActivityTimerFace::elapsed(activity, clock.now())), "10:00");
    clock.advanceSecs(1);
    EXPECT_EQ(ActivityTimerFace::formatted(ActivityTimerFace::elapsed(activity, clock.now())), "10:01");

    // Once checked in, the worked time counts and a pause stands still.
    activity.checkedInAt = DateTime::fromQDateTime(clock.now().addSecs(-1800));
    activity.pausedAt = DateTime::fromQDateTime(clock.now().addSecs(-300));
    const auto paused = ActivityTimerFace::elapsed(activity, clock.now());
    clock.advanceSecs(60);
    EXPECT_EQ(ActivityTimerFace::elapsed(activity, clock.now()), paused);
    EXPECT_TRUE(ActivityTimerFace::isPaused(activity));
}

TEST(ActivityTimerFaceTest, OvertimeStartsAtTheMinuteAfterThePlan) {
    ScheduledActivity activity;
    EXPECT_FALSE(ActivityTimerFace::isOvertime(activity, 10h));  // no plan, never over
    activity.durationMinutes = 30;
    EXPECT_FALSE(ActivityTimerFace::isOvertime(activity, 30min + 59s));
    EXPECT_TRUE(ActivityTimerFace::isOvertime(activity, 31min));
    activity.pausedAt = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(ActivityTimerFace::isOvertime(activity, 2h));  // paused work is never overtime
    activity.checkedOutAt = activity.pausedAt;
    EXPECT_TRUE(ActivityTimerFace::isOvertime(activity, 2h));  // a pause before check-out no longer holds
}

TEST(ActivityTimerFaceTest, CrewListsTheAssigneeFirstAndEachUserOnce) {
    ScheduledActivity activity;
    EXPECT_TRUE(ActivityTimerFace::crew(activity).empty());
    activity.assignedUser = user("2");
    activity.participants = {user("1"), user("2"), user("3"), user("1")};
    QStringList ids;
    for (const User& u : ActivityTimerFace::crew(activity)) ids << u.id;
    EXPECT_EQ(ids, (QStringList{"2", "1", "3"}));
}

TEST(ActivityTimerFaceTest, DragStaysInsideTheWindow) {
    using Offsets = ActivityTimerFace::Offsets;
    const struct {
        Offsets from;
        double dx, dy;
        int w, h;
        Offsets expected;
    } rows[] = {
        {{90, 16}, -30, -40, 800, 600, {130, 46}},       // follows the pointer
        {{90, 16}, -5000, -5000, 800, 600, {500, 730}},  // far up-left: window - 100 / window - 70
        {{90, 16}, 5000, 5000, 800, 600, {10, 10}},      // far down-right: 10 from each edge
        {{90, 16}, 0, 0, 60, 100, {10, 10}},             // a window too small for both limits
    };
    for (const auto& row : rows)
        EXPECT_EQ(ActivityTimerFace::dragged(row.from, row.dx, row.dy, row.w, row.h), row.expected)
            << row.dx << "," << row.dy;
}

}  // namespace
}  // namespace hm

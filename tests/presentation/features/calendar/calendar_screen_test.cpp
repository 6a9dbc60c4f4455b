#include "presentation/features/calendar/screens/calendar_screen.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QLabel>

#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/calendar_day_view.h"
#include "presentation/features/calendar/widgets/calendar_month_view.h"
#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"
#include "presentation/features/calendar/widgets/calendar_week_view.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"
#include "presentation/features/calendar/widgets/time_grid_canvas.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject calendarActivity(const QString& id, const QString& day, const QJsonValue& time, int minutes,
                             int person) {
    return QJsonObject{{"id", id},
                       {"company_id", "co1"},
                       {"type", "install"},
                       {"status", "scheduled"},
                       {"scheduled_date", day + "T00:00:00.000000Z"},
                       {"scheduled_time", time},
                       {"duration_minutes", minutes},
                       {"assigned_to", person},
                       {"assigned_user", QJsonObject{{"id", QString::number(person)},
                                                     {"name", "Crew " + QString::number(person)},
                                                     {"email", "crew@example.test"}}}};
}

// The calendar the backend answers: every seeded activity under its own day.
Answer calendarAnswer(const QJsonArray& activities) {
    QJsonObject days;
    for (const QJsonValue& value : activities) {
        const QString day = value.toObject().value("scheduled_date").toString().left(10);
        QJsonArray list = days.value(day).toObject().value("activities").toArray();
        list.append(value);
        days.insert(day, QJsonObject{{"date", day}, {"activities", list}});
    }
    return Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", days}}}});
}

class CalendarScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on("GET", "/api/v1/activities/calendar",
                    calendarAnswer({calendarActivity("a", "2026-12-16", "09:00", 60, 7),
                                    calendarActivity("b", "2026-12-16", "09:30", 60, 7),
                                    calendarActivity("c", "2026-12-16", QJsonValue::Null, 60, 8)}));
    }

    QStringList calendarRanges() const {
        QStringList ranges;
        for (const auto& request : backend->requestsTo("GET", "/api/v1/activities/calendar"))
            ranges << request.queryValue("start_date") + ".." + request.queryValue("end_date");
        return ranges;
    }

    const test::TimeZoneGuard zone{"America/New_York"};
    test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
};

TEST_F(CalendarScreenTest, TheWeekOfTodayShowsItsTimedActivitiesAndLoadsTheWeeksAround) {
    CalendarScreen screen(*container, std::nullopt);
    screen.resize(1600, 900);
    screen.show();
    auto* week = dynamic_cast<CalendarWeekView*>(screen.currentPage());
    ASSERT_NE(week, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return week->grid()->cards().size() == 2; }, 5000));
    EXPECT_EQ(week->window().visibleCount(), 7);
    const QStringList ranges = calendarRanges();
    EXPECT_TRUE(ranges.contains("2026-12-14..2026-12-20")) << ranges.join(' ').toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return calendarRanges().contains("2026-12-21..2026-12-27"); }, 3000));
    EXPECT_TRUE(calendarRanges().contains("2026-12-07..2026-12-13"));
    // The two overlapping visits share the day column side by side.
    QList<ActivityCard*> cards = week->grid()->cards();
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    EXPECT_LT(cards[0]->x() + cards[0]->width(), cards[1]->x() + 2);
    EXPECT_EQ(cards[0]->y(), int(time_grid::topFor(540, week->grid()->hourHeight())));
}

TEST_F(CalendarScreenTest, PagingAndModesKeepThePeriodAndOpenTheDayWithItsConflicts) {
    CalendarScreen screen(*container, std::nullopt);
    screen.resize(1600, 900);
    screen.show();
    screen.navigateBy(1);
    EXPECT_EQ(screen.page(), 501);
    EXPECT_EQ(screen.focusedDate(), QDate(2026, 12, 21));
    screen.navigateBy(-1);
    screen.setViewMode(CalendarViewMode::month);
    auto* month = dynamic_cast<CalendarMonthView*>(screen.currentPage());
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->dataKey().start, QDate(2026, 11, 30));
    EXPECT_EQ(month->dataKey().end, QDate(2027, 1, 3));
    EXPECT_EQ(month->weekRows(), 5);
    screen.openDay(QDate(2026, 12, 16));
    ASSERT_NE(dynamic_cast<CalendarDayView*>(screen.currentPage()), nullptr);
    EXPECT_EQ(screen.page(), 500);
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return test::findByText(&screen, "Time conflict detected! 2 Overlapping activities") != nullptr;
        },
        5000));
    EXPECT_NE(test::findByText(&screen, "Crew 7"), nullptr);
    EXPECT_NE(test::findByText(&screen, "Crew 8"), nullptr);
}

TEST_F(CalendarScreenTest, ADroppedActivityIsMovedAnywayOnlyAfterTheWarningIsConfirmed) {
    const struct {
        const char* what;
        bool confirm;
        int requests;
    } cases[] = {{"declined", false, 1}, {"scheduled anyway", true, 2}};
    for (const auto& c : cases) {
        backend->on(
            "POST", "/api/v1/activities/:id/reschedule",
            QList<Answer>{
                Answer::rawJson(R"({"calendar_warning":true,"errors":{"d":["Sunday"]}})", 422),
                Answer::json(QJsonObject{{"data", calendarActivity("a", "2026-12-20", "10:00", 60, 7)}})});
        QStringList shown;
        ScheduleWarningDialog::setPrompt([&](QWidget*, QStringList warnings) -> QCoro::Task<bool> {
            shown = warnings;
            co_return c.confirm;
        });
        const qsizetype before = backend->requestsTo("POST", "/api/v1/activities/:id/reschedule").size();
        QWidget view;
        ScheduledActivity activity;
        activity.id = QStringLiteral("a");
        // The flow reports through the screen, never by throwing, so waiting on it directly is safe.
        QCoro::waitFor(applyCalendarActivityReschedule(
            &view, *container, activity,
            CalendarRescheduleRequest{QDate(2026, 12, 20), QStringLiteral("10:00")}));
        ScheduleWarningDialog::setPrompt({});
        const auto requests = backend->requestsTo("POST", "/api/v1/activities/:id/reschedule");
        EXPECT_EQ(requests.size() - before, c.requests) << c.what;
        EXPECT_EQ(shown, QStringList{"Sunday"}) << c.what;
        EXPECT_EQ(QString::fromUtf8(requests.last().body),
                  c.confirm
                      ? R"({"scheduled_date":"2026-12-20","scheduled_time":"10:00","force_schedule":true})"
                      : R"({"scheduled_date":"2026-12-20","scheduled_time":"10:00"})")
            << c.what;
    }
}

}  // namespace
}  // namespace hm

#include "time_clock_office_fixture.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/time/calendar_day.h"

#include "presentation/features/time_clock/hours_calendar.h"
#include "presentation/features/time_clock/resolve_review_dialog.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"

namespace hm {
namespace {

using test::Answer;
namespace office = time_clock_office_rules;

// The worker's screen in São Paulo (UTC-3) for a company in New York, the computer in UTC.
class TimeClockResolveReviewTest : public test::TimeClockOfficeFixture {
protected:
    void SetUp() override {
        TimeClockOfficeFixture::SetUp();
        signInWithZones("America/New_York", "America/Sao_Paulo");
        const QDate today = clock.now().date();
        const QByteArray day = today.toString(Qt::ISODate).toUtf8();
        // 09:00 to 17:00 in São Paulo today, flagged for review.
        entryJson = R"({"id": "77", "company_id": "3", "user_id": "7", "check_in_at": ")" + day +
                    R"(T12:00:00Z", "check_out_at": ")" + day +
                    R"(T20:00:00Z", "total_minutes": 480, "needs_review": true, "review_status": "pending",
                    "review_reason": "Late clock-out", "user": {"id": "7", "name": "Ana Reis"}})";
        backend.on("GET", "/api/v1/time-entries/status",
                   Answer::rawJson(test::clockStatusAnswer(false, false, false, false, {}, true)));
        backend.on("GET", "/api/v1/time-entries", Answer::rawJson("{\"data\": [" + entryJson + "]}"));
        backend.on("PATCH", "/api/v1/time-entries/77/review",
                   Answer::rawJson("{\"data\": " + entryJson + "}"));
    }
    void openWith(std::optional<ResolveReviewDialog::Decision> answer) {
        TimeClockScreen::Hooks hooks;
        hooks.punch = scriptedHooks();
        hooks.resolve = [this, answer](QWidget*, ResolveReviewDialog::Setup setup) {
            setups.append(setup);
            return answer;
        };
        screen = std::make_unique<TimeClockScreen>(*container, false, std::move(hooks));
        screen->resize(1100, 900);
        screen->show();
        ASSERT_TRUE(test::waitUntil(
            [&] { return shownByName(screen.get(), "timeClockReviewEntry") != nullptr; }, 5000));
    }
    QByteArray entryJson;
    QList<ResolveReviewDialog::Setup> setups;
};

TEST_F(TimeClockResolveReviewTest, TodaysBannerResolvesWithTheCompanyOffset) {
    const QDate today = clock.now().date();
    ResolveReviewDialog::Decision decision{QStringLiteral("approve"), std::nullopt,
                                           office::wallClock(today, QTime(18, 0)), QStringLiteral(" ")};
    openWith(decision);
    shoot(QStringLiteral("time_clock_day_summary_review"));
    ASSERT_TRUE(test::click(shownByName(screen.get(), "timeClockReviewEntry")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PATCH", "/api/v1/time-entries/77/review").size() == 1; }, 5000));
    ASSERT_EQ(setups.size(), 1);
    EXPECT_EQ(setups[0].userZone, "America/Sao_Paulo");
    // 18:00 in São Paulo is 21:00 UTC, 17:00 in New York (daylight time) or 16:00 (standard time).
    const QDateTime utc =
        office::instantOf(office::wallClock(today, QTime(18, 0)), "America/Sao_Paulo").toQDateTime();
    const QString expected = office::companyWallClockText(
        office::wallClockOf(DateTime::fromQDateTime(utc), "America/New_York"), "America/New_York");
    EXPECT_EQ(
        sentBody("PATCH", "/api/v1/time-entries/77/review"),
        Json::parse(QStringLiteral(R"({"action": "approve", "review_notes": " ", "check_out_at": "%1"})")
                        .arg(expected)
                        .toStdString()))
        << "notes go as typed";
    EXPECT_TRUE(expected.endsWith(QStringLiteral("-04:00")) || expected.endsWith(QStringLiteral("-05:00")));
}

TEST_F(TimeClockResolveReviewTest, TheDialogSendsOnlyTickedTimesAndLocksABackwardsShift) {
    const TimeEntry entry = TimeEntry::fromJson(Json::parse(entryJson.toStdString()));
    QList<QDateTime> picks;
    ResolveReviewDialog::Setup setup{entry,
                                     QStringLiteral("America/Sao_Paulo"),
                                     QStringLiteral("Hm"),
                                     QStringLiteral("en"),
                                     false,
                                     [&](QWidget*, QDateTime) -> std::optional<QDateTime> {
                                         if (picks.isEmpty()) return std::nullopt;
                                         return picks.takeFirst();
                                     }};
    const QDate today = clock.now().date();
    {
        ResolveReviewDialog dialog(setup);
        dialog.correctBox()->setChecked(true);
        ASSERT_EQ(dialog.pickers().size(), 2);
        EXPECT_EQ(dialog.pickers()[1]->value(), office::wallClock(today, QTime(17, 0)));
        picks = {office::wallClock(today, QTime(8, 0))};  // a clock-out before the clock-in
        dialog.pickers()[1]->pick();
        EXPECT_FALSE(dialog.approveButton()->isEnabled());
        picks = {office::wallClock(today, QTime(18, 0))};
        dialog.pickers().last()->pick();
        EXPECT_TRUE(dialog.approveButton()->isEnabled());
        dialog.correctBox()->setChecked(false);  // hidden again: not what is confirmed
        dialog.approveButton()->click();
        ASSERT_TRUE(dialog.decision());
        EXPECT_FALSE(dialog.decision()->checkOut);
        EXPECT_FALSE(dialog.decision()->notes) << "empty notes are not sent";
    }
    TimeEntry open = entry;
    open.checkOutAt.reset();
    setup.entry = open;
    ResolveReviewDialog dialog(setup);
    dialog.correctBox()->setChecked(true);
    ASSERT_EQ(dialog.pickers().size(), 2);
    EXPECT_EQ(dialog.pickers()[1]->value(), office::wallClock(today, QTime(9, 0)))
        << "starts at the check-in";
}

TEST_F(TimeClockResolveReviewTest, PickingADayInTheCalendarListsThatDay) {
    openWith(std::nullopt);
    HoursCalendar* calendar = screen->hoursCalendar();
    ASSERT_NE(calendar, nullptr);
    const QDate today = clock.now().date();
    calendar->tapDay(today);
    ASSERT_TRUE(
        test::waitUntil([&] { return shownByName(screen.get(), "timeClockSelectedDay") != nullptr; }, 5000));
    shoot(QStringLiteral("time_clock_hours_calendar"));
    calendar->setWeekly(true);
    EXPECT_FALSE(calendar->state().selectedDay) << "switching the view drops the pick";
    EXPECT_TRUE(
        test::waitUntil([&] { return shownByName(screen.get(), "timeClockSelectedDay") == nullptr; }, 5000));
    EXPECT_TRUE(test::waitUntil(
        [&] {
            for (const auto& request : backend.requestsTo("GET", "/api/v1/time-entries"))
                if (request.queryValue("from") == calendar_day::key(calendar_day::mondayOf(today)))
                    return true;
            return false;
        },
        5000))
        << "the week shown is loaded";
}

}  // namespace
}  // namespace hm

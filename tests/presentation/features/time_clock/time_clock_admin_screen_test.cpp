#include "time_clock_office_fixture.h"

#include <QLabel>
#include <QPushButton>

#include "core/time/calendar_day.h"

#include "presentation/features/time_clock/time_clock_admin_entry_tile.h"
#include "presentation/features/time_clock/time_clock_admin_screen.h"

namespace hm {
namespace {

using test::Answer;

class TimeClockAdminScreenTest : public test::TimeClockOfficeFixture {
protected:
    void SetUp() override {
        TimeClockOfficeFixture::SetUp();
        signInWithZones("America/New_York");
        backend.on(
            "GET", "/api/v1/time-entries",
            Answer::rawJson("{\"data\": [" + test::officeEntryJson("1", "9", "Rui Dias") + "," +
                            test::officeEntryJson("2", "12", "Zoe Park",
                                                  R"(, "check_in_at": "2026-05-05T03:30:00Z",
                                                         "check_out_at": "2026-05-05T08:30:00Z", "total_minutes": 0,
                                                         "break_minutes": 300)") +
                            "," + test::officeEntryJson("3", "9", "Rui Dias", R"(, "total_minutes": 465)") +
                            "]}"));
        backend.on("GET", "/api/v1/time-entries/summary", Answer::rawJson(R"({"data": {"summary": [
                       {"user": {"id": "9", "name": "Rui Dias"}, "total_entries": 2, "total_minutes": 975},
                       {"user": {"id": "12", "name": "Zoe Park"}, "total_entries": 1, "total_minutes": 0}]}})"));
    }
    TimeClockAdminScreen& openAdmin() {
        TimeClockAdminScreen::Hooks hooks;
        hooks.push = [this](const QString& route) { pushed << route; };
        hooks.openEntry = [this](QWidget*, std::optional<TimeEntry> entry, QString zone) {
            opened << (entry ? entry->id : QStringLiteral("new")) + u'@' + zone;
        };
        admin = std::make_unique<TimeClockAdminScreen>(*container, std::move(hooks));
        admin->resize(1100, 900);
        admin->show();
        EXPECT_TRUE(
            test::waitUntil([&] { return shownByName(admin.get(), "admin-employee-9") != nullptr; }, 5000));
        return *admin;
    }
    void TearDown() override {
        admin.reset();
        TimeClockOfficeFixture::TearDown();
    }
    std::unique_ptr<TimeClockAdminScreen> admin;
    QStringList opened;
};

TEST_F(TimeClockAdminScreenTest, FiguresGroupsAndDaysOnTheCompanyClock) {
    openAdmin();
    const QDate today = clock.now().toLocalTime().date();
    EXPECT_EQ(admin->period().first, calendar_day::mondayOf(today));
    const auto list = backend.requestsTo("GET", "/api/v1/time-entries").last();
    EXPECT_EQ(list.queryValue("from"), calendar_day::key(calendar_day::mondayOf(today)));
    EXPECT_EQ(list.queryValue("to"), calendar_day::key(today));
    auto* totals = shownByName<QLabel>(admin.get(), "adminEmployeeTotals");
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->text(), "2 entries · 16h 15m");

    // Zoe's shift began at 23:30 New York time on 4 May: her day is the 4th there, the 5th in UTC.
    admin->toggleUser(QStringLiteral("12"));
    ASSERT_TRUE(test::waitUntil([&] { return shownByName(admin.get(), "admin-entry-2") != nullptr; }, 5000));
    QStringList days;
    EXPECT_TRUE(test::waitUntil(
        [&] {
            days.clear();
            for (QLabel* label : admin->findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("May")))
                    days << label->text();
            return days.contains(QStringLiteral("Mon, May 4, 2026"));
        },
        5000))
        << days.join(u'|').toStdString();
    EXPECT_EQ(TimeClockAdminEntryTile::secondLine(TimeEntry::fromJson(Json::parse(
                  test::officeEntryJson("2", "12", "Zoe", R"(, "total_minutes": 0, "break_minutes": 45)")
                      .toStdString()))),
              "45min  Break covered the shift, nothing counted");
    admin->toggleEntry(QStringLiteral("2"));
    ASSERT_TRUE(
        test::waitUntil([&] { return shownByName(admin.get(), "admin-entry-edit") != nullptr; }, 5000));
    shootWidget(admin.get(), QStringLiteral("time_clock_admin"));
    ASSERT_TRUE(test::click(shownByName(admin.get(), "admin-entry-edit")));
    EXPECT_EQ(opened, QStringList{"2@America/New_York"});
}

TEST_F(TimeClockAdminScreenTest, TheEmployeeFilterReloadsOnlyTheList) {
    openAdmin();
    const int summaries = int(backend.requestsTo("GET", "/api/v1/time-entries/summary").size());
    admin->selectUser(QStringLiteral("9"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("GET", "/api/v1/time-entries").last().queryValue("user_id") == "9"; },
        5000));
    EXPECT_EQ(int(backend.requestsTo("GET", "/api/v1/time-entries/summary").size()), summaries);
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByName(admin.get(), "adminAllEmployees") != nullptr; }, 5000));
    admin->selectUser(QStringLiteral("9"));  // pressing the chosen chip again clears the filter
    EXPECT_FALSE(admin->selectedUserId());
}

TEST_F(TimeClockAdminScreenTest, AnEmptySummaryHidesTheFiguresAndACustomRangeCanBeCancelled) {
    backend.on("GET", "/api/v1/time-entries/summary", Answer::rawJson(R"({"data": {"summary": []}})"));
    openAdmin();
    EXPECT_EQ(shownByName(admin.get(), "adminStatTotal"), nullptr);
    EXPECT_NE(shownByName(admin.get(), "admin-employee-9"), nullptr) << "the entries still show";

    QList<std::optional<QDate>> answers = {std::nullopt};
    TimeClockAdminScreen::Hooks hooks;
    const auto before = admin->period();
    admin.reset();
    hooks.pickDate = [&](QWidget*, QDate, QDate, QDate) {
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    };
    admin = std::make_unique<TimeClockAdminScreen>(*container, hooks);
    admin->pickCustomRange();
    EXPECT_EQ(admin->preset(), "this_week");
    EXPECT_EQ(admin->period(), before);
    answers = {QDate(2026, 3, 2), QDate(2026, 3, 8)};
    admin->pickCustomRange();
    EXPECT_EQ(admin->preset(), "custom");
    EXPECT_EQ(admin->period(), (time_clock_office_rules::DayPeriod{QDate(2026, 3, 2), QDate(2026, 3, 8)}));
}

}  // namespace
}  // namespace hm

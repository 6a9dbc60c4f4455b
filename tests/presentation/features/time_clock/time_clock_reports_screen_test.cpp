#include "time_clock_office_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "presentation/features/time_clock/time_clock_reports_screen.h"

namespace hm {
namespace {

using test::Answer;

class TimeClockReportsScreenTest : public test::TimeClockOfficeFixture {
protected:
    void SetUp() override {
        TimeClockOfficeFixture::SetUp();
        backend.on("GET", "/api/v1/time-clock-reports", Answer::rawJson(R"({"data": [
            {"id": "1", "company_id": "3", "created_by": "7", "frequency": "monthly",
             "recipients": ["pay@acme.test"], "is_enabled": false, "send_at": "08:00"},
            {"id": "2", "company_id": "3", "created_by": "7", "frequency": "hourly", "recipients": []}]})"));
        backend.on("PUT", "/api/v1/time-clock-reports/1", Answer::rawJson(R"({"data": {"id": "1",
            "company_id": "3", "created_by": "7", "frequency": "weekly", "recipients": []}})"));
        backend.on("POST", "/api/v1/time-clock-reports",
                   Answer::error(422, QStringLiteral("Too many reports")));
    }
    TimeClockReportsScreen& openReports() {
        TimeClockReportsScreen::Hooks hooks;
        hooks.showDialog = [this](ReportConfigDialog* shown) {
            dialog = shown;
            shown->show();
        };
        reports = std::make_unique<TimeClockReportsScreen>(*container, std::move(hooks));
        reports->resize(900, 700);
        reports->show();
        EXPECT_TRUE(test::waitUntil([&] { return shownByName(reports.get(), "report-1") != nullptr; }, 5000));
        return *reports;
    }
    void TearDown() override {
        reports.reset();
        TimeClockOfficeFixture::TearDown();
    }
    std::unique_ptr<TimeClockReportsScreen> reports;
    QPointer<ReportConfigDialog> dialog;
};

TEST_F(TimeClockReportsScreenTest, ScheduleLines) {
    struct Case {
        const char* json;
        const char* title;
        const char* detail;
    };
    const Case cases[] = {
        {R"({"frequency": "daily", "send_at": "07:05"})", "Daily Report", "Every day at 07:05"},
        {R"({"frequency": "weekly", "day_of_week": "friday", "send_at": "17:30"})", "Weekly Report",
         "Every week on Friday at 17:30"},
        {R"({"frequency": "weekly"})", "Weekly Report", "Every week on Monday at 08:00"},
        {R"({"frequency": "monthly", "day_of_month": 15})", "Monthly Report",
         "Every month on day 15 at 08:00"},
        {R"({"frequency": "monthly"})", "Monthly Report", "Every month on day 1 at 08:00"},
        {R"({"frequency": "hourly", "send_at": "09:00"})", "hourly", "09:00"},
    };
    for (const Case& c : cases) {
        Json json = Json::parse(c.json);
        json["recipients"] = Json::array();
        const TimeClockReportConfig config = TimeClockReportConfig::fromJson(json);
        EXPECT_EQ(TimeClockReportsScreen::frequencyLabel(config.frequency), QString::fromUtf8(c.title));
        EXPECT_EQ(TimeClockReportsScreen::scheduleDetail(config), QString::fromUtf8(c.detail)) << c.json;
    }
}

TEST_F(TimeClockReportsScreenTest, TheSwitchSendsOnlyTheFlagAndWaitsForTheList) {
    openReports();
    shootWidget(reports.get(), QStringLiteral("time_clock_reports"));
    auto* toggle = shownByName<QAbstractButton>(shownByName(reports.get(), "report-1"), "reportEnabled");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(test::click(toggle));
    EXPECT_FALSE(toggle->isChecked()) << "the switch does not move on its own";
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PUT", "/api/v1/time-clock-reports/1").size() == 1; }, 5000));
    EXPECT_EQ(sentBody("PUT", "/api/v1/time-clock-reports/1"), Json::parse(R"({"is_enabled": true})"));
    EXPECT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("GET", "/api/v1/time-clock-reports").size() >= 2; }, 5000));
}

TEST_F(TimeClockReportsScreenTest, EditingAMonthlyReportToWeeklyDropsTheDayOfMonth) {
    openReports();
    reports->openEdit(TimeClockReportConfig::fromJson(Json::parse(
        R"({"id": "1", "frequency": "monthly", "recipients": ["pay@acme.test"], "send_at": "08:00"})")));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->values().dayOfMonth, 1);
    dialog->setFrequency(QStringLiteral("weekly"));
    dialog->save();
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("PUT", "/api/v1/time-clock-reports/1").size() == 1; }, 5000));
    EXPECT_EQ(sentBody("PUT", "/api/v1/time-clock-reports/1"),
              Json::parse(R"({"frequency": "weekly", "recipients": ["pay@acme.test"], "day_of_week": "monday",
                              "send_at": "08:00"})"));
    EXPECT_TRUE(test::waitUntil([&] { return dialog && !dialog->isVisible(); }, 5000))
        << "closed after the save";
}

TEST_F(TimeClockReportsScreenTest, AFailedCreateKeepsTheDialogAndItsValues) {
    openReports();
    reports->openCreate();
    ASSERT_TRUE(dialog);
    const ReportConfigDialog::Values start = dialog->values();
    EXPECT_EQ(start.frequency, "weekly");
    EXPECT_EQ(start.dayOfWeek, "monday");
    EXPECT_EQ(start.sendAt, "08:00");
    EXPECT_FALSE(dialog->saveButton()->isEnabled()) << "no recipient yet";
    for (const char* typed : {"  pay@acme.test ", "pay@acme.test", "no-at-sign", "PAY@acme.test"})
        dialog->addRecipient(QString::fromLatin1(typed));
    EXPECT_EQ(dialog->values().recipients, (QStringList{"pay@acme.test", "PAY@acme.test"}));
    dialog->save();
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("POST", "/api/v1/time-clock-reports").size() == 1; }, 5000));
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->isSaving(); }, 5000));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    EXPECT_EQ(dialog->values().recipients.size(), 2);
    dialog->removeRecipient(QStringLiteral("pay@acme.test"));
    dialog->removeRecipient(QStringLiteral("PAY@acme.test"));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
}

TEST_F(TimeClockReportsScreenTest, SendTimeReadsLeniently) {
    const std::pair<const char*, QTime> cases[] = {{"07:05", QTime(7, 5)},
                                                   {"19:30", QTime(19, 30)},
                                                   {"x:15", QTime(8, 15)},
                                                   {"9", QTime(9, 0)},
                                                   {"", QTime(8, 0)}};
    for (const auto& [text, time] : cases)
        EXPECT_EQ(ReportConfigDialog::sendAtTime(QString::fromLatin1(text)), time) << text;
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/network/backend_base_url.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/crew_time/timesheet_row.h"
#include "presentation/features/crew_time/timesheets_screen.h"
#include "support/fake_backend.h"
#include "support/fake_clock.h"
#include "support/task_failure.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QByteArray sheetsAnswer(const char* overtimeState = "null", bool approvalRequired = false) {
    return QByteArray(R"({"data": {"overtime_state": )") + overtimeState + R"(, "approval_required": )" +
           (approvalRequired ? "true" : "false") + R"(, "sheets": [
        {"user": {"id": 11, "name": "Marco"}, "totals": {"total": 2550, "regular": 2400, "overtime": 150,
            "double": 0}, "days": [{"date": "2026-03-02", "minutes": 450, "holiday": null},
            {"date": "2026-03-03", "minutes": 0, "holiday": "Founders day"}], "approved": null,
            "open_entries": 0, "outside_fence": 2, "pending_reviews": 0},
        {"user": {"id": 12, "name": "Priya"}, "totals": {"total": 600.9}, "days": [], "approved": null,
            "open_entries": 1, "outside_fence": 0, "pending_reviews": 0},
        {"user": {"id": 13, "name": "Tom"}, "totals": {"total": 2460, "regular": 2400, "overtime": 0,
            "double": 60}, "days": [], "approved": {"by": "Dana"}},
        {"user": {"id": 14, "name": "Lena"}, "totals": {}, "days": [], "approved": null}]}})";
}

TEST(TimesheetRowTest, FiguresReadAsTheBackendGaveThem) {
    const TimesheetRow row(JsonValue(Json::parse(R"({"user": {"id": 4}, "totals": {"total": 99.9,
        "overtime": null}, "days": [], "approved": {}, "open_entries": 1.7, "pending_reviews": "3"})")));
    EXPECT_EQ(row.userId(), 4);
    EXPECT_EQ(row.name(), "");
    EXPECT_EQ(row.total("total"), 99) << "cut, not rounded";
    EXPECT_EQ(row.total("overtime"), 0);
    EXPECT_EQ(row.total("double"), 0);
    EXPECT_TRUE(row.isApproved());
    EXPECT_EQ(row.openEntries(), 1);
    EXPECT_EQ(row.pendingReviews(), 0) << "a text is no count";
    EXPECT_TRUE(row.isBlocked());
    struct Case {
        qint64 minutes;
        const char* hours;
    };
    for (const Case& c : {Case{2550, "42.50"}, Case{0, "0.00"}, Case{2400, "40.00"}, Case{1, "0.02"}})
        EXPECT_EQ(TimesheetRow::hours(c.minutes), c.hours) << c.minutes;
    EXPECT_EQ(TimesheetRow::dayHours(Json::parse(R"({"minutes": 450})")), "7.5");
    EXPECT_EQ(TimesheetRow::dayHours(Json::parse(R"({"minutes": null})")), "0.0");
}

class TimesheetsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        setBackendBaseUrl(backend.apiUrl());
        SnackBarHelper::setHooks({});
        backend.on("GET", "/api/v1/timesheets", Answer::rawJson(sheetsAnswer()));
        container = std::make_unique<state::ProviderContainer>();
    }
    void TearDown() override {
        screen.reset();
        container->dispose();
        setBackendBaseUrl(std::nullopt);
    }
    void open() {
        TimesheetsScreen::Hooks hooks;
        hooks.openRules = [this](QWidget*) -> QCoro::Task<void> {
            ++rulesOpened;
            co_return;
        };
        hooks.push = [this](const QString& route) { pushed.append(route); };
        screen = std::make_unique<TimesheetsScreen>(*container, hooks);
        host = SnackBarHost::install(screen.get());
        screen->resize(800, 900);
        screen->show();
    }
    QWidget* named(const QString& name) const {
        for (QWidget* widget : screen->findChildren<QWidget*>(name))
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    QString textOf(const QString& name) const {
        auto* label = qobject_cast<QLabel*>(named(name));
        return label ? label->text() : QString();
    }
    QStringList weeksAsked() const {
        QStringList weeks;
        for (const auto& request : backend.requestsTo("GET", "/api/v1/timesheets"))
            weeks.append(request.queryValue("week"));
        return weeks;
    }

    test::FakeBackend backend;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<TimesheetsScreen> screen;
    SnackBarHost* host = nullptr;
    int rulesOpened = 0;
    QStringList pushed;
};

TEST_F(TimesheetsScreenTest, OpensOnTheLastFullWeekByCalendarDaysInADaylightSavingZone) {
    const test::TimeZoneGuard zone("America/New_York");
    struct Case {
        QDateTime now;
        const char* week;
        const char* label;
    };
    const Case cases[] = {
        // Sunday just after the spring change: the week before began on the Monday two weeks back.
        {QDateTime(QDate(2026, 3, 8), QTime(3, 30)), "2026-02-23", "Week Feb 23 – Mar 1"},
        // Monday just after midnight, the week after the spring change.
        {QDateTime(QDate(2026, 3, 9), QTime(0, 5)), "2026-03-02", "Week Mar 2 – Mar 8"},
        // Late on the Sunday the autumn hour repeats.
        {QDateTime(QDate(2026, 11, 1), QTime(23, 55)), "2026-10-19", "Week Oct 19 – Oct 25"},
    };
    for (const Case& c : cases) {
        test::FakeClock clock(c.now);
        backend.clearRequests();
        backend.on("GET", "/api/v1/timesheets", Answer::rawJson(sheetsAnswer()));
        open();
        ASSERT_TRUE(test::waitUntil([&] { return !weeksAsked().isEmpty(); }, 5000));
        EXPECT_EQ(weeksAsked(), QStringList{c.week}) << c.week;
        EXPECT_EQ(textOf("tc-week"), QString::fromUtf8(c.label));
        screen.reset();
    }
    test::FakeClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    backend.clearRequests();
    backend.on("GET", "/api/v1/timesheets", Answer::rawJson(sheetsAnswer()));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
    ASSERT_TRUE(test::click(named("tc-week-prev")));
    ASSERT_TRUE(test::click(named("tc-week-prev")));
    ASSERT_TRUE(test::click(named("tc-week-next")));
    ASSERT_TRUE(test::waitUntil([&] { return weeksAsked().size() == 4; }, 5000));
    EXPECT_EQ(weeksAsked(), (QStringList{"2026-03-02", "2026-02-23", "2026-02-16", "2026-02-23"}));
}

TEST_F(TimesheetsScreenTest, CardsShowTheBackendsFiguresAndWhatBlocksTheWeek) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
    EXPECT_EQ(textOf("tc-total-11"), "42.50 h");
    EXPECT_EQ(textOf("tc-split-11"), "Regular 40.00    Overtime 2.50") << "no double time at 0";
    EXPECT_EQ(textOf("tc-split-13"), "Regular 40.00    Overtime 0.00    Double time 1.00");
    EXPECT_EQ(textOf("tc-issues-11"), "2 outside the fence");
    EXPECT_EQ(textOf("tc-issues-12"), "1 still clocked in");
    EXPECT_EQ(textOf("tc-total-12"), "10.00 h") << "600.9 minutes are cut to whole minutes";
    EXPECT_TRUE(test::findByText(named("tc-sheet-11"), QStringLiteral("7.5")));
    EXPECT_TRUE(named("tc-sheet-11")->findChild<QWidget*>("tc-day-holiday"));
    EXPECT_TRUE(named("tc-select-11")) << "outside-fence punches do not block";
    EXPECT_FALSE(named("tc-select-12"));
    EXPECT_TRUE(named("tc-blocked-12"));
    EXPECT_FALSE(named("tc-approve-12")->isEnabled());
    EXPECT_TRUE(named("tc-locked-13"));
    EXPECT_TRUE(test::findByText(named("tc-sheet-13"), QString::fromUtf8("Approved by Dana · locked")));
    EXPECT_EQ(textOf("tc-rule-line"), "Overtime: federal, over 40 h in the week.");
    EXPECT_FALSE(named("tc-approve-selected"));

    ASSERT_TRUE(test::click(named("tc-export")));
    EXPECT_EQ(pushed, QStringList{"/settings/payroll-export"});
}

TEST_F(TimesheetsScreenTest, TheRuleLineFollowsTheStateAndTheApprovalSetting) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    struct Case {
        const char* state;
        bool approval;
        const char* line;
    };
    const Case cases[] = {
        {R"("CA")", true,
         "Overtime: California, daily over 8 h and weekly over 40 h. Payroll export takes approved weeks "
         "only."},
        {R"("ca")", false, "Overtime: federal, over 40 h in the week."},
        {R"("TX")", false, "Overtime: federal, over 40 h in the week."},
    };
    for (const Case& c : cases) {
        backend.on("GET", "/api/v1/timesheets", Answer::rawJson(sheetsAnswer(c.state, c.approval)));
        open();
        ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
        EXPECT_EQ(textOf("tc-rule-line"), c.line) << c.state;
        screen.reset();
    }
}

TEST_F(TimesheetsScreenTest, BulkApprovalSendsOneRequestAndReportsRefusalsTogether) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    backend.on("POST", "/api/v1/timesheets/approve",
               Answer::rawJson(
                   R"({"data": {"refused": {"11": "Marco: 2 punches to check", "14": "Lena: no hours"}}})")
                   .withDelay(200));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
    ASSERT_TRUE(test::click(named("tc-select-14")));
    ASSERT_TRUE(test::click(named("tc-select-11")));
    auto* bulk = qobject_cast<QPushButton*>(named("tc-approve-selected"));
    ASSERT_TRUE(bulk);
    EXPECT_EQ(bulk->text(), "Approve 2 weeks");
    ASSERT_TRUE(test::click(bulk));
    ASSERT_TRUE(test::waitUntil([&] { return screen->busy(); }, 2000));
    EXPECT_FALSE(bulk->isEnabled());
    ASSERT_TRUE(test::waitUntil(
        [&] {
            QWidget* single = named("tc-approve-11");
            return single && !single->isEnabled();
        },
        2000))
        << "every approve button waits for the answer";
    ASSERT_TRUE(test::waitUntil([&] { return !screen->busy(); }, 5000));
    const auto sent = backend.requestsTo("POST", "/api/v1/timesheets/approve");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(Json::parse(sent[0].body.toStdString()),
              Json::parse(R"({"week": "2026-03-02", "user_ids": [14, 11]})"));
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "Marco: 2 punches to check\nLena: no hours");
    EXPECT_TRUE(screen->selection().isEmpty());
    EXPECT_FALSE(named("tc-approve-selected"));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/timesheets").size(), 2);
}

TEST_F(TimesheetsScreenTest, FailuresKeepTheSelectionAndAFailedLoadShowsItsText) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    backend.on("POST", "/api/v1/timesheets/approve", Answer::error(422, QStringLiteral("Week is closed")));
    backend.on("POST", "/api/v1/timesheets/reopen", Answer::error(422, QStringLiteral("Too late")));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
    ASSERT_TRUE(test::click(named("tc-select-11")));
    EXPECT_FALSE(test::taskFailure(screen->approve({11})));
    EXPECT_EQ(host->current()->text, "Week is closed");
    EXPECT_EQ(screen->selection(), QList<qint64>{11});
    EXPECT_FALSE(screen->busy());
    EXPECT_FALSE(test::taskFailure(screen->reopen(13)));
    EXPECT_EQ(host->current()->text, "Too late");
    EXPECT_EQ(Json::parse(backend.requestsTo("POST", "/api/v1/timesheets/reopen")[0].body.toStdString()),
              Json::parse(R"({"week": "2026-03-02", "user_id": 13})"));

    backend.on("GET", "/api/v1/timesheets", Answer::error(422, QStringLiteral("No access to timesheets")));
    screen->move(-1);
    EXPECT_TRUE(screen->selection().isEmpty()) << "a week move clears the selection";
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(screen.get(), QStringLiteral("No access to timesheets")); }, 5000));
    EXPECT_FALSE(named("tc-sheet-11"));
}

TEST_F(TimesheetsScreenTest, TheWeekInTheLabelWinsOverALateAnswer) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    backend.on("GET", "/api/v1/timesheets",
               QList<Answer>{Answer::rawJson(sheetsAnswer()).withDelay(600),
                             Answer::rawJson(R"({"data": {"sheets": []}})")});
    open();
    screen->move(-1);
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(screen.get(), QStringLiteral("No hours this week.")); }, 5000));
    QTest::qWait(800);
    EXPECT_FALSE(named("tc-sheet-11")) << "the earlier week's late answer is set aside";
    EXPECT_TRUE(named("tc-week") && textOf("tc-week").contains("Feb 23"));
}

TEST_F(TimesheetsScreenTest, ClosingTheRulesReloadsTheWeek) {
    test::FakeClock clock(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
    open();
    ASSERT_TRUE(test::waitUntil([&] { return named("tc-sheet-11") != nullptr; }, 5000));
    EXPECT_FALSE(test::taskFailure(screen->openRules()));
    EXPECT_EQ(rulesOpened, 1);
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/timesheets").size(), 2);
}

}  // namespace
}  // namespace hm

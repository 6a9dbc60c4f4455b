#include "presentation/features/calendar/widgets/activity_quick_view_sheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/widgets/quick_view_actions.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

ScheduledActivity quickActivity(const char* extra = "") {
    return ScheduledActivity::fromJson(Json::parse(
        std::string(R"({"id": "a 1", "company_id": "co1", "type": "install", "status": "scheduled",
            "scheduled_date": "2026-12-16T00:00:00.000000Z")") +
        extra + "}"));
}

TEST(ActivityQuickViewRules, TheStateMenuFollowsTheLiveStateAndTheTypesTimeTracking) {
    const test::TimeZoneGuard zone{"America/New_York"};
    const test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
    const struct {
        const char* extra;
        QStringList choices;
    } cases[] = {
        {"", {"confirm", "complete", "cancel"}},
        {R"(, "status": "confirmed")", {"unconfirm", "complete", "cancel"}},
        {R"(, "type_tracks_time": false)", {"complete", "confirm", "cancel"}},
        {R"(, "status": "completed")", {}},
        {R"(, "status": "cancelled")", {}},
        {R"(, "scheduled_date": "2026-12-10T00:00:00Z")", {"complete", "cancel"}},  // overdue
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActivityQuickViewSheet::stateMenuChoices(quickActivity(c.extra)), c.choices) << c.extra;
}

TEST(ActivityQuickViewRules, TheScheduleLabelReadsDateTimeAndLength) {
    EXPECT_EQ(
        quickScheduleLabel(ScheduledActivity::fromJson(Json::parse(R"({"id": "x", "company_id": "c"})"))),
        "Schedule");
    EXPECT_EQ(quickScheduleLabel(quickActivity()), "Dec 16");
    EXPECT_EQ(quickScheduleLabel(quickActivity(R"(, "scheduled_time": "09:30")")).section(" \u00B7 ", 2),
              "60 min");
    EXPECT_EQ(quickScheduleLabel(quickActivity(R"(, "scheduled_time": "09:30", "duration_minutes": 90)"))
                  .section(" \u00B7 ", 2),
              "90 min");
}

class ActivityQuickViewTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        const QJsonObject detail{{"id", "a 1"},
                                 {"company_id", "co1"},
                                 {"type", "install"},
                                 {"status", "completed"},
                                 {"scheduled_date", "2026-12-16T00:00:00Z"},
                                 {"notes", "Bring the long level"}};
        backend->on("GET", "/api/v1/activities/:id", Answer::json(QJsonObject{{"data", detail}}));
        for (const char* method : {"POST", "PUT"}) {
            backend->on(method, "/api/v1/activities/:id", Answer::json(QJsonObject{{"data", detail}}));
            backend->on(method, "/api/v1/activities/:id/:action",
                        Answer::json(QJsonObject{{"data", detail}}));
        }
        backend->on("GET", "/api/v1/activities/calendar",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"calendar", QJsonObject{}}}}}));
    }
    void TearDown() override {
        setQuickViewPrompts({});
        test::CrmStateTest::TearDown();
    }

    QStringList writes() const {
        QStringList out;
        for (const auto& request : backend->requests())
            if (request.method != "GET")
                out << QString::fromLatin1(request.method) + ' ' +
                           QString::fromLatin1(QUrl(request.path).toEncoded()) + ' ' +
                           QString::fromUtf8(request.body);
        return out;
    }

    template <class Run>
    void runToEnd(Run run) {
        bool done = false;
        auto task = [&]() -> QCoro::Task<> {
            co_await run();
            done = true;
        };
        task();
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    }

    const test::TimeZoneGuard zone{"America/New_York"};
    const test::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
};

TEST_F(ActivityQuickViewTest, QuickEditsSendOnlyWhatChanged) {
    QuickViewPrompts prompts;
    prompts.participants = [](QWidget*, state::ProviderContainer&, ScheduledActivity,
                              QList<qint64>) -> QCoro::Task<std::optional<QList<qint64>>> {
        co_return QList<qint64>{};
    };
    prompts.notes = [](QWidget*, QString) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("   ");
    };
    prompts.schedule = [](QWidget*, QDate day, std::optional<qint64>,
                          std::optional<QString> time) -> QCoro::Task<std::optional<ScheduleInfoResult>> {
        co_return ScheduleInfoResult{day, time, 120};
    };
    setQuickViewPrompts(prompts);
    QWidget view;
    const ScheduledActivity activity =
        quickActivity(R"(, "scheduled_time": "09:00", "participants": [{"id": "7", "name": "Ana"}])");
    runToEnd([&] { return quickAssignParticipants(&view, *container, activity); });
    runToEnd([&] { return quickEditNotes(&view, *container, activity); });
    runToEnd([&] { return quickEditSchedule(&view, *container, activity); });
    EXPECT_EQ(writes(),
              (QStringList{R"(PUT /api/v1/activities/a%201 {"participant_ids":[],"assigned_to":null})",
                           R"(PUT /api/v1/activities/a%201 {"notes":""})",
                           R"(PUT /api/v1/activities/a%201 {"duration_minutes":120})"}));
}

TEST_F(ActivityQuickViewTest, AClosedActivityOffersReopenAndReopensAfterConfirmation) {
    QuickViewPrompts prompts;
    int asked = 0;
    prompts.confirmReopen = [&](QWidget*) -> QCoro::Task<bool> {
        ++asked;
        co_return true;
    };
    setQuickViewPrompts(prompts);
    int closed = 0;
    ActivityQuickViewSheet sheet(*container, quickActivity(R"(, "project_id": "p9")"), [&] { ++closed; });
    sheet.resize(480, 800);
    sheet.show();
    // The loaded detail (completed, with notes) replaces the card's copy.
    ASSERT_TRUE(
        test::waitUntil([&] { return sheet.findChild<QPushButton*>("quickViewReopen") != nullptr; }, 5000));
    EXPECT_EQ(sheet.findChild<QPushButton*>("quickViewNotes")->text(), "Bring the long level");
    EXPECT_EQ(sheet.findChild<QPushButton*>("quickViewCancel"), nullptr);
    sheet.reopenFromQuickView();
    ASSERT_TRUE(test::waitUntil([&] { return closed == 1; }, 5000));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(writes(), QStringList{"POST /api/v1/activities/a%201/reopen "});
}

}  // namespace
}  // namespace hm

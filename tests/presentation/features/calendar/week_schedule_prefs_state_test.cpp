#include "presentation/features/calendar/state/week_schedule_prefs_state.h"

#include <gtest/gtest.h>

#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/calendar_sign_in.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject prefsAnswer(QJsonArray hidden, QString view, QJsonArray presets = {}) {
    return QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"hidden_user_ids", hidden}, {"view_mode", view}, {"presets", presets}}}};
}

QJsonObject prefsSentBody(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

class WeekSchedulePrefsTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on(
            "GET", "/api/v1/me/preferences/week-schedule",
            Answer::json(prefsAnswer({9}, "week",
                                     {QJsonObject{{"name", "crew a"}, {"user_ids", QJsonArray{4}}},
                                      QJsonObject{{"name", "Office"}, {"user_ids", QJsonArray{1}}}})));
        // The backend keeps what it is sent.
        backend->on("PUT", "/api/v1/me/preferences/week-schedule", [](const test::RecordedRequest& request) {
            return Answer::json(QJsonObject{{"success", true}, {"data", prefsSentBody(request)}});
        });
    }
    void signIn() {
        test::signInCalendarUser(*backend, *container, "co1");
        settled(weekSchedulePrefsProvider);
    }
    std::shared_ptr<WeekSchedulePrefsNotifier> prefs() {
        return container->notifier(weekSchedulePrefsProvider);
    }
    QJsonObject lastSent() { return prefsSentBody(lastTo("PUT", "/api/v1/me/preferences/week-schedule")); }
};

TEST_F(WeekSchedulePrefsTest, SignedOutHoldsTheDefaultWithoutAskingTheBackend) {
    const auto value = settled(weekSchedulePrefsProvider);
    ASSERT_TRUE(value.hasValue());
    EXPECT_TRUE(value.value().hiddenUserIds.empty());
    EXPECT_FALSE(value.value().dayView);
    EXPECT_EQ(requestCount("GET", "/api/v1/me/preferences/week-schedule"), 0);
}

TEST_F(WeekSchedulePrefsTest, MemberSwitchesAndShowOnlyReplaceTheHiddenSet) {
    signIn();
    EXPECT_FALSE(test::taskFailure(prefs()->toggleMember(7)));
    EXPECT_EQ(lastSent().value("hidden_user_ids"), (QJsonArray{9, 7}));
    EXPECT_FALSE(test::taskFailure(prefs()->toggleMember(7)));
    EXPECT_EQ(lastSent().value("hidden_user_ids"), (QJsonArray{9}));
    EXPECT_FALSE(test::taskFailure(prefs()->showOnly({3}, {1, 2, 3})));
    EXPECT_EQ(lastSent().value("hidden_user_ids"), (QJsonArray{1, 2}));
    EXPECT_FALSE(test::taskFailure(prefs()->showThem({2})));
    EXPECT_EQ(lastSent().value("hidden_user_ids"), (QJsonArray{1}));
    EXPECT_FALSE(test::taskFailure(prefs()->showAll()));
    EXPECT_EQ(lastSent().value("hidden_user_ids"), QJsonArray());
    EXPECT_FALSE(test::taskFailure(prefs()->showAll()));
    EXPECT_EQ(requestCount("PUT", "/api/v1/me/preferences/week-schedule"), 6);
}

TEST_F(WeekSchedulePrefsTest, PresetsAreReplacedByNameInAnyCaseButDeletedOnlyByTheExactName) {
    signIn();
    EXPECT_FALSE(test::taskFailure(prefs()->savePreset("   ", {1})));
    EXPECT_EQ(requestCount("PUT", "/api/v1/me/preferences/week-schedule"), 0);
    EXPECT_FALSE(test::taskFailure(prefs()->savePreset("  Crew A ", {5, 6})));
    EXPECT_EQ(lastSent().value("presets"),
              (QJsonArray{QJsonObject{{"name", "Office"}, {"user_ids", QJsonArray{1}}},
                          QJsonObject{{"name", "Crew A"}, {"user_ids", QJsonArray{5, 6}}}}));
    EXPECT_FALSE(test::taskFailure(prefs()->deletePreset("crew a")));
    EXPECT_EQ(lastSent().value("presets").toArray().size(), 2);
    EXPECT_FALSE(test::taskFailure(prefs()->deletePreset("Crew A")));
    EXPECT_EQ(lastSent().value("presets").toArray().size(), 1);
}

TEST_F(WeekSchedulePrefsTest, AChangeShowsAtOnceAndAFailedSaveBringsBackTheValueBefore) {
    signIn();
    backend->on("PUT", "/api/v1/me/preferences/week-schedule",
                Answer::json(QJsonObject{{"message", "down"}}, 500));
    bool shownDayView = false;
    auto watch =
        container->listen(weekSchedulePrefsProvider, [&](const state::AsyncValue<WeekSchedulePrefs>& v) {
            if (v.hasValue() && v.value().dayView) shownDayView = true;
        });
    const std::exception_ptr failure = test::taskFailure(prefs()->setDayView(true));
    EXPECT_TRUE(failure);
    EXPECT_TRUE(shownDayView);
    const auto after = container->read(weekSchedulePrefsProvider);
    ASSERT_TRUE(after.hasValue());
    EXPECT_FALSE(after.value().dayView);
    EXPECT_EQ(after.value().hiddenUserIds, std::vector<qint64>{9});
}

}  // namespace
}  // namespace hm

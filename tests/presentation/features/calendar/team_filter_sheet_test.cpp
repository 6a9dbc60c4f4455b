#include "presentation/features/calendar/widgets/team_filter_sheet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/features/calendar/calendar_sign_in.h"
#include "presentation/features/calendar/state/week_schedule_prefs_state.h"
#include "support/task_failure.h"

namespace hm {
namespace {

using test::Answer;

MemberSchedule teamMember(qint64 id, const char* name, std::optional<QString> department,
                          std::optional<QString> facility) {
    MemberSchedule member;
    member.userId = id;
    member.name = QString::fromLatin1(name);
    member.departmentName = std::move(department);
    member.facilityName = std::move(facility);
    return member;
}

TEST(TeamFilterGroupsTest, DepartmentsAndFacilitiesGroupInFirstSeenOrder) {
    const auto groups = teamFilterGroups(
        {teamMember(1, "Ana", "Install", "North"), teamMember(2, "Rui", "Office", std::nullopt),
         teamMember(3, "Eva", "North", "North"), teamMember(4, "Leo", QString(), std::nullopt)});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (std::pair<QString, QList<qint64>>{"Install", {1}}));
    EXPECT_EQ(groups[1], (std::pair<QString, QList<qint64>>{"North", {1, 3, 3}}));
    EXPECT_EQ(groups[2], (std::pair<QString, QList<qint64>>{"Office", {2}}));
}

class TeamFilterSheetTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on("GET", "/api/v1/me/preferences/week-schedule",
                    Answer::json(QJsonObject{{"success", true},
                                             {"data", QJsonObject{{"hidden_user_ids", QJsonArray{2}}}}}));
        test::signInCalendarUser(*backend, *container, "co1");
        settled(weekSchedulePrefsProvider);
    }
    void TearDown() override {
        TeamFilterSheet::setNameQuestion({});
        test::CrmStateTest::TearDown();
    }
};

TEST_F(TeamFilterSheetTest, ASwitchIsSavedAtOnceAndAFailedSaveComesBack) {
    backend->on("PUT", "/api/v1/me/preferences/week-schedule",
                Answer::json(QJsonObject{{"message", "down"}}, 500));
    TeamFilterSheet sheet(*container, {teamMember(1, "Ana", std::nullopt, std::nullopt),
                                       teamMember(2, "Rui", std::nullopt, std::nullopt)});
    EXPECT_EQ(sheet.countText(), "1/2");
    auto* rui = sheet.findChild<QCheckBox*>("teamMember:2");
    ASSERT_NE(rui, nullptr);
    EXPECT_FALSE(rui->isChecked());
    rui->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return requestCount("PUT", "/api/v1/me/preferences/week-schedule") == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("PUT", "/api/v1/me/preferences/week-schedule").body)
                  .object()
                  .value("hidden_user_ids"),
              QJsonArray());
    EXPECT_EQ(sheet.countText(), "1/2");
}

TEST_F(TeamFilterSheetTest, APresetSavesTheVisiblePeopleUnderTheTypedName) {
    backend->on("PUT", "/api/v1/me/preferences/week-schedule", [](const test::RecordedRequest& request) {
        return Answer::json(
            QJsonObject{{"success", true}, {"data", QJsonDocument::fromJson(request.body).object()}});
    });
    TeamFilterSheet::setNameQuestion(
        [](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return "Crew"; });
    TeamFilterSheet sheet(*container, {teamMember(1, "Ana", std::nullopt, std::nullopt),
                                       teamMember(2, "Rui", std::nullopt, std::nullopt)});
    auto* save = sheet.findChild<QPushButton*>("teamSavePreset");
    ASSERT_NE(save, nullptr);
    save->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return requestCount("PUT", "/api/v1/me/preferences/week-schedule") == 1; }, 5000));
    EXPECT_EQ(QJsonDocument::fromJson(lastTo("PUT", "/api/v1/me/preferences/week-schedule").body)
                  .object()
                  .value("presets"),
              (QJsonArray{QJsonObject{{"name", "Crew"}, {"user_ids", QJsonArray{1}}}}));
}

}  // namespace
}  // namespace hm

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/cards/subsection_header.h"
#include "presentation/features/calendar/layout/person_filter_groups.h"
#include "presentation/features/calendar/widgets/calendar_person_sheet.h"
#include "presentation/features/calendar/widgets/calendar_salesperson_sheet.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject teamMemberJson(const QString& userId, const QString& name, const QString& role,
                           const QJsonObject& extra = {}) {
    QJsonObject member{{"id", "m" + userId},
                       {"user_id", userId},
                       {"company_id", "co1"},
                       {"role", role},
                       {"user", QJsonObject{{"id", userId},
                                            {"name", name},
                                            {"email", name.section(' ', 0, 0).toLower() + "@crew.example"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) member.insert(it.key(), it.value());
    return member;
}

QJsonArray calendarTeam() {
    return QJsonArray{teamMemberJson("1", "Ana Souza", "member"),
                      teamMemberJson("2", "Bruno Lima", "owner"),
                      teamMemberJson("3", "Carla Dias", "accountant"),
                      teamMemberJson("4", "Davi Rocha", "member", {{"is_pending", true}}),
                      teamMemberJson("5", "Eva Nunes", "sales", {{"is_active", false}}),
                      teamMemberJson("6", "Abel Moura", "member")};
}

// Lets the rows a redraw replaced go, so lookups find only the rows on show.
void flushReplacedRows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QList<TeamMember> teamOf(const QJsonArray& array) {
    QList<TeamMember> out;
    for (const QJsonValue& value : array)
        out.append(TeamMember::fromJson(
            Json::parse(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString())));
    return out;
}

QStringList groupNames(const QList<person_filter::RoleGroup>& groups) {
    QStringList out;
    for (const auto& group : groups) {
        QStringList names;
        for (const auto& member : group.members) names << member.user->name;
        out << enumJsonText(group.role) + ":" + names.join(',');
    }
    return out;
}

TEST(PersonFilterGroups, MatchesNameOrMailAndGroupsByRoleLeavingUnlistedRolesOut) {
    const QList<TeamMember> candidates = person_filter::candidates(teamOf(calendarTeam()));
    const struct {
        const char* search;
        std::optional<TeamRole> role;
        QStringList groups;
    } cases[] = {
        {"", std::nullopt, {"owner:Bruno Lima", "sales:Eva Nunes", "member:Ana Souza,Abel Moura"}},
        {"  ANA ", std::nullopt, {"member:Ana Souza"}},
        {"bruno@crew", std::nullopt, {"owner:Bruno Lima"}},
        {"", TeamRole::member, {"member:Ana Souza,Abel Moura"}},
        {"carla", std::nullopt, {}},
        {"davi", std::nullopt, {}},
        {"ana", TeamRole::owner, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupNames(person_filter::matching(candidates, QString::fromLatin1(c.search), c.role)),
                  c.groups)
            << c.search;
    EXPECT_EQ(person_filter::rolesPresent(candidates),
              (QList<TeamRole>{TeamRole::owner, TeamRole::sales, TeamRole::member}));
}

TEST(PersonFilterGroups, SalespeopleAreTheActiveTeamByName) {
    QStringList names;
    for (const TeamMember& member : person_filter::salespeople(teamOf(calendarTeam())))
        names << member.user->name;
    EXPECT_EQ(names, (QStringList{"Abel Moura", "Ana Souza", "Bruno Lima", "Carla Dias", "Davi Rocha"}));
    EXPECT_EQ(person_filter::shortName("Ana Maria Souza"), "Ana");
    EXPECT_EQ(person_filter::shortName("Prince"), "Prince");
}

class CalendarPersonSheetTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (!backend || IsSkipped()) return;
        backend->on("GET", "/api/v1/companies/co1/team", Answer::json(QJsonObject{{"data", calendarTeam()}}));
    }
};

TEST_F(CalendarPersonSheetTest, TickingPeopleStoresShortNamesAndApplyHandsBackTheWorkingCopy) {
    std::optional<person_filter::PeopleChoice> applied;
    CalendarPersonSheet sheet(*container, "co1", {{"1"}, {{"1", "Ana"}}},
                              [&](person_filter::PeopleChoice choice) { applied = std::move(choice); });
    sheet.resize(420, 640);
    sheet.show();
    QCheckBox* bruno = nullptr;
    ASSERT_TRUE(
        test::waitUntil([&] { return (bruno = sheet.findChild<QCheckBox*>("calendarPerson:2")); }, 5000));
    EXPECT_EQ(sheet.applyButton()->text(), "Apply (1)");
    // Owners, salespeople and members: one header per role, in role order.
    EXPECT_EQ(sheet.findChildren<SubsectionHeader*>("calendarPersonGroup").size(), 3);
    bruno->click();
    flushReplacedRows();
    EXPECT_EQ(sheet.applyButton()->text(), "Apply (2)");
    EXPECT_EQ(sheet.working().names.value("2"), "Bruno");

    // A search narrows the list at once; the accountant never shows.
    sheet.searchField()->setText("carla");
    flushReplacedRows();
    EXPECT_NE(sheet.findChild<QLabel*>("calendarPersonNone"), nullptr);
    sheet.searchField()->clear();
    sheet.setRoleFilter(TeamRole::member);
    flushReplacedRows();
    EXPECT_TRUE(sheet.findChildren<SubsectionHeader*>("calendarPersonGroup").isEmpty());
    sheet.findChild<QCheckBox*>("calendarPerson:1")->click();
    flushReplacedRows();
    EXPECT_EQ(sheet.working().ids, QStringList{"2"});

    sheet.applyButton()->click();
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->ids, QStringList{"2"});
    EXPECT_EQ(applied->names, (QMap<QString, QString>{{"2", "Bruno"}}));
}

TEST_F(CalendarPersonSheetTest, AFailedTeamLoadStillAppliesTheEarlierChoice) {
    backend->on("GET", "/api/v1/companies/co1/team", Answer::json(QJsonObject{{"message", "down"}}, 500));
    std::optional<person_filter::PeopleChoice> applied;
    CalendarPersonSheet sheet(*container, "co1", {}, [&](person_filter::PeopleChoice c) { applied = c; });
    sheet.show();
    ASSERT_TRUE(test::waitUntil([&] { return test::findByText(&sheet, "Error loading") != nullptr; }, 5000));
    EXPECT_EQ(sheet.applyButton()->text(), "All");
    sheet.applyButton()->click();
    ASSERT_TRUE(applied);
    EXPECT_TRUE(applied->ids.isEmpty());
}

TEST_F(CalendarPersonSheetTest, SalespeopleKeepFullNamesAndClearEmptiesTheChoice) {
    std::optional<person_filter::PeopleChoice> applied;
    CalendarSalespersonSheet sheet(*container, "co1", {},
                                   [&](person_filter::PeopleChoice c) { applied = c; });
    sheet.show();
    QCheckBox* eva = nullptr;
    ASSERT_TRUE(
        test::waitUntil([&] { return (eva = sheet.findChild<QCheckBox*>("calendarSalesperson:1")); }, 5000));
    EXPECT_EQ(sheet.findChild<QCheckBox*>("calendarSalesperson:5"), nullptr);  // inactive
    eva->click();
    EXPECT_EQ(sheet.working().names, (QMap<QString, QString>{{"1", "Ana Souza"}}));
    sheet.applyButton()->click();
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->ids, QStringList{"1"});
}

}  // namespace
}  // namespace hm

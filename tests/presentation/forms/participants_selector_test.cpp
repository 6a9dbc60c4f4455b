#include <gtest/gtest.h>

#include <QApplication>

#include "l10n/app_localizations.h"
#include "presentation/common/selectors/participant_groups.h"
#include "presentation/common/selectors/participant_picker_sheet.h"
#include "presentation/common/selectors/participants_selector_field.h"

namespace hm {
namespace {

TeamMember person(const char* userId, const char* name, TeamRole role = TeamRole::member,
                  const char* departmentId = nullptr, bool active = true) {
    TeamMember m;
    m.userId = QString::fromLatin1(userId);
    m.role = role;
    m.isActive = active;
    m.user = TeamMemberUser{m.userId,
                            QString::fromLatin1(name),
                            QString::fromLatin1(name).toLower().replace(u' ', u'.') + "@crew.example",
                            {},
                            {},
                            {}};
    if (departmentId) {
        m.departmentId = QString::fromLatin1(departmentId);
        m.departmentName = QStringLiteral("Install");
    }
    return m;
}

Department department(const char* id, const char* name, QStringList types, bool active = true) {
    Department d;
    d.id = QString::fromLatin1(id);
    d.name = QString::fromLatin1(name);
    d.activityTypes = std::move(types);
    d.isActive = active;
    return d;
}

class ParticipantsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override { AppLocalizations::clearCurrent(); }
};

TEST_F(ParticipantsTest, OnlyActiveMembersWithANumericUserIdAreOffered) {
    TeamMember noUser = person("9", "Ghost");
    noUser.user.reset();
    const QList<TeamMember> offered =
        participants::pickable({person("1", "Ana"), person("abc", "Text Id"),
                                person("3", "Gone", TeamRole::member, nullptr, false), noUser});
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered.first().user->name, QStringLiteral("Ana"));
}

TEST_F(ParticipantsTest, SearchLooksAtNameEmailDepartmentAndFacility) {
    TeamMember ana = person("1", "Ana Lima", TeamRole::member, "7");
    ana.facilityName = QStringLiteral("North Yard");
    const struct {
        const char* query;
        bool hit;
    } cases[] = {{"ana", true},        {"yard ana", false},     {"lima ana.lima@", true}, {"install", true},
                 {"north yard", true}, {"install north", true}, {"bruno", false}};
    for (const auto& row : cases)
        EXPECT_EQ(participants::matches(ana, QString::fromLatin1(row.query)), row.hit) << row.query;
}

TEST_F(ParticipantsTest, GroupsByHandlingDepartmentThenRole) {
    const QList<TeamMember> team{
        person("1", "Olga", TeamRole::owner), person("2", "Ivo", TeamRole::facilityManager, "7"),
        person("3", "Sam", TeamRole::sales, "7"), person("4", "Fay", TeamRole::facilityManager),
        person("5", "Mia", TeamRole::member)};
    const QList<Department> departments{department("8", "Office", {"install"}, false),
                                        department("7", "Install", {"install", "measure"})};

    const auto withType = participants::group(team, departments, QStringLiteral("install"));
    ASSERT_EQ(withType.groups.size(), 3);
    EXPECT_EQ(withType.groups[0].department->name, QStringLiteral("Install"));
    EXPECT_EQ(withType.groups[0].members.size(), 2);  // the facility manager only appears here
    EXPECT_EQ(withType.groups[1].role, TeamRole::owner);
    EXPECT_EQ(withType.groups[2].role, TeamRole::member);
    EXPECT_TRUE(withType.showHeaders);

    const auto otherType = participants::group(team, departments, QStringLiteral("repair"));
    EXPECT_EQ(otherType.groups.size(), 3);  // owner, sales, member; facility managers are not offered
    EXPECT_FALSE(otherType.groups[0].department.has_value());

    const auto oneRole = participants::group({person("5", "Mia"), person("6", "Leo")}, {}, std::nullopt);
    EXPECT_EQ(oneRole.groups.size(), 1);
    EXPECT_FALSE(oneRole.showHeaders);
    const auto oneRoleWithDepartment =
        participants::group({person("5", "Mia"), person("6", "Leo", TeamRole::member, "7")}, departments,
                            QStringLiteral("measure"));
    EXPECT_TRUE(oneRoleWithDepartment.showHeaders);
}

TEST_F(ParticipantsTest, SheetKeepsEditsUntilDoneAndKeepsTheLastTeamOnFailure) {
    ParticipantPickerSheet sheet({2}, QStringLiteral("c1"), std::nullopt, {});
    EXPECT_EQ(sheet.body(), QStringLiteral("loading"));
    sheet.showTeam(ParticipantTeamState::data({person("1", "Ana"), person("2", "Bruno", TeamRole::admin)}));
    EXPECT_EQ(sheet.shownIds(), (QList<qint64>{2, 1}));
    EXPECT_EQ(sheet.headers(), (QStringList{QStringLiteral("Admin"), QStringLiteral("Member")}));

    QList<QList<qint64>> reported;
    QObject::connect(&sheet, &ParticipantPickerSheet::done,
                     [&](const QList<qint64>& ids) { reported << ids; });
    sheet.toggle(1, true);
    sheet.toggle(2, false);
    EXPECT_TRUE(reported.isEmpty());
    emit sheet.done(sheet.chosenIds());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first(), (QList<qint64>{1}));

    sheet.setQuery(QStringLiteral("   "));
    EXPECT_EQ(sheet.shownIds().size(), 2);
    sheet.setQuery(QStringLiteral(" BRUNO "));
    EXPECT_EQ(sheet.shownIds(), (QList<qint64>{2}));
    sheet.setQuery(QStringLiteral(" zed "));
    EXPECT_EQ(sheet.body(), QStringLiteral("no-results"));
    sheet.setQuery({});
    sheet.showTeam(ParticipantTeamState::error(std::make_exception_ptr(std::runtime_error("down"))));
    EXPECT_EQ(sheet.shownIds().size(), 2);
}

TEST_F(ParticipantsTest, FieldShowsChipsForEveryChosenIdAndReportsRemovals) {
    QList<QList<qint64>> changes;
    ParticipantsSelectorOptions options;
    options.selectedIds = {1, 3};
    options.onChanged = [&](const QList<qint64>& ids) { changes << ids; };
    ParticipantsSelectorField field(options, {}, [] { return std::optional<QString>(QStringLiteral("c1")); });
    EXPECT_EQ(field.shown(), QStringLiteral("loading"));
    field.showTeam(ParticipantTeamState::data(
        {person("1", "Ana"), person("3", "Gone", TeamRole::member, nullptr, false), person("4", "Leo")}));
    EXPECT_EQ(field.shown(), QStringLiteral("chips"));
    ASSERT_EQ(field.chipNames().size(), 2);  // the inactive member keeps a removable chip
    EXPECT_EQ(field.chipNames().first(), QStringLiteral("Ana"));
    EXPECT_EQ(field.addButtonText(), QStringLiteral("Add more participants"));
    field.removeChip(3);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), (QList<qint64>{1}));

    field.showTeam(ParticipantTeamState::error(std::make_exception_ptr(std::runtime_error("down"))));
    EXPECT_EQ(field.shown(), QStringLiteral("error"));

    ParticipantsSelectorField noCompany({}, {}, [] { return std::optional<QString>(); });
    EXPECT_EQ(noCompany.shown(), QStringLiteral("nothing"));
}

}  // namespace
}  // namespace hm

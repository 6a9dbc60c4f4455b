#include <gtest/gtest.h>

#include <set>

#include "data/models/permission_catalog.h"
#include "data/models/team_member.h"
#include "data/models/team_permission_group.h"
#include "data/models/team_role.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;

int countOn(const std::map<QString, bool>& map) {
    int on = 0;
    for (const auto& [key, value] : map) on += value ? 1 : 0;
    return on;
}

TEST(TeamRole, DefaultTableCountsPerRole) {
    struct Case {
        TeamRole role;
        int on;
    };
    const Case cases[] = {{TeamRole::owner, 99},           {TeamRole::admin, 87},    {TeamRole::member, 21},
                          {TeamRole::fabricator, 25},      {TeamRole::sales, 33},    {TeamRole::finance, 52},
                          {TeamRole::facilityManager, 73}, {TeamRole::accountant, 1}};
    for (const auto& c : cases) {
        const auto map = defaultPermissions(c.role);
        EXPECT_EQ(map.size(), 100u) << enumName(c.role);
        EXPECT_EQ(countOn(map), c.on) << enumName(c.role);
    }
    EXPECT_FALSE(defaultPermissions(TeamRole::owner).at("visibility.assigned_only"));
    EXPECT_TRUE(defaultPermissions(TeamRole::accountant).at("accounting.view"));
    EXPECT_TRUE(defaultPermissions(TeamRole::sales).at("visibility.assigned_only"));
    EXPECT_FALSE(defaultPermissions(TeamRole::admin).at("company.delete"));
    EXPECT_TRUE(defaultPermissions(TeamRole::finance).at("payments.refund"));
}

TEST(TeamRole, EveryCallBuildsItsOwnMap) {
    auto first = defaultPermissions(TeamRole::member);
    first[QStringLiteral("pieces.view")] = false;
    first.erase(QStringLiteral("team.view"));
    const auto second = defaultPermissions(TeamRole::member);
    EXPECT_TRUE(second.at("pieces.view"));
    EXPECT_EQ(second.size(), 100u);
}

TEST(TeamRole, JsonNamesLabelsAndDescriptions) {
    EXPECT_EQ(enumFromJsonValue<TeamRole>("facility_manager"), TeamRole::facilityManager);
    EXPECT_FALSE(enumFromJsonValue<TeamRole>("facilityManager"));
    EXPECT_FALSE(enumFromJsonValue<TeamRole>("Owner"));
    EXPECT_EQ(enumTextForm(TeamRole::facilityManager), QStringLiteral("TeamRole.facilityManager"));
    EXPECT_EQ(label(TeamRole::fabricator), QStringLiteral("Fabricator"));
    EXPECT_EQ(enumLabelKey(TeamRole::fabricator), "roleFabricator");
    EXPECT_EQ(label(TeamRole::facilityManager), QStringLiteral("Facility Manager"));
    EXPECT_EQ(description(TeamRole::sales), QStringLiteral("Focused on clients, quotes, and orders"));
    EXPECT_EQ(descriptionKey(TeamRole::accountant), "roleAccountantDescription");
    EXPECT_EQ(test::readError<TeamMember>(R"({"id": 1, "role": "facilityManager"})"),
              "role: `facilityManager` is not one of the supported values: owner, admin, member, fabricator, "
              "sales, "
              "finance, facility_manager, accountant");
    EXPECT_EQ(
        test::readError<TeamMember>(R"({"id": 1})"),
        "role: A value must be provided. Supported values: owner, admin, member, fabricator, sales, finance, "
        "facility_manager, accountant");
}

TEST(TeamRole, CatalogueDefaultsAndLockedKeys) {
    const PermissionCatalog catalog = PermissionCatalog::fromJson(parse(R"({"data": {
        "built_in_roles": [
            {"key": "owner", "default_permissions": {}},
            {"key": "facility_manager", "default_permissions": {"x.y": true}},
            {"key": "sales", "default_permissions": {"crm.view_clients": true, "odd": "true", "one": 1}},
            {"key": "sales", "default_permissions": {"ignored": true}}
        ],
        "custom_roles": [{"id": 7, "key": "admin", "default_permissions": {"custom": true}}],
        "locked_permissions": []}})"));
    EXPECT_EQ(defaultPermissionsFromCatalog(TeamRole::owner, &catalog), defaultPermissions(TeamRole::owner));
    EXPECT_EQ(defaultPermissionsFromCatalog(TeamRole::facilityManager, &catalog),
              defaultPermissions(TeamRole::facilityManager));
    EXPECT_EQ(defaultPermissionsFromCatalog(TeamRole::sales, &catalog),
              (std::map<QString, bool>{{"crm.view_clients", true}, {"odd", false}, {"one", false}}));
    EXPECT_EQ(defaultPermissionsFromCatalog(TeamRole::admin, &catalog), defaultPermissions(TeamRole::admin));
    EXPECT_EQ(defaultPermissionsFromCatalog(TeamRole::admin, nullptr), defaultPermissions(TeamRole::admin));
    EXPECT_EQ(getLockedPermissions(&catalog), QStringList{"company.delete"});
    EXPECT_EQ(getLockedPermissions(nullptr), QStringList{"company.delete"});
    const PermissionCatalog locked =
        PermissionCatalog::fromJson(parse(R"({"locked_permissions": ["team.block"]})"));
    EXPECT_EQ(getLockedPermissions(&locked), QStringList{"team.block"});
}

TEST(TeamPermissionGroup, BuiltInGroups) {
    const auto groups = TeamPermissionGroup::fromCatalog(nullptr);
    ASSERT_EQ(groups.size(), 22u);
    std::set<QString> keys;
    std::vector<QString> locked, restrictions;
    for (const auto& g : groups) {
        for (const auto& p : g.permissions) {
            keys.insert(p.key);
            if (p.isLocked) locked.push_back(p.key);
            if (p.isRestriction) restrictions.push_back(p.key);
        }
    }
    EXPECT_EQ(keys.size(), 100u);
    std::set<QString> tableKeys;
    for (const auto& [key, on] : defaultPermissions(TeamRole::owner)) tableKeys.insert(key);
    EXPECT_EQ(keys, tableKeys);
    EXPECT_EQ(locked, std::vector<QString>{"company.delete"});
    EXPECT_EQ(restrictions, std::vector<QString>{"visibility.assigned_only"});
    EXPECT_EQ(groups.front().title, QStringLiteral("Inventory"));
    EXPECT_EQ(groups.front().emoji, QStringLiteral("📦"));
    EXPECT_EQ(groups.front().permissions.front().key, QStringLiteral("pieces.view"));
    EXPECT_EQ(groups.back().title, QStringLiteral("Visibility"));
    EXPECT_EQ(groups.back().emoji, QString::fromUtf8("\U0001F441\uFE0F"));
    EXPECT_EQ(groups[12].permissions.front().key, QStringLiteral("tasks.assign"));

    // Texts come through the lookup; "CRM" and "Dashboard" have no getter and stay fixed.
    const auto translated = TeamPermissionGroup::groups([](std::string_view getter) {
        return getter == "permViewPieces" ? QStringLiteral("Ver peças")
                                          : QStringLiteral("pt:") + latin1Text(getter);
    });
    EXPECT_EQ(translated[0].permissions[0].label, QStringLiteral("Ver peças"));
    EXPECT_EQ(translated[1].title, QStringLiteral("CRM"));
    EXPECT_EQ(translated[20].title, QStringLiteral("Dashboard"));
    EXPECT_EQ(translated[13].title, QStringLiteral("pt:permGroupMarketplace"));
}

TEST(TeamPermissionGroup, CatalogueGroupsAsTheServerGivesThem) {
    const PermissionCatalog catalog = PermissionCatalog::fromJson(parse(R"({"groups": [
        {"key": "g1", "label": "Vendas", "icon": "sell", "permissions": [
            {"key": "visibility.assigned_only", "label": "Só os meus"},
            {"key": "crm.view_clients", "is_locked": true},
            {"key": "new.thing", "label": "Nova", "sort_order": 2}]},
        {"key": "g2", "label": "Vazio", "icon_emoji": "🧪"},
        {"key": "g3", "label": "Sem ícone"}]})"));
    const auto groups = TeamPermissionGroup::fromCatalog(&catalog);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].title, QStringLiteral("Vendas"));
    EXPECT_EQ(groups[0].emoji, QStringLiteral("sell"));
    EXPECT_EQ(groups[1].emoji, QStringLiteral("🧪"));
    EXPECT_EQ(groups[2].emoji, QStringLiteral("category"));
    EXPECT_TRUE(groups[1].permissions.empty());
    ASSERT_EQ(groups[0].permissions.size(), 3u);
    EXPECT_TRUE(groups[0].permissions[0].isRestriction);
    EXPECT_EQ(groups[0].permissions[1].label, QStringLiteral("crm.view_clients"));
    EXPECT_TRUE(groups[0].permissions[1].isLocked);
    EXPECT_FALSE(groups[0].permissions[1].isRestriction);

    const PermissionCatalog noGroups = PermissionCatalog::fromJson(
        parse(R"({"locked_permissions": ["a"], "built_in_roles": [{"key": "owner"}]})"));
    EXPECT_EQ(TeamPermissionGroup::fromCatalog(&noGroups).size(), 22u);
}

TEST(PermissionCatalog, ReadsEntriesAndDefaults) {
    const PermissionCatalog empty = PermissionCatalog::fromJson(Json::object());
    EXPECT_TRUE(empty.groups.empty() && empty.dependencies.empty() && empty.lockedPermissions.isEmpty() &&
                empty.builtInRoles.empty() && empty.customRoles.empty());

    const char* body = R"({"groups": [{"key": "g", "label": "G"}], "dependencies": {"a": ["b", "c"], "d": []},
        "built_in_roles": [{"key": "owner", "id": 7}, {"key": "admin"}], "custom_roles": [{"key": "x", "label": "X",
        "description": "d", "color": "#000000", "base_role": "sales", "level": 2, "icon": "star"}]})";
    const PermissionCatalog plain = PermissionCatalog::fromJson(parse(body));
    const PermissionCatalog wrapped = PermissionCatalog::fromJson(Json{{"data", parse(body)}});
    EXPECT_EQ(plain.dependencies, wrapped.dependencies);
    ASSERT_EQ(plain.dependencies.size(), 2u);
    EXPECT_EQ(plain.dependencies[0].second, (QStringList{"b", "c"}));
    const RoleDef& owner = plain.builtInRoles[0];
    EXPECT_EQ(owner.id, QStringLiteral("7"));
    EXPECT_EQ(owner.label, QStringLiteral("owner"));
    EXPECT_EQ(owner.baseRole, QStringLiteral("member"));
    EXPECT_EQ(owner.color, QStringLiteral("#6B7280"));
    EXPECT_EQ(owner.description, QString());
    EXPECT_EQ(plain.groups[0].icon, QStringLiteral("category"));
    EXPECT_FALSE(plain.groups[0].iconEmoji);

    auto roles = plain.allRoles();
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles.back().key, QStringLiteral("x"));
    roles.clear();
    EXPECT_EQ(plain.allRoles().size(), 3u);
}

TEST(PermissionCatalog, ReadFailures) {
    using test::readError;
    const char* cases[][2] = {
        {R"({"data": []})", "data: expected an object, found an array"},
        {R"({"groups": {}})", "groups: expected an array, found an object"},
        {R"({"groups": ["g"]})", "groups[0]: expected an object, found text"},
        {R"({"groups": [{"key": "g"}]})", "groups[0].label: a value is required"},
        {R"({"built_in_roles": [{"label": "x"}]})", "built_in_roles[0].key: a value is required"},
        {R"({"custom_roles": [{"key": "x", "level": 1.5}]})",
         "custom_roles[0].level: expected a whole number, found a real number"},
        {R"({"custom_roles": [{"key": "x", "color": 1}]})",
         "custom_roles[0].color: expected text, found an integer"},
        {R"({"dependencies": {"a": "b"}})", "dependencies.a: expected an array, found text"},
        {R"({"dependencies": {"a": [1]}})", "a[0]: expected text, found an integer"},
        {R"({"groups": [{"key": "g", "label": "G", "permissions": [{"key": "k", "is_locked": "yes"}]}]})",
         "groups[0].permissions[0].is_locked: expected a boolean, found text"},
        {R"({"locked_permissions": "a"})", "locked_permissions: expected an array, found text"},
    };
    for (const auto& c : cases) EXPECT_EQ(readError<PermissionCatalog>(c[0]), c[1]) << c[0];
    EXPECT_EQ(readError<PermissionCatalog>(R"({"dependencies": "none"})"), "read");
}

}  // namespace
}  // namespace hm

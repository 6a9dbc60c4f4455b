#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/permission_dependencies.h"

namespace hm {
namespace {

using Set = PermissionDependencies::PermissionSet;

class PermissionDependenciesTest : public ::testing::Test {
protected:
    void TearDown() override { PermissionDependencies::resetToBuiltIn(); }
};

TEST_F(PermissionDependenciesTest, ImplicitViewPermissionsFromGrantedActions) {
    const Set createsProjects{{QStringLiteral("projects.create"), true}};
    const Set ordersRefused{{QStringLiteral("orders.create"), false}};
    const struct {
        std::optional<Set> permissions;
        const char* key;
        bool expected;
    } cases[] = {
        {createsProjects, "crm.view_clients", true},
        {createsProjects, "team.view", true},
        {createsProjects, "facilities.view", true},
        {createsProjects, "projects.view", false},
        {createsProjects, "projects.create", false},  // nothing depends on an action
        {ordersRefused, "crm.view_quotes", false},
        {std::nullopt, "crm.view_clients", false},
        {Set{}, "team.view", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PermissionDependencies::hasImplicitPermission(c.permissions, QString::fromLatin1(c.key)),
                  c.expected)
            << c.key;
    }
}

TEST_F(PermissionDependenciesTest, NeededAndMissingPermissionsInTableOrder) {
    EXPECT_EQ(PermissionDependencies::getImplicitlyGrantedBy(QStringLiteral("drawings.edit")),
              (QStringList{"projects.view", "pricing.view", "pricing.view_prices"}));
    EXPECT_EQ(PermissionDependencies::getImplicitlyGrantedBy(QStringLiteral("calendar.assign")),
              QStringList{"team.view"});
    EXPECT_TRUE(PermissionDependencies::getImplicitlyGrantedBy(QStringLiteral("crm.view_clients")).isEmpty());

    EXPECT_TRUE(
        PermissionDependencies::getMissingDependencies(Set{{"invoices.view", true}}, "payments.create")
            .isEmpty());
    EXPECT_EQ(
        PermissionDependencies::getMissingDependencies(Set{{"invoices.view", false}}, "payments.create"),
        QStringList{"invoices.view"});
    EXPECT_EQ(PermissionDependencies::getMissingDependencies(std::nullopt, "orders.edit"),
              (QStringList{"crm.view_clients", "projects.view", "crm.view_quotes"}));
}

TEST_F(PermissionDependenciesTest, CatalogueTableReplacesTheBuiltInOneUnlessEmpty) {
    PermissionDependencies::loadFromCatalog({{QStringLiteral("reports.view"), {"reports.export"}}});
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(Set{{"reports.export", true}}, "reports.view"));
    EXPECT_FALSE(
        PermissionDependencies::hasImplicitPermission(Set{{"projects.create", true}}, "crm.view_clients"));

    PermissionDependencies::loadFromCatalog({});
    EXPECT_EQ(PermissionDependencies::getImplicitlyGrantedBy(QStringLiteral("reports.export")),
              QStringList{"reports.view"});
}

}  // namespace
}  // namespace hm

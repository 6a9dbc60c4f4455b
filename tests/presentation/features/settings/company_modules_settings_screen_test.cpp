#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QEventLoop>
#include <QTimer>

#include "core/errors/app_exception.h"
#include "presentation/features/settings/company_modules_settings_screen.h"
#include "settings_test_users.h"

namespace hm {
namespace {

struct ModulesHarness {
    AuthCompany company = test::settingsCompany("owner");
    QList<QStringList> saved;
    std::optional<QStringList> applied;
    bool refuse = false;
    std::function<void()> whileSaving;

    CompanyModulesSettingsScreen::Hooks hooks() {
        CompanyModulesSettingsScreen::Hooks hooks;
        hooks.company = [this] { return std::optional<AuthCompany>(company); };
        hooks.save = [this](QString id, QStringList keys) -> QCoro::Task<Company> {
            EXPECT_EQ(id, "42");
            saved << keys;
            if (whileSaving) {
                QEventLoop wait;
                QTimer::singleShot(0, [this, &wait] { whileSaving(), wait.quit(); });
                wait.exec();
            }
            if (refuse) throw AppException(QStringLiteral("Forbidden"));
            Company result;
            result.disabledModules = keys;
            co_return result;
        };
        hooks.applySaved = [this](const Company& saved) { applied = saved.disabledModules; };
        return hooks;
    }
};

TEST(CompanyModulesSettingsTest, StoredKeysDecideTheSwitchesAndTogglingBackRestoresTheList) {
    ModulesHarness harness;
    harness.company.disabledModules = {"invoices", "project_card.chat"};
    CompanyModulesSettingsScreen screen(harness.hooks());
    EXPECT_FALSE(screen.isOn("invoices"));
    EXPECT_FALSE(screen.isOn("project_card.chat"));
    EXPECT_TRUE(screen.isOn("payroll"));
    EXPECT_FALSE(screen.isOn(CompanyModulesSettingsScreen::kRestrictedMenuItems));

    screen.setOn("payroll", false);
    screen.setOn("payroll", true);
    EXPECT_EQ(screen.disabledKeys(), QStringList({"invoices", "project_card.chat"}));
    screen.setOn(CompanyModulesSettingsScreen::kRestrictedMenuItems, true);
    EXPECT_TRUE(screen.disabledKeys().contains("restricted_menu_items"));
    EXPECT_TRUE(harness.saved.isEmpty());  // nothing is sent before Save
}

TEST(CompanyModulesSettingsTest, SearchFiltersModulesAndCardsByLabel) {
    ModulesHarness harness;
    CompanyModulesSettingsScreen screen(harness.hooks());
    screen.setQuery("  PUR ");
    EXPECT_EQ(screen.visibleKeys(), QStringList({"requisitions", "purchase_orders"}));
    screen.setQuery("chat");
    EXPECT_EQ(screen.visibleKeys(), QStringList({"project_card.chat"}));
    screen.setQuery("");
    EXPECT_EQ(screen.visibleKeys().size(), 22 + 12);
}

TEST(CompanyModulesSettingsTest, SaveSendsEveryKeyOnceAndAFailureKeepsTheChanges) {
    ModulesHarness harness;
    harness.company.disabledModules = {"project_card.unknownCard"};
    CompanyModulesSettingsScreen screen(harness.hooks());
    screen.setOn("quotes", false);
    harness.whileSaving = [&] { screen.save(); };  // a second press while saving does nothing
    QCoro::waitFor(screen.save());
    ASSERT_EQ(harness.saved.size(), 1);
    EXPECT_EQ(harness.saved.front(), QStringList({"project_card.unknownCard", "quotes"}));
    EXPECT_EQ(harness.applied, harness.saved.front());

    harness.whileSaving = nullptr;
    harness.refuse = true;
    harness.applied.reset();
    screen.setOn("orders", false);
    QCoro::waitFor(screen.save());
    EXPECT_FALSE(harness.applied);
    EXPECT_FALSE(screen.saving());
    EXPECT_FALSE(screen.isOn("orders"));
}

}  // namespace
}  // namespace hm

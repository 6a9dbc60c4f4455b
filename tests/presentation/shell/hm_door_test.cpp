#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "presentation/shell/hm_door.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(HmLocate, LongestMatchWinsAndUnknownPlacesAreSettings) {
    const struct {
        const char* path;
        const char* door;
        const char* page;  // "" for none
    } cases[] = {
        {"/projects/detail/42", "jobs", "/projects"},
        {"/projects/kanban", "jobs", "/projects/kanban"},
        {"/projects/create", "jobs", ""},
        {"/projects/", "jobs", "/projects"},
        {"/financial-metrics", "reports", "/financial-metrics"},
        {"/financial/bank-statement", "money", "/financial/bank-statement"},
        {"/financial/create", "money", ""},
        {"/payments/detail/7", "money", ""},
        {"/quickbooks", "money", "/quickbooks"},
        {"/daily-log", "today", ""},
        {"/chat/9", "today", ""},
        {"/company/team/roles", "crew", ""},
        {"/company/team/77", "crew", "/company/team"},
        {"/settings", "settings", ""},
        {"/settings/profile", "settings", ""},
        {"/csv-import", "settings", ""},
        {"/", "settings", ""},
        {"/Projects", "settings", ""},
    };
    for (const auto& c : cases) {
        const HmLocation location = hmLocate(c.path);
        ASSERT_NE(location.door, nullptr);
        EXPECT_EQ(location.door->key, QString(c.door)) << c.path;
        EXPECT_EQ(location.page ? location.page->route : QString(), QString(c.page)) << c.path;
    }
}

TEST(HmDoors, AreasUnderTheDeliveredSwitchesAndTheirLabels) {
    // The test build switches every area on ("crew_v2" included, so no crew week page).
    QStringList keys;
    for (const HmDoor& door : hmDoors()) keys << door.key;
    EXPECT_EQ(keys,
              QStringList({"today", "jobs", "schedule", "sales", "money", "crew", "directory", "reports"}));
    EXPECT_EQ(hmDoors()[2].pages.size(), 9);
    EXPECT_EQ(hmDoors()[3].pages.size(), 6);
    EXPECT_EQ(hmDoors()[5].pages.size(), 10);
    EXPECT_EQ(hmLocate("/calendar/schedule").page->route, "/calendar");

    const AppLocalizations english(LocaleId::fromTag(QStringLiteral("en")));
    const AppLocalizations portuguese(LocaleId::fromTag(QStringLiteral("pt-BR")));
    EXPECT_EQ(hmDoors()[6].label(english), "Directory");
    EXPECT_EQ(hmDoors()[6].label(portuguese), "Contatos");
    EXPECT_EQ(hmDoors()[4].pages.last().label(portuguese), "QuickBooks");
}

}  // namespace
}  // namespace hm

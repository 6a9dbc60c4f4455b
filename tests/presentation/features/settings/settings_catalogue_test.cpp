#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/config/features.h"
#include "presentation/features/settings/settings_catalogue.h"
#include "settings_test_users.h"

namespace hm {
namespace {

QStringList titles(const std::vector<SettingsEntry>& entries) {
    QStringList out;
    for (const SettingsEntry& entry : entries) out << entry.title;
    return out;
}

const SettingsEntry* entryTitled(const std::vector<SettingsEntry>& entries, const QString& title) {
    for (const SettingsEntry& entry : entries)
        if (entry.title == title) return &entry;
    return nullptr;
}

class SettingsCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString all = QStringLiteral("all");
        Features::setListForTesting(&all);
    }
    void TearDown() override { Features::setListForTesting(nullptr); }
};

TEST_F(SettingsCatalogueTest, SignedOutUserGetsOnlyTheAccountAndPublicPages) {
    const auto catalogue = buildSettingsCatalogue(SettingsHubFlags::of(std::nullopt), {});
    EXPECT_EQ(titles(catalogue), QStringList({"Preferences", "Notifications", "Help center", "Service status",
                                              "Send feedback", "Terms of use", "Privacy Policy"}));
    const auto groups = buildSettingsBrowseGroups(SettingsHubFlags::of(std::nullopt), {});
    QStringList groupTitles;
    for (const SettingsGroup& group : groups) groupTitles << group.title;
    EXPECT_EQ(groupTitles, QStringList({"Account", "Support", "Legal"}));
}

TEST_F(SettingsCatalogueTest, ContractorWithoutCompanySeesEveryCompanyPageLocked) {
    const auto flags = SettingsHubFlags::of(test::settingsUser(std::nullopt));
    ASSERT_TRUE(flags.companySetupPending);
    const auto catalogue = buildSettingsCatalogue(flags, {});
    for (const SettingsEntry& entry : catalogue) {
        const bool accountOrPublic = entry.title == "Preferences" || entry.title == "Notifications" ||
                                     entry.title == "Support Tickets" || entry.title == "WhatsApp support" ||
                                     entry.title == "Help center" || entry.title == "Service status" ||
                                     entry.title == "Send feedback" || entry.title == "Terms of use" ||
                                     entry.title == "Privacy Policy";
        EXPECT_EQ(entry.locked, !accountOrPublic) << entry.title.toStdString();
    }
    ASSERT_TRUE(entryTitled(catalogue, "Trash"));
    EXPECT_TRUE(entryTitled(catalogue, "Trash")->locked);
    EXPECT_TRUE(entryTitled(catalogue, "Company data")->subtitle.isEmpty());
    EXPECT_TRUE(entryTitled(catalogue, "Switch Company")->subtitle.isEmpty());

    // A homeowner without a company has nothing to set up: no company pages at all.
    const auto homeowner = SettingsHubFlags::of(test::settingsUser(std::nullopt, UserType::homeowner));
    EXPECT_FALSE(entryTitled(buildSettingsCatalogue(homeowner, {}), "Tax Rates"));
}

TEST_F(SettingsCatalogueTest, CompanyThatWithholdsSupportHidesSupportPagesInBothForms) {
    const auto flags = SettingsHubFlags::of(test::settingsUser(
        test::settingsCompany("member", std::map<QString, bool>{{"company.support", false}})));
    EXPECT_FALSE(flags.supportOffered);
    const auto catalogue = buildSettingsCatalogue(flags, {});
    EXPECT_FALSE(entryTitled(catalogue, "Support Tickets"));
    EXPECT_FALSE(entryTitled(catalogue, "WhatsApp support"));
    for (const SettingsGroup& group : buildSettingsBrowseGroups(flags, {})) {
        EXPECT_FALSE(entryTitled(group.entries, "Support Tickets"));
        EXPECT_FALSE(entryTitled(group.entries, "WhatsApp support"));
    }
    // A missing key offers support.
    EXPECT_TRUE(
        SettingsHubFlags::of(test::settingsUser(test::settingsCompany("member", std::map<QString, bool>{})))
            .supportOffered);
}

TEST_F(SettingsCatalogueTest, MemberWithoutRightsSeesCompanyPagesGreyedExceptPersonalOnes) {
    const auto flags =
        SettingsHubFlags::of(test::settingsUser(test::settingsCompany("member", std::map<QString, bool>{})));
    const auto catalogue = buildSettingsCatalogue(flags, {});
    for (const char* greyed :
         {"Company data", "Tax Rates", "Audit Log", "Trash", "API Settings", "Payroll export"}) {
        ASSERT_TRUE(entryTitled(catalogue, greyed)) << greyed;
        EXPECT_FALSE(entryTitled(catalogue, greyed)->enabled) << greyed;
    }
    for (const char* open :
         {"Google Calendar", "Switch Company", "Create new company", "Preferences", "Help center"}) {
        ASSERT_TRUE(entryTitled(catalogue, open)) << open;
        EXPECT_TRUE(entryTitled(catalogue, open)->enabled) << open;
    }
    const auto owner =
        buildSettingsCatalogue(SettingsHubFlags::of(test::settingsUser(test::settingsCompany("owner"))), {});
    EXPECT_TRUE(entryTitled(owner, "Tax Rates")->enabled);
}

TEST_F(SettingsCatalogueTest, SwitchedOffIntegrationsLeaveBothForms) {
    const auto flags = SettingsHubFlags::of(test::settingsUser(test::settingsCompany("owner")));
    const QString without = QStringLiteral("xero,sso,service,quickbooks_desktop");
    Features::setListForTesting(&without);
    const QStringList gated = {"Outlook calendar", "Calendar feed", "Payroll export",
                               "Export to accounting system", "Zapier & Make"};
    const auto catalogue = buildSettingsCatalogue(flags, {});
    const auto groups = buildSettingsBrowseGroups(flags, {});
    for (const QString& title : gated) {
        EXPECT_FALSE(entryTitled(catalogue, title)) << title.toStdString();
        for (const SettingsGroup& group : groups) EXPECT_FALSE(entryTitled(group.entries, title));
    }
    EXPECT_TRUE(entryTitled(catalogue, "Xero"));
}

TEST_F(SettingsCatalogueTest, SearchMatchesTitleSubtitleAndKeywordsOfTheTrimmedLowerCasedQuery) {
    const auto catalogue =
        buildSettingsCatalogue(SettingsHubFlags::of(test::settingsUser(test::settingsCompany("owner"))), {});
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"  Tax ", {"Tax Rates"}},
        {"selfie", {"Calendar Settings"}},
        {"import", {}},                 // Import data is browse-only
        {"SAML", {"Company sign-in"}},  // its subtitle and keywords both carry it
        {"nova empresa", {"Create new company"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titles(searchSettingsCatalogue(catalogue, normaliseSettingsQuery(c.typed))), c.found)
            << c.typed;
    EXPECT_TRUE(normaliseSettingsQuery("   ").isEmpty());
}

TEST_F(SettingsCatalogueTest, RecentPagesAreTheSixNewestTheCatalogueCarriesARouteFor) {
    const auto catalogue =
        buildSettingsCatalogue(SettingsHubFlags::of(test::settingsUser(test::settingsCompany("owner"))), {});
    const QStringList routes = {
        "/settings/preferences",  // recorded by its tile, but opened by an action here
        "/settings/tax-rates",   "/time-clock-admin", "/settings/audit-log", "/settings/modules",
        "/settings/invoice",     "/settings/sms",     "/settings/calendar",  "/settings/xero"};
    EXPECT_EQ(titles(recentSettingsEntries(catalogue, routes)),
              QStringList({"Tax Rates", "Audit Log", "Modules & Screens", "Invoice Settings",
                           "SMS Notifications", "Calendar Settings"}));
    EXPECT_TRUE(recentSettingsEntries(catalogue, {}).empty());
}

TEST_F(SettingsCatalogueTest, OutsideLinksFollowTheLanguageAndGoThroughTheOpener) {
    EXPECT_EQ(SettingsHubLinks::helpCenter("pt").toString(), "https://hollowmere.com/pt/help");
    EXPECT_EQ(SettingsHubLinks::helpCenter("es").toString(), "https://hollowmere.com/es/help");
    EXPECT_EQ(SettingsHubLinks::helpCenter("en").toString(), "https://hollowmere.com/help");
    EXPECT_EQ(SettingsHubLinks::feedbackMail().toString(), "mailto:support@hollowmere.com?subject=Feedback");

    QList<QUrl> opened;
    QStringList pushed;
    SettingsHubActions actions;
    actions.openLink = [&](const QUrl& url) { opened << url; };
    actions.push = [&](const QString& route) { pushed << route; };
    const auto catalogue = buildSettingsCatalogue(SettingsHubFlags::of(std::nullopt), actions);
    entryTitled(catalogue, "Privacy Policy")->action();
    entryTitled(catalogue, "Preferences")->action();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toString(), "https://hollowmere.com/privacy");
    EXPECT_EQ(pushed, QStringList({"/settings/preferences"}));
}

}  // namespace
}  // namespace hm

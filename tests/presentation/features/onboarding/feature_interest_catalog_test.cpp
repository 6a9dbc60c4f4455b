#include "presentation/features/onboarding/feature_interest_catalog.h"

#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

QStringList keysOf(const QList<FeatureInterest>& entries) {
    QStringList keys;
    for (const auto& entry : entries) keys << entry.key;
    return keys;
}

struct FeatureInterestCatalogTest : ::testing::Test {
    void TearDown() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
    }
};

TEST_F(FeatureInterestCatalogTest, GroupsInOrderAndTheFourRecommended) {
    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
    const auto catalog = featureInterestCatalog(AppLocalizations::of());
    const struct {
        FeatureInterestGroup group;
        QStringList keys;
        QString heading;
    } groups[] = {
        {FeatureInterestGroup::customers,
         {"chat_widget", "quote_widget", "lead_sources", "google_reviews", "client_portal", "sms"},
         "Win customers"},
        {FeatureInterestGroup::shop,
         {"workflow", "calendar", "google_calendar", "time_clock", "drive"},
         "Run the shop"},
        {FeatureInterestGroup::documents, {"document_templates", "contracts"}, "Documents & email"},
        {FeatureInterestGroup::money, {"quickbooks", "bank_statement", "suppliers"}, "Money & purchasing"},
        {FeatureInterestGroup::data, {"import_data", "webhooks"}, "Your data & AI"},
    };
    QStringList all;
    for (const auto& g : groups) {
        QList<FeatureInterest> inGroup;
        for (const auto& entry : catalog)
            if (entry.group == g.group) inGroup << entry;
        EXPECT_EQ(keysOf(inGroup), g.keys);
        EXPECT_EQ(featureInterestGroupHeading(AppLocalizations::of(), g.group), g.heading);
        all << g.keys;
    }
    EXPECT_EQ(keysOf(catalog), all);
    QStringList recommended;
    for (const auto& entry : catalog)
        if (entry.recommended) recommended << entry.key;
    EXPECT_EQ(recommended, (QStringList{"workflow", "calendar", "document_templates", "import_data"}));
}

TEST_F(FeatureInterestCatalogTest, OnlyTheDriveRouteCarriesTheCompanyAndOnlyTextsFollowTheLanguage) {
    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
    const auto english = featureInterestCatalog(AppLocalizations::of());
    const auto withCompany = featureInterestCatalog(AppLocalizations::of(), QStringLiteral("c 9"));
    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("pt"), QStringLiteral("BR")});
    const auto portuguese = featureInterestCatalog(AppLocalizations::of());
    ASSERT_EQ(english.size(), 18);
    ASSERT_EQ(portuguese.size(), 18);
    for (int i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].key, portuguese[i].key);
        EXPECT_EQ(english[i].route, portuguese[i].route);
        EXPECT_EQ(english[i].recommended, portuguese[i].recommended);
        if (english[i].key != "drive") {
            EXPECT_EQ(english[i].route, withCompany[i].route);
        }
    }
    EXPECT_EQ(english[10].route, "/settings/company-files?companyId=");
    EXPECT_EQ(withCompany[10].route, "/settings/company-files?companyId=c 9");
    EXPECT_EQ(english[0].label, "Chat on your website");
    EXPECT_NE(portuguese[0].label, english[0].label);
}

}  // namespace
}  // namespace hm

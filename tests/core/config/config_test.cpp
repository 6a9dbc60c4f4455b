#include <gtest/gtest.h>

#include "core/config/api_constants.h"
#include "core/config/app_breakpoints.h"
#include "core/config/company_modules.h"
#include "core/config/env_config.h"
#include "core/config/features.h"
#include "core/constants/app_locale.h"

namespace hm {
namespace {

TEST(ApiConstantsTest, PathsAndIdEncoding) {
    const QList<QPair<QString, QString>> cases = {
        {ApiConstants::clientById(QStringLiteral("42")), "/clients/42"},
        {ApiConstants::clientById(QString()), "/clients/"},
        {ApiConstants::clientById(QStringLiteral("1/../../admin")), "/clients/1%2F..%2F..%2Fadmin"},
        {ApiConstants::clientById(QStringLiteral("a b?c#d%")), "/clients/a%20b%3Fc%23d%25"},
        {ApiConstants::clientById(QStringLiteral("..")), "/clients/%2E%2E"},
        {ApiConstants::companyMediaById(QStringLiteral("3"), 7), "/companies/3/media/7"},
        {ApiConstants::trashRestore(QStringLiteral("clients"), QStringLiteral("9")),
         "/trash/clients/9/restore"},
        {ApiConstants::activityAuditLogs(QStringLiteral("5")), "/scheduled_activities/5/audit-logs"},
        {ApiConstants::activityFiles(QStringLiteral("5")), "/activities/5/files"},
        {ApiConstants::orderFromQuote(QStringLiteral("8")), "/orders/from-quote/8"},
        {ApiConstants::leadSourceSample(QStringLiteral("2")), "/lead-sources/2/last-payload"},
        {ApiConstants::webhookReplay(QStringLiteral("d1")), "/webhooks/deliveries/d1/replay"},
        {ApiConstants::companyTeamMemberDayOverrideByDate(QStringLiteral("1"), QStringLiteral("2"),
                                                          QStringLiteral("2024-03-15")),
         "/companies/1/team/2/day-overrides/2024-03-15"},
        {ApiConstants::projectFileById(QStringLiteral("4"), QString()), "/projects/4/files/"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST(FeaturesTest, ListRules) {
    EXPECT_TRUE(Features::enabled(QStringLiteral("sso")));
    EXPECT_TRUE(Features::landscape());
    for (const char* off : {"ALL", "Sso", " sso", "unknown"})
        EXPECT_FALSE(Features::enabled(QString::fromLatin1(off)));
    const QString spaced = QStringLiteral("a, b");
    Features::setListForTesting(&spaced);
    EXPECT_TRUE(Features::enabled(QStringLiteral("b")));
    EXPECT_FALSE(Features::enabled(QStringLiteral("sso")));
    const QString all = QStringLiteral("all");
    Features::setListForTesting(&all);
    EXPECT_TRUE(Features::enabled(QString()));
    EXPECT_TRUE(Features::enabled(QStringLiteral("anything")));
    Features::setListForTesting(nullptr);
}

TEST(EnvConfigTest, WebAppUrl) {
    EXPECT_EQ(EnvConfig::webAppUrlFor(QStringLiteral("https://api.example.com")),
              QStringLiteral("https://app.example.com"));
    EXPECT_EQ(EnvConfig::webAppUrlFor(QStringLiteral("https://api.x.io/p://api.y")),
              QStringLiteral("https://app.x.io/p://api.y"));
    EXPECT_EQ(EnvConfig::webAppUrlFor(QStringLiteral("http://127.0.0.1:8787")),
              QString::fromLatin1(EnvConfig::kFixedWebAppUrl));
    EXPECT_EQ(EnvConfig::sentryEnvironment(), QStringLiteral("production"));
}

TEST(CompanyModulesTest, CatalogueAndLabels) {
    EXPECT_EQ(CompanyModules::all().size(), 22);
    EXPECT_EQ(CompanyModules::routeToKey().value(QStringLiteral("/analytics")), QStringLiteral("reports"));
    EXPECT_FALSE(CompanyModules::routeToKey().contains(QStringLiteral("/reports")));
    EXPECT_EQ(CompanyModules::projectCardKey(QStringLiteral("money")), QStringLiteral("project_card.money"));
    CompanyModuleLabels labels;
    labels.manageTeam = QStringLiteral("Equipe");
    EXPECT_EQ(companyModuleLabel(labels, QStringLiteral("team")), QStringLiteral("Equipe"));
    EXPECT_EQ(companyModuleLabel(labels, QStringLiteral("quickbooks")), QStringLiteral("QuickBooks"));
    EXPECT_EQ(companyModuleLabel(labels, QStringLiteral("restricted_menu_items")),
              QStringLiteral("restricted_menu_items"));
    EXPECT_EQ(companyModuleLabel(labels, QStringLiteral("project_card.money")),
              QStringLiteral("project_card.money"));
}

TEST(AppBreakpointsTest, Thresholds) {
    EXPECT_TRUE(AppBreakpoints::isMobile(599.9));
    EXPECT_FALSE(AppBreakpoints::isMobile(600));
    EXPECT_FALSE(AppBreakpoints::isDesktop(899.5));
    EXPECT_TRUE(AppBreakpoints::isDesktop(900));
    EXPECT_TRUE(AppBreakpoints::isDesktopLarge(1200));
    for (const auto& [width, side] :
         QList<QPair<double, double>>{{320, 16}, {600, 24}, {900, 32}, {1200, 48}}) {
        const QMarginsF padding = AppBreakpoints::getScreenPadding(width);
        EXPECT_EQ(padding.left(), side);
        EXPECT_EQ(padding.right(), side);
        EXPECT_EQ(padding.top(), 16);
    }
}

TEST(LocalizationConstantsTest, DefaultCountry) {
    const QList<QPair<LocaleId, QString>> cases = {
        {{QStringLiteral("en"), QStringLiteral("gb")}, "GB"},
        {{QStringLiteral("es"), QStringLiteral("XX")}, "ES"},
        {{QStringLiteral("xx"), QStringLiteral("YY")}, "US"},
        {{QStringLiteral("de"), QString()}, "DE"},
    };
    for (const auto& [locale, country] : cases)
        EXPECT_EQ(LocalizationConstants::getDefaultCountryCode(locale), country)
            << locale.tag().toStdString();
}

}  // namespace
}  // namespace hm

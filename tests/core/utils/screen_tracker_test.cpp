#include <gtest/gtest.h>

#include "support/qstring_printer.h"
#include "support/temp_app_support.h"

#include <QCoro/QCoroTask>

#include "core/storage/preferences.h"
#include "core/utils/app_state_tracker.h"
#include "core/utils/locale_header_cache.h"
#include "core/utils/screen_tracker.h"
#include "core/utils/timezone_header_cache.h"

namespace hm {
namespace {

class ScreenTrackerTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenTracker::instance().reset(); }
    void TearDown() override { ScreenTracker::instance().reset(); }
    ScreenTracker& tracker = ScreenTracker::instance();
};

TEST_F(ScreenTrackerTest, RouteTableNamesLocations) {
    const struct {
        const char* location;
        const char* name;  // nullptr: no name
    } cases[] = {
        {"/clients?page=2", "Clients List"},
        {"/clients/", "Clients List"},
        {"/clients/detail/7", "Client Details"},
        {"/calendar/activity/edit/7", "Edit Activity"},
        {"/calendar/activity/7", "Activity Details"},
        {"/calendar/7", nullptr},
        {"/time-clock-admin", "Time Clock"},
        {"/payments/charge", "Payments"},
        {"/pieces", "Inventory"},
        {"/piece-analytics", "Piece Analytics"},
        {"/piece/12", "Piece Details"},
        {"/financial-metrics/2024", "Financial Metrics"},
        {"/settings", "Settings"},
        {"/settings/", "Settings"},
        {"/settings/profile/edit", "Profile"},
        {"/settings/unknown", nullptr},
        {"/Clients", nullptr},
        {"/auth/login", nullptr},
        {"/splash", nullptr},
        {"/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto name = ScreenTracker::mapRouteToScreen(QString::fromLatin1(c.location));
        if (c.name) {
            EXPECT_EQ(name, std::optional<QString>(QString::fromLatin1(c.name))) << c.location;
        } else {
            EXPECT_EQ(name, std::nullopt) << c.location;
        }
    }
}

TEST_F(ScreenTrackerTest, UnnamedRoutesKeepTheLastName) {
    tracker.updateFromRoute(QStringLiteral("/settings/profile"));
    tracker.updateFromRoute(QStringLiteral("/today?x=1"));
    EXPECT_EQ(tracker.route(), QStringLiteral("/today"));
    EXPECT_EQ(tracker.currentScreen(), QStringLiteral("Profile"));

    tracker.updateFromRoute(QStringLiteral("/auth/login"));
    EXPECT_EQ(tracker.route(), QStringLiteral("/auth/login"));
    EXPECT_EQ(tracker.screenName(), QStringLiteral("Profile"));

    tracker.updateFromRoute(QStringLiteral("/"));
    EXPECT_EQ(tracker.route(), std::nullopt);
}

TEST_F(ScreenTrackerTest, OverrideWinsUntilCleared) {
    tracker.updateFromRoute(QStringLiteral("/clients"));
    reportScreenContext(QStringLiteral("  Import Contacts from Phone "));
    tracker.updateFromRoute(QStringLiteral("/dashboard"));
    EXPECT_EQ(tracker.currentScreen(), QStringLiteral("Import Contacts from Phone"));
    reportScreenContext(QStringLiteral("   "));
    EXPECT_EQ(tracker.currentScreen(), QStringLiteral("Dashboard"));
    reportScreenContext(QStringLiteral("x"));
    reportScreenContext(std::nullopt);
    EXPECT_EQ(tracker.contextOverride(), std::nullopt);
}

TEST(CsvImportScreenLabel, DescribesEachStage) {
    CsvImportLabelState clients;
    clients.typeDisplayName = QStringLiteral("clients");
    CsvImportLabelState unknown;
    unknown.typeIsUnknown = true;
    unknown.detectedType = QStringLiteral("products");
    unknown.typeDisplayName = QStringLiteral("Unknown");

    auto with = [](CsvImportLabelState s, auto change) {
        change(s);
        return s;
    };
    const struct {
        CsvImportLabelState state;
        const char* expected;
    } cases[] = {
        {clients, "CSV Import — clients"},
        {with(clients, [](auto& s) { s.hasFile = true; }), "CSV Import — clients (file selected)"},
        {with(clients, [](auto& s) { s.hasFile = s.hasPreview = true; }),
         "CSV Import — clients (column mapping)"},
        {with(clients, [](auto& s) { s.importing = true; }), "CSV Import — clients (importing)"},
        {with(clients,
              [](auto& s) {
                  s.importing = true;
                  s.processedRows = 40;
                  s.totalRows = 120;
              }),
         "CSV Import — clients (importing 40 of 120)"},
        {unknown, "CSV Import — data"},  // a detected type counts only with a preview
        {with(unknown, [](auto& s) { s.hasPreview = true; }), "CSV Import — products (column mapping)"},
        {with(unknown,
              [](auto& s) {
                  s.hasPreview = true;
                  s.detectedType.clear();
              }),
         "CSV Import — data (column mapping)"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvImportScreenLabel(c.state), QString::fromUtf8(c.expected));
}

TEST(HeaderCaches, TimezoneAndForegroundStartEmptyAndFollowTheirWriters) {
    TimezoneHeaderCache::setTimezone(QStringLiteral("America/Sao_Paulo"));
    EXPECT_EQ(TimezoneHeaderCache::timezoneHeader(), QStringLiteral("America/Sao_Paulo"));
    TimezoneHeaderCache::setTimezone(QString());
    EXPECT_EQ(TimezoneHeaderCache::timezoneHeader(), std::nullopt);

    LocaleHeaderCache::setLocale(QStringLiteral("pt_BR"));
    EXPECT_EQ(LocaleHeaderCache::localeHeader(), QStringLiteral("pt-BR"));
    LocaleHeaderCache::setLocale(QStringLiteral("es"));
    EXPECT_EQ(LocaleHeaderCache::localeHeader(), QStringLiteral("es"));
    LocaleHeaderCache::resetForTesting();

    AppStateTracker state;
    EXPECT_TRUE(state.isForeground());
    state.markBackground();
    EXPECT_FALSE(state.isForeground());
    state.markForeground();
    EXPECT_TRUE(state.isForeground());
}

TEST(HeaderCaches, GetLocaleFallsBackToTheSavedLocaleAndKeepsOnlyWhatItFinds) {
    test::TempAppSupport folder;
    Preferences::resetForTesting();
    LocaleHeaderCache::resetForTesting();

    EXPECT_EQ(QCoro::waitFor(LocaleHeaderCache::getLocale()), std::nullopt);
    EXPECT_EQ(LocaleHeaderCache::localeHeader(), std::nullopt);

    Preferences::instance()->setValue(QStringLiteral("app_locale"), QStringLiteral("es_ES"));
    EXPECT_EQ(QCoro::waitFor(LocaleHeaderCache::getLocale()), QStringLiteral("es-ES"));
    EXPECT_EQ(LocaleHeaderCache::localeHeader(), QStringLiteral("es-ES"));

    // The locale state's value wins over the saved one.
    LocaleHeaderCache::setLocale(QStringLiteral("pt_BR"));
    EXPECT_EQ(QCoro::waitFor(LocaleHeaderCache::getLocale()), QStringLiteral("pt-BR"));

    LocaleHeaderCache::resetForTesting();
    Preferences::resetForTesting();
}

}  // namespace
}  // namespace hm

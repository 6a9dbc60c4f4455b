#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "core/utils/locale_detector.h"
#include "core/utils/locale_header_cache.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/screen_view_preferences.h"
#include "presentation/shared/state/theme_state.h"
#include "support/qt_print.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// Each test gets its own preferences file and a fresh container.
class ChromeStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetForTesting();
        AppThemeNotifier::resetPreloadForTesting();
        LocaleHeaderCache::resetForTesting();
        LocaleDetector::resetForTesting();
    }
    void TearDown() override { Preferences::resetForTesting(); }
    void store(const QString& key, const QVariant& value) {
        auto prefs = Preferences::instance();
        prefs->setValue(key, value);
        prefs->sync();
    }
    QVariant stored(const QString& key) {
        Preferences::resetForTesting();
        return Preferences::instance()->value(key);
    }
    test::TempAppSupport support_;
};

TEST_F(ChromeStateTest, ThemeStartsFromTheDesignDefaultsOnAnEmptyStore) {
    QCoro::waitFor(AppThemeNotifier::preloadTheme());
    state::ProviderContainer container;
    EXPECT_EQ(container.read(appThemeProvider), ThemeState{});
}

TEST_F(ChromeStateTest, ThemeChoicePersistsAndIsRestoredAtTheNextStart) {
    QCoro::waitFor(AppThemeNotifier::preloadTheme());
    {
        state::ProviderContainer container;
        auto theme = container.notifier(appThemeProvider);
        QCoro::waitFor(theme->setThemeMode(AppThemeMode::dark));
        QCoro::waitFor(theme->setSeedColor(QColor::fromRgba(0xFFC40F68)));
        QCoro::waitFor(theme->setRadiusScale(1.5));
        EXPECT_EQ(container.read(appThemeProvider).themeMode, ToolkitThemeMode::dark);
    }
    EXPECT_EQ(stored(QStringLiteral("theme_mode")).toInt(), 2);
    EXPECT_EQ(stored(QStringLiteral("theme_seed_color")).toString(), QStringLiteral("#C40F68"));
    AppThemeNotifier::resetPreloadForTesting();
    QCoro::waitFor(AppThemeNotifier::preloadTheme());
    state::ProviderContainer next;
    const ThemeState restored = next.read(appThemeProvider);
    EXPECT_EQ(restored.mode, AppThemeMode::dark);
    EXPECT_EQ(restored.seedColor->rgba(), 0xFFC40F68u);
    EXPECT_EQ(restored.radiusScale, 1.5);
}

TEST_F(ChromeStateTest, ACorruptStoredModeDiscardsEveryStoredThemeValue) {
    store(QStringLiteral("theme_mode"), 5);
    store(QStringLiteral("theme_font_scale"), 1.3);
    QCoro::waitFor(AppThemeNotifier::preloadTheme());
    EXPECT_EQ(*AppThemeNotifier::preloadedState(), ThemeState{});
}

TEST_F(ChromeStateTest, LowerCaseSeedIsReadAndTheSameValueIsNotWrittenAgain) {
    store(QStringLiteral("theme_seed_color"), QStringLiteral("c40f68"));
    QCoro::waitFor(AppThemeNotifier::preloadTheme());
    state::ProviderContainer container;
    EXPECT_EQ(container.read(appThemeProvider).seedColor->rgba(), 0xFFC40F68u);
    QCoro::waitFor(container.notifier(appThemeProvider)->setSeedColor(QColor::fromRgba(0xFFC40F68)));
    EXPECT_EQ(stored(QStringLiteral("theme_seed_color")).toString(), QStringLiteral("c40f68"));
    QCoro::waitFor(container.notifier(appThemeProvider)->setSeedColor(std::nullopt));
    EXPECT_FALSE(stored(QStringLiteral("theme_seed_color")).isValid());
    EXPECT_FALSE(container.read(appThemeProvider).seedColor);
}

TEST_F(ChromeStateTest, LocaleRestoresAHyphenatedStoredChoiceAndSetsTheHeader) {
    store(QStringLiteral("app_locale"), QStringLiteral("es-ES"));
    state::ProviderContainer container;
    EXPECT_EQ(container.read(localeProvider).locale.tag(), QStringLiteral("en-US"));
    ASSERT_TRUE(test::waitUntil([&] { return container.read(localeProvider).locale.languageCode == u"es"; }));
    EXPECT_EQ(container.read(localeProvider).locale.countryCode, QStringLiteral("ES"));
    EXPECT_EQ(LocaleHeaderCache::localeHeader(), std::optional<QString>(QStringLiteral("es-ES")));
}

TEST_F(ChromeStateTest, LocaleFallsBackToTheStartLinkThenEnglishWithoutWriting) {
    LocaleDetector::Device device;
    device.locale = [] { return LocaleId{QStringLiteral("en"), QStringLiteral("US")}; };
    device.utcOffsetSeconds = [] { return 0; };
    device.timeZoneId = [] { return QStringLiteral("UTC"); };
    device.startLinkLanguage = [] { return QStringLiteral("PT"); };
    LocaleDetector::setDeviceForTesting(device);
    {
        state::ProviderContainer container;
        container.read(localeProvider);
        ASSERT_TRUE(test::waitUntil([] { return LocaleHeaderCache::localeHeader().has_value(); }));
        EXPECT_EQ(container.read(localeProvider).locale.tag(), QStringLiteral("pt-BR"));
        EXPECT_EQ(*LocaleHeaderCache::localeHeader(), QStringLiteral("pt-BR"));
    }
    EXPECT_FALSE(stored(QStringLiteral("app_locale")).isValid());
    LocaleDetector::resetForTesting();
    LocaleHeaderCache::resetForTesting();
    state::ProviderContainer plain;
    plain.read(localeProvider);
    ASSERT_TRUE(test::waitUntil([] { return LocaleHeaderCache::localeHeader().has_value(); }));
    EXPECT_EQ(*LocaleHeaderCache::localeHeader(), QStringLiteral("en-US"));
}

TEST_F(ChromeStateTest, SyncFromDatabaseStoresUnderscoreFormAndPublishes) {
    state::ProviderContainer container;
    auto locale = container.notifier(localeProvider);
    QCoro::waitFor(locale->syncFromDatabase(QStringLiteral("pt-BR")));
    EXPECT_EQ(container.read(localeProvider).locale.tag(), QStringLiteral("pt-BR"));
    EXPECT_EQ(*LocaleHeaderCache::localeHeader(), QStringLiteral("pt-BR"));
    EXPECT_EQ(stored(QStringLiteral("app_locale")).toString(), QStringLiteral("pt_BR"));
    EXPECT_EQ(LocaleNotifier::parse(QStringLiteral("zh-Hant-TW")),
              (LocaleId{QStringLiteral("zh"), QString()}));
}

TEST_F(ChromeStateTest, FinancialVisibilityCombinesThePermissionWithThePreference) {
    store(QStringLiteral("auth_show_financials"), false);
    state::ProviderContainer container;
    container.notifier(pricePermissionProvider)->set(false);
    EXPECT_FALSE(container.read(financialVisibilityProvider));
    container.notifier(pricePermissionProvider)->set(true);
    EXPECT_TRUE(container.read(financialVisibilityProvider));
    ASSERT_TRUE(test::waitUntil([&] { return !container.read(financialVisibilityProvider); }));
    state::ProviderContainer noCompany;
    store(QStringLiteral("auth_show_financials"), true);
    noCompany.read(financialVisibilityProvider);
    QCoreApplication::processEvents();
    EXPECT_TRUE(noCompany.read(financialVisibilityProvider));
}

TEST_F(ChromeStateTest, ListModesPersistPerScreenAndUnknownProjectModeIsTheBoard) {
    store(QStringLiteral("projects_view_mode"), QStringLiteral("gantt"));
    {
        state::ProviderContainer container;
        container.read(screenViewPreferencesProvider);
        QCoreApplication::processEvents();
        EXPECT_EQ(container.read(screenViewPreferencesProvider).projectViewMode, ProjectViewMode::kanban);
        auto prefs = container.notifier(screenViewPreferencesProvider);
        EXPECT_EQ(QCoro::waitFor(prefs->toggleListMode(ListViewScreen::invoices, ListViewMode::cards)),
                  ListViewMode::table);
        QCoro::waitFor(prefs->setListMode(ListViewScreen::purchaseOrders, ListViewMode::cards));
    }
    EXPECT_EQ(stored(QStringLiteral("list_view_mode_invoices")).toString(), QStringLiteral("table"));
    EXPECT_EQ(stored(QStringLiteral("list_view_mode_purchaseOrders")).toString(), QStringLiteral("cards"));
    state::ProviderContainer next;
    next.read(screenViewPreferencesProvider);
    ASSERT_TRUE(
        test::waitUntil([&] { return !next.read(screenViewPreferencesProvider).listModes.isEmpty(); }));
    EXPECT_EQ(
        next.read(screenViewPreferencesProvider).listModeFor(ListViewScreen::invoices, ListViewMode::cards),
        ListViewMode::table);
    EXPECT_EQ(defaultListMode(600), ListViewMode::table);
    EXPECT_EQ(defaultListMode(599), ListViewMode::cards);
}

}  // namespace
}  // namespace hm

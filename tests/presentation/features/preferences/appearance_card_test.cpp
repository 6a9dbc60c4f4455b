#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QSlider>

#include "core/state/provider_container.h"
#include "core/storage/preferences.h"
#include "data/json/json.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/features/preferences/preferences_screen.h"
#include "presentation/features/preferences/scale_slider.h"
#include "presentation/shared/state/auth_status_state.h"
#include "presentation/shared/state/dashboard_preferences_state.h"
#include "presentation/shared/state/theme_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(ScaleSliderTest, TheBadgeNamesTheNearestStopAndTheSliderOnlyAnExactOne) {
    const QList<ScaleStop> stops = {{0.85, QStringLiteral("Small")},
                                    {1.0, QStringLiteral("Default")},
                                    {1.15, QStringLiteral("Large")},
                                    {1.3, QStringLiteral("Extra Large")}};
    const struct {
        double current;
        int badge, position;
    } cases[] = {{1.15, 2, 2}, {1.2, 2, 0}, {0.5, 0, 0}, {1.075, 2, 0}, {9.0, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleSlider::badgeIndex(stops, c.current), c.badge) << c.current;
        EXPECT_EQ(ScaleSlider::positionIndex(stops, c.current), c.position) << c.current;
    }
}

struct AppearanceFixture : ::testing::Test {
    test::TempAppSupport support;
    state::ProviderContainer container;
    QList<std::optional<Json>> sent;  // each "custom_theme" sent
    bool refuse = false;

    void SetUp() override {
        Preferences::resetForTesting();
        AppThemeNotifier::resetPreloadForTesting();
        UserSettingsNotifier::setSource(
            UserSettingsSource{[]() -> QCoro::Task<UserSettings> { co_return UserSettings(); },
                               [this](Json partial) -> QCoro::Task<Json> {
                                   const Json theme = partial.value("custom_theme", Json());
                                   sent.append(theme.is_null() ? std::nullopt : std::optional<Json>(theme));
                                   if (refuse) throw std::runtime_error("Refused");
                                   co_return Json::object();
                               }});
        UserSettingsNotifier::prefetchedSettings() = UserSettings();
        container.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
    }
    void TearDown() override {
        UserSettingsNotifier::setSource(std::nullopt);
        UserSettingsNotifier::prefetchedSettings().reset();
        Preferences::resetForTesting();
    }
    std::unique_ptr<PreferencesScreen> open() {
        auto screen = std::make_unique<PreferencesScreen>(container, [] { return PreferencesAccount{}; });
        screen->resize(1200, 1600);
        screen->show();
        test::waitUntil(
            [&] { return test::findByText(screen.get(), QStringLiteral("Font Size")) != nullptr; });
        return screen;
    }
    QSlider* slider(QWidget* screen, const QString& title) {
        for (auto* scale : screen->findChildren<ScaleSlider*>())
            for (auto* label : scale->findChildren<QLabel*>())
                if (scale->isVisible() && label->text() == title) return scale->findChild<QSlider*>();
        return nullptr;
    }
};

TEST_F(AppearanceFixture, ASliderAppliesAtOnceAndSendsTheWholeCustomTheme) {
    const std::optional<QColor> ocean = QColor(0xFF2E6B8A);
    QCoro::waitFor(container.notifier(appThemeProvider)->setSeedColor(ocean));
    auto screen = open();
    QSlider* font = slider(screen.get(), QStringLiteral("Font Size"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->value(), 1);
    font->setValue(2);
    ASSERT_TRUE(test::waitUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(container.read(appThemeProvider).fontScale, 1.15);
    EXPECT_EQ(*sent[0],
              Json::parse(R"({"primary_color": "#2E6B8A", "preset": "ocean", "font_scale": 1.15})"));

    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty()) {
        test::waitUntil([] { return false; }, 300);
        test::grabToPng(screen.get(), QString::fromLocal8Bit(dir) + QStringLiteral("/appearance.png"));
    }
}

TEST_F(AppearanceFixture, TheSingleColourSideMenuStaysOnThisComputer) {
    auto screen = open();
    QWidget* title = test::findByText(screen.get(), QStringLiteral("Single colour side menu"));
    ASSERT_NE(title, nullptr);
    ToggleSwitch* toggle = nullptr;
    for (QWidget* up = title; up && !toggle; up = up->parentWidget()) toggle = up->findChild<ToggleSwitch*>();
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    ASSERT_TRUE(
        test::waitUntil([&] { return container.read(dashboardPreferencesProvider).sidebarMonochrome; }));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(Preferences::instance()->value(QStringLiteral("dashboard_sidebar_monochrome")).toBool());
}

}  // namespace
}  // namespace hm

#include "presentation/features/preferences/preferences_screen.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/shared/state/auth_status_state.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

struct PreferencesFixture : ::testing::Test {
    test::ClientFixture f;
    std::shared_ptr<AuthRepository> repository = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    state::ProviderContainer container;
    PreferencesAccount account;
    std::optional<QString> answer;  // what the next dialog picks
    QStringList asked;              // the titles of the dialogs opened

    void SetUp() override {
        UserSettingsNotifier::setSource(UserSettingsSource{
            [repo = repository]() { return repo->getSettings(); },
            [repo = repository](Json partial) { return repo->updateSettingsRaw(std::move(partial)); }});
        PreferencesScreen::setChooser([this](QWidget*, const QString& title, const auto&, const QString&) {
            asked.append(title);
            return answer;
        });
        UserSettings held;
        held.locale = QStringLiteral("it-IT");
        held.measurementUnit = QStringLiteral("metric");
        held.defaultRounding = QStringLiteral("1/8");
        held.currency = QStringLiteral("XYZ");
        UserSettingsNotifier::prefetchedSettings() = held;
        container.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
    }
    void TearDown() override {
        UserSettingsNotifier::setSource(std::nullopt);
        UserSettingsNotifier::prefetchedSettings().reset();
        PreferencesScreen::setChooser({});
    }
    std::unique_ptr<PreferencesScreen> open(int width) {
        auto screen = std::make_unique<PreferencesScreen>(container, [this] { return account; });
        screen->resize(width, 900);
        screen->show();
        test::waitUntil(
            [&] { return test::findByText(screen.get(), QStringLiteral("Location")) != nullptr; });
        return screen;
    }
};

TEST_F(PreferencesFixture, ShowsTheStoredChoicesAndSwitchesToTwoColumnsAt900) {
    auto wide = open(900);
    EXPECT_TRUE(wide->isTwoColumn());
    auto narrow = open(899);
    EXPECT_FALSE(narrow->isTwoColumn());
    // Stored rounding of the other unit system: the metric list's first entry; unknown currency: the dollar.
    EXPECT_NE(test::findByText(narrow.get(), QStringLiteral("0.1 cm")), nullptr);
    EXPECT_NE(test::findByText(narrow.get(), QStringLiteral("$ - US Dollar")), nullptr);
    EXPECT_NE(test::findByText(narrow.get(), QStringLiteral("Metric (cm, m²)")), nullptr);

    if (const QByteArray dir = qgetenv("HM_SCREENSHOT_DIR"); !dir.isEmpty()) {
        account = {UserType::fabricator, true, true};
        auto shot = open(1200);
        test::waitUntil([] { return false; }, 300);
        test::grabToPng(shot.get(), QString::fromLocal8Bit(dir) + QStringLiteral("/preferences.png"));
    }
}

TEST_F(PreferencesFixture, TheTimeClockCardFollowsTheAccount) {
    const struct {
        PreferencesAccount account;
        bool card, photo;
    } cases[] = {
        {{UserType::homeowner, false, true}, false, false},
        {{UserType::professional, true, true}, false, false},
        {{UserType::fabricator, false, false}, false, false},
        {{UserType::fabricator, false, true}, true, false},
    };
    for (const auto& c : cases) {
        account = c.account;
        auto screen = open(800);
        EXPECT_EQ(test::findByText(screen.get(), QStringLiteral("Enable Time Clock")) != nullptr, c.card);
        EXPECT_EQ(test::findByText(screen.get(), QStringLiteral("Require photo on clock in/out")) != nullptr,
                  c.photo);
    }
}

TEST_F(PreferencesFixture, TheLanguageSwitchesOnlyAfterTheBackendAccepted) {
    auto screen = open(800);
    // The interface language is read from the store one event-loop turn after the holder is built.
    (void)container.read(localeProvider);
    QCoreApplication::processEvents();
    const LocaleId before = container.read(localeProvider).locale;

    f.backend.on("PUT", "/api/v1/auth/settings", Answer::rawJson(R"({"message": "no"})", 422));
    answer = QStringLiteral("es-ES");
    ASSERT_TRUE(test::clickText(screen.get(), QStringLiteral("Language")));
    ASSERT_TRUE(test::waitUntil([&] { return f.backend.requests().size() == 1; }));
    ASSERT_TRUE(test::waitUntil([&] {
        return test::findByText(screen.get(), QStringLiteral("Error loading preferences")) != nullptr;
    }));
    EXPECT_EQ(container.read(localeProvider).locale, before);
    EXPECT_EQ(Json::parse(f.backend.lastRequest().body.toStdString()), Json::parse(R"({"locale": "es-ES"})"));
    EXPECT_FALSE(screen->isSaving());

    // Closing a dialog without a choice sends nothing.
    f.backend.clearRequests();
    f.backend.on(
        "GET", "/api/v1/auth/settings",
        Answer::rawJson(
            R"({"success": true, "data": {"settings": {"locale": "it-IT", "measurement_unit": "metric"}}})"));
    ASSERT_TRUE(test::clickText(screen.get(), QStringLiteral("Try again")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::findByText(screen.get(), QStringLiteral("Timezone")) != nullptr; }));
    answer.reset();
    ASSERT_TRUE(test::clickText(screen.get(), QStringLiteral("Timezone")));
    EXPECT_EQ(asked.last(), QStringLiteral("Timezone"));
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(f.backend.requestsTo("PUT", "/api/v1/auth/settings").size(), 0);
}

}  // namespace
}  // namespace hm

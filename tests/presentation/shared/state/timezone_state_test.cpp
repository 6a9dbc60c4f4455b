#include "presentation/shared/state/timezone_state.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoro/QCoroTask>
#include <stdexcept>

#include "core/state/provider_container.h"
#include "presentation/shared/state/auth_status_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// The zones follow the user's settings as they load, fail and change with the session.
struct TimezoneStateTest : ::testing::Test {
    std::optional<QString> zone;  // none: the settings fail to load

    void SetUp() override {
        UserSettingsNotifier::setSource(UserSettingsSource{[this]() -> QCoro::Task<UserSettings> {
                                                               if (!zone)
                                                                   throw std::runtime_error(
                                                                       "settings unavailable");
                                                               UserSettings settings;
                                                               settings.timezone = *zone;
                                                               co_return settings;
                                                           },
                                                           {}});
        UserSettingsNotifier::prefetchedSettings().reset();
    }
    void TearDown() override { UserSettingsNotifier::setSource(std::nullopt); }
};

TEST_F(TimezoneStateTest, TheUsersZoneOrUtcWhenTheSettingsCannotTell) {
    struct Case {
        std::optional<QString> settingsZone;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("America/Sao_Paulo"), QStringLiteral("America/Sao_Paulo")},
        {QStringLiteral("  "), QStringLiteral("UTC")},
        {std::nullopt, QStringLiteral("UTC")},
        {QStringLiteral(" Europe/Lisbon "), QStringLiteral("Europe/Lisbon")},
    };
    for (const Case& c : cases) {
        zone = c.settingsZone;
        state::ProviderContainer container;
        auto user = container.listen(userTimezoneProvider, [](const QString&) {});
        auto company = container.listen(companyTimezoneProvider, [](const QString&) {});
        container.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
        ASSERT_TRUE(test::waitUntil([&] { return !container.read(userSettingsProvider).isLoading(); }));
        EXPECT_EQ(container.read(userTimezoneProvider), c.expected);
        // Without a signed-in company the company's times follow the user's zone.
        EXPECT_EQ(container.read(companyTimezoneProvider), c.expected);
        user.close();
        company.close();
        container.dispose();
    }
}

}  // namespace
}  // namespace hm

#include "presentation/shared/state/user_settings_state.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "core/utils/locale_detector.h"
#include "data/repositories/auth_repository.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/shared/state/auth_status_state.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QByteArray settingsAnswer(const QString& extra = {}) {
    return QStringLiteral(R"({"success": true, "data": {"settings": {"locale": "pt-BR", "currency": "BRL",
        "measurement_unit": "metric", "timezone": "America/Sao_Paulo", "price_entry_mode": "whole"%1}}})")
        .arg(extra)
        .toUtf8();
}

Json bodyOf(const test::RecordedRequest& request) {
    return Json::parse(request.body.toStdString());
}

// A container whose settings holder talks to the fake backend through the real AuthRepository.
struct UserSettingsFixture : ::testing::Test {
    test::ClientFixture f;
    std::shared_ptr<AuthRepository> repository = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    state::ProviderContainer container;
    std::shared_ptr<AuthStatusNotifier> status;
    std::shared_ptr<state::ProviderSubscription> watch;

    void SetUp() override {
        UserSettingsNotifier::setSource(UserSettingsSource{
            [repo = repository]() { return repo->getSettings(); },
            [repo = repository](Json partial) { return repo->updateSettingsRaw(std::move(partial)); }});
        UserSettingsNotifier::prefetchedSettings().reset();
        CurrencyInputFormatter::setWholeUnitEntry(false);
        status = container.notifier(authStatusProvider);
        status->setStatus(AuthStatus::unauthenticated);
        watch = std::make_shared<state::ProviderSubscription>(
            container.listen(userSettingsProvider, [](const state::AsyncValue<UserSettings>&) {}));
    }
    void TearDown() override {
        watch->close();
        UserSettingsNotifier::setSource(std::nullopt);
        UserSettingsNotifier::prefetchedSettings().reset();
        CurrencyInputFormatter::setWholeUnitEntry(false);
    }

    state::AsyncValue<UserSettings> value() { return container.read(userSettingsProvider); }
    std::shared_ptr<UserSettingsNotifier> notifier() { return container.notifier(userSettingsProvider); }
    bool settled() {
        return test::waitUntil([this] { return !value().isLoading(); });
    }
    void signIn() {
        f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(settingsAnswer()));
        status->setStatus(AuthStatus::authenticated);
        ASSERT_TRUE(settled());
        ASSERT_NE(value().valueOrNull(), nullptr);
        f.backend.clearRequests();
    }
    int settingsFetches() const { return f.backend.requestsTo("GET", "/api/v1/auth/settings").size(); }
    bool run(QCoro::Task<bool> task) { return QCoro::waitFor(std::move(task)); }
};

TEST_F(UserSettingsFixture, SignedOutHoldsTheDefaultsWithTheDeviceTimeZoneAndAsksNothing) {
    ASSERT_TRUE(settled());
    const UserSettings* held = value().valueOrNull();
    ASSERT_NE(held, nullptr);
    UserSettings expected;
    expected.timezone = LocaleDetector::detectTimezoneIdentifier();
    EXPECT_EQ(*held, expected);
    EXPECT_FALSE(held->customTheme);
    EXPECT_FALSE(held->notificationPrefs);
    EXPECT_FALSE(held->lastSeenChangelogVersion);
    EXPECT_EQ(f.backend.requests().size(), 0);
}

TEST_F(UserSettingsFixture, SignInTakesThePrefetchedSettingsOnceAndRebuildsWithoutRequests) {
    UserSettings prefetched;
    prefetched.currency = QStringLiteral("EUR");
    prefetched.priceEntryMode = QStringLiteral("whole");
    UserSettingsNotifier::prefetchedSettings() = prefetched;
    status->setStatus(AuthStatus::authenticated);
    ASSERT_TRUE(settled());
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("EUR"));
    EXPECT_FALSE(UserSettingsNotifier::prefetchedSettings());
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitEntry());

    container.invalidate(userSettingsProvider);
    ASSERT_TRUE(settled());
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("EUR"));
    EXPECT_EQ(settingsFetches(), 0);
}

TEST_F(UserSettingsFixture, ASessionPassingThroughLoadingKeepsTheUsersSettingsAndFetchesOnReturn) {
    signIn();
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("BRL"));

    // A password or profile save: the same user stays, so currency, units and locale must not flash back.
    status->setStatus(AuthStatus::loading);
    ASSERT_TRUE(settled());
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("BRL"));
    EXPECT_EQ(value().valueOrNull()->measurementUnit, QStringLiteral("metric"));
    EXPECT_EQ(value().valueOrNull()->locale, QStringLiteral("pt-BR"));

    status->setStatus(AuthStatus::authenticated);
    ASSERT_TRUE(settled());
    EXPECT_EQ(settingsFetches(), 1);

    // Signing out is different: the defaults come back.
    status->setStatus(AuthStatus::unauthenticated);
    ASSERT_TRUE(settled());
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("USD"));
}

TEST_F(UserSettingsFixture, ASetterSendsOnlyItsKeyAndHoldsTheBackendsRecord) {
    signIn();
    std::vector<AutoSaveSignal> reports;
    auto heard = container.listen(autoSaveFeedbackProvider, [&](const std::optional<AutoSaveSignal>& signal) {
        if (signal) reports.push_back(*signal);
    });
    // The backend changes another key too; the holder shows the whole answer.
    f.backend.on(
        "PUT", "/api/v1/auth/settings",
        Answer::rawJson(settingsAnswer(QStringLiteral(R"(, "currency": "EUR", "time_format": "12h")"))
                            .replace(R"("currency": "BRL",)", "")));
    EXPECT_TRUE(run(notifier()->updateCurrency(QStringLiteral("EUR"))));
    EXPECT_EQ(bodyOf(f.backend.lastRequest()), Json::parse(R"({"currency": "EUR"})"));
    EXPECT_EQ(value().valueOrNull()->currency, QStringLiteral("EUR"));
    EXPECT_EQ(value().valueOrNull()->timeFormat, QStringLiteral("12h"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].failed);
    heard.close();

    // The partial objects of the other setters.
    const struct {
        std::function<QCoro::Task<bool>()> call;
        const char* body;
    } cases[] = {
        {[&] { return notifier()->updateCustomTheme(std::nullopt); }, R"({"custom_theme": null})"},
        {[&] { return notifier()->updateTimeClockEnabled(true); }, R"({"time_clock_enabled": true})"},
        {[&] {
             return notifier()->updateNotificationGroup(QStringLiteral("time_clock"), QStringLiteral("push"),
                                                        false);
         },
         R"({"notification_prefs": {"time_clock": {"push": false, "email": false}}})"},
        {[&] {
             return notifier()->updateNotificationGroup(QStringLiteral("jobs"), QStringLiteral("push"),
                                                        false);
         },
         R"({"notification_prefs": {"jobs": {"push": false, "email": true}}})"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(run(c.call())) << c.body;
        EXPECT_EQ(bodyOf(f.backend.lastRequest()), Json::parse(c.body));
    }
}

TEST_F(UserSettingsFixture, ARefusedPriceModeKeepsThePreviousRecordAndTheEntryMode) {
    signIn();
    const UserSettings before = *value().valueOrNull();
    CurrencyInputFormatter::setWholeUnitEntry(false);
    std::vector<AutoSaveSignal> reports;
    auto heard = container.listen(autoSaveFeedbackProvider, [&](const std::optional<AutoSaveSignal>& signal) {
        if (signal) reports.push_back(*signal);
    });
    f.backend.on("PUT", "/api/v1/auth/settings", Answer::rawJson(R"({"message": "Not allowed"})", 422));
    EXPECT_FALSE(run(notifier()->updatePriceEntryMode(QStringLiteral("whole"))));
    EXPECT_FALSE(CurrencyInputFormatter::wholeUnitEntry());
    EXPECT_TRUE(value().hasError());
    ASSERT_NE(value().valueOrNull(), nullptr);
    EXPECT_EQ(*value().valueOrNull(), before);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].failed);
    heard.close();
}

TEST_F(UserSettingsFixture, ConfirmSettingsKeepsThemeAndSwitchesAndResetsTheRest) {
    UserSettings held;
    held.theme = QStringLiteral("dark");
    held.emailNotifications = false;
    held.defaultRounding = QStringLiteral("1/4");
    UserSettingsNotifier::prefetchedSettings() = held;
    status->setStatus(AuthStatus::authenticated);
    ASSERT_TRUE(settled());
    f.backend.on("PUT", "/api/v1/auth/settings", Answer::rawJson(settingsAnswer()));
    EXPECT_TRUE(
        run(notifier()->confirmSettings(QStringLiteral("BRL"), QStringLiteral("pt-BR"),
                                        QStringLiteral("metric"), QStringLiteral("America/Sao_Paulo"))));
    const Json body = bodyOf(f.backend.lastRequest());
    EXPECT_EQ(body["theme"], "dark");
    EXPECT_EQ(body["email_notifications"], false);
    EXPECT_EQ(body["currency"], "BRL");
    EXPECT_EQ(body["locale"], "pt-BR");
    EXPECT_EQ(body["measurement_unit"], "metric");
    EXPECT_EQ(body["timezone"], "America/Sao_Paulo");
    EXPECT_EQ(body["default_rounding"], "1/8");
    EXPECT_EQ(body["confirm_settings"], true);
    EXPECT_FALSE(body.contains("notification_prefs"));
}

TEST_F(UserSettingsFixture, NothingHeldMeansNoRequest) {
    // A failed first load leaves no record of this user to save from.
    f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"message": "down"})", 500));
    status->setStatus(AuthStatus::authenticated);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(value().hasError());
    f.backend.clearRequests();
    EXPECT_FALSE(run(notifier()->updateLocale(QStringLiteral("es-ES"))));
    EXPECT_FALSE(
        run(notifier()->updateNotificationGroup(QStringLiteral("jobs"), QStringLiteral("push"), true)));
    EXPECT_EQ(f.backend.requests().size(), 0);
}

}  // namespace
}  // namespace hm

#include "presentation/features/onboarding/initial_preferences_screen.h"

#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "core/auth/auth_session.h"
#include "core/utils/locale_detector.h"
#include "onboarding_fixture.h"
#include "presentation/routing/app_redirect.h"
#include "presentation/shared/state/auth_status_state.h"
#include "presentation/shared/state/locale_state.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

using test::Answer;

const QByteArray kPendingOwner = R"({"id": 7, "name": "Ana", "email": "ana@b.c",
                               "company": {"id": 3, "name": "Acme", "user_role": "owner"}})";
const QByteArray kNoCompany = R"({"id": 8, "name": "Bo", "email": "bo@b.c"})";
const QByteArray kPending = R"(, "needs_settings_confirmation": true)";
const QByteArray kStored = R"({"settings": {"locale": "fr-FR", "timezone": "Europe/Berlin", "currency": "EUR",
                                             "measurement_unit": "imperial"}})";

router::RouterState at(const QString& location) {
    router::RouterState state;
    state.uri = QUrl(location);
    state.matchedLocation = state.uri.path();
    return state;
}

struct InitialPreferencesTest : test::OnboardingFixture {
    void SetUp() override {
        OnboardingFixture::SetUp();
        UserSettingsNotifier::prefetchedSettings().reset();
        UserSettingsNotifier::setSource(UserSettingsSource{
            [r = repo]() { return r->getSettings(); },
            [r = repo](Json partial) { return r->updateSettingsRaw(std::move(partial)); }});
        container.notifier(authStatusProvider)->setStatus(AuthStatus::authenticated);
        LocaleDetector::Device device;
        device.locale = [] { return LocaleId{QStringLiteral("pt"), QStringLiteral("BR")}; };
        device.utcOffsetSeconds = [] { return -3 * 3600; };
        device.timeZoneId = [] { return QStringLiteral("America/Sao_Paulo"); };
        device.startLinkLanguage = [] { return QString(); };
        LocaleDetector::setDeviceForTesting(device);
        f.backend.on("PUT", "/api/v1/auth/settings", Answer::rawJson(kStored));
    }
    void TearDown() override {
        OnboardingFixture::TearDown();
        UserSettingsNotifier::setSource(std::nullopt);
        LocaleDetector::resetForTesting();
    }
    std::unique_ptr<InitialPreferencesScreen> open() {
        auto screen = std::make_unique<InitialPreferencesScreen>(container, go(), &auth);
        screen->resize(720, 1300);
        EXPECT_TRUE(test::waitUntil([&] { return screen->isReady(); }));
        return screen;
    }
    void shoot(InitialPreferencesScreen* screen, const QString& name) {
        screen->show();
        test::waitUntil([] { return false; }, 150);
        test::grabToPng(screen, QStringLiteral("/tmp/wip/onboarding/") + name);
    }
};

TEST_F(InitialPreferencesTest, ConfirmingSavesTheShownValuesOnceAndEndsTheDetour) {
    signIn(kPendingOwner, kPending);
    f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(kStored));
    AuthSession session;
    session.setPermissions(PermissionState{true, true, false, false, false});
    AppRedirect redirect(session);
    session.setAuth(signin::toSessionState(state()));
    EXPECT_EQ(redirect(at("/today")), "/initial-preferences");

    // Stored values win over the device's and are shown as they are: fr-FR selects no language and the
    // unlisted zone leads the list under its own name.
    auto screen = open();
    EXPECT_EQ(screen->values().locale, "fr-FR");
    EXPECT_EQ(screen->values().timezone, "Europe/Berlin");
    for (const char* code : {"pt-BR", "en-US", "es-ES", "it-IT"})
        EXPECT_FALSE(
            test::findByName<QRadioButton>(screen.get(), QStringLiteral("language-") + code)->isChecked());
    const auto zones = InitialPreferencesScreen::timezoneChoices("Europe/Berlin");
    ASSERT_EQ(zones.size(), 12);
    EXPECT_EQ(zones.first(), (QPair<QString, QString>{"Europe/Berlin", "Europe/Berlin"}));
    EXPECT_EQ(InitialPreferencesScreen::timezoneChoices("Europe/London").size(), 11);
    shoot(screen.get(), "initial_preferences_en.png");

    // Skip saves exactly what confirming would; the second press meets disabled buttons.
    screen->skipButton()->click();
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    EXPECT_FALSE(test::click(screen->skipButton()));
    ASSERT_TRUE(test::waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_EQ(f.backend.requestsTo("PUT", "/api/v1/auth/settings").size(), 1);
    const QJsonObject body = lastBody("PUT", "/api/v1/auth/settings");
    EXPECT_EQ(body["locale"].toString(), "fr-FR");
    EXPECT_EQ(body["timezone"].toString(), "Europe/Berlin");
    EXPECT_EQ(body["currency"].toString(), "EUR");
    EXPECT_EQ(body["measurement_unit"].toString(), "imperial");
    EXPECT_TRUE(body["confirm_settings"].toBool());
    // A language the interface does not offer falls back to English (US).
    EXPECT_EQ(container.read(localeProvider).locale, (LocaleId{"en", "US"}));

    EXPECT_FALSE(state().needsSettingsConfirmation);
    session.setAuth(signin::toSessionState(state()));
    EXPECT_EQ(redirect(at("/today")), std::nullopt);
    EXPECT_EQ(redirect(at("/initial-preferences")), "/today");
}

TEST_F(InitialPreferencesTest, AFailedSaveKeepsThePageThenTheRetryLeadsToCompanySetUp) {
    signIn(kNoCompany, kPending);
    f.backend.on("GET", "/api/v1/auth/settings", Answer::error(500, "down"));
    auto screen = open();
    // Without stored settings the device decides.
    EXPECT_EQ(screen->values().locale, "pt-BR");
    EXPECT_EQ(screen->values().timezone, "America/Sao_Paulo");
    EXPECT_TRUE(test::findByName<QRadioButton>(screen.get(), "language-pt-BR")->isChecked());

    InitialPreferencesScreen::Values chosen = screen->values();
    chosen.locale = "es-ES";
    chosen.currency = "MXN";
    screen->setValues(chosen);
    f.backend.on("PUT", "/api/v1/auth/settings", Answer::error(500, "down"));
    screen->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !screen->isSaving(); }));
    EXPECT_TRUE(visited.isEmpty());
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
    EXPECT_EQ(screen->values().currency, "MXN");
    EXPECT_TRUE(state().needsSettingsConfirmation);

    f.backend.on("PUT", "/api/v1/auth/settings", Answer::rawJson(kStored));
    screen->confirmButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !visited.isEmpty(); }));
    EXPECT_EQ(visited, QStringList{"/company/setup"});
    EXPECT_EQ(lastBody("PUT", "/api/v1/auth/settings")["locale"].toString(), "es-ES");
    EXPECT_EQ(container.read(localeProvider).locale, (LocaleId{"es", "ES"}));
}

TEST_F(InitialPreferencesTest, InterfaceLanguageOfEachLocaleCode) {
    const struct {
        const char* code;
        LocaleId expected;
    } cases[] = {
        {"pt-BR", {"pt", "BR"}}, {"es-ES", {"es", "ES"}}, {"it-IT", {"it", "IT"}},
        {"en-US", {"en", "US"}}, {"fr-FR", {"en", "US"}}, {"pt", {"en", "US"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitialPreferencesScreen::appLocaleFor(c.code), c.expected) << c.code;
}

TEST_F(InitialPreferencesTest, PortugueseLooksFinished) {
    signIn(kPendingOwner, kPending);
    f.backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(kStored));
    AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("pt"), QStringLiteral("BR")});
    auto screen = open();
    shoot(screen.get(), "initial_preferences_pt.png");
    EXPECT_NE(test::findByText(screen.get(), AppLocalizations::of().confirmYourPreferences()), nullptr);
}

}  // namespace
}  // namespace hm

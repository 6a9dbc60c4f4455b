#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QUrl>

#include "core/services/firebase_service.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/storage/preferences.h"
#include "data/datasources/datasource_test_support.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/company/company_details_state.h"
#include "data/state/team/user_companies_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/features/company/company_setup_wizard_screen.h"
#include "presentation/features/company/company_switcher.h"
#include "presentation/features/company/portal_subdomain_check.h"
#include "presentation/features/onboarding/fabricator_onboarding_state.h"
#include "presentation/shared/state/company_switch.h"
#include "support/fake_backend.h"
#include "support/fake_clock.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/temp_app_support.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

const QByteArray kNoCompanyUser = R"({"user": {"id": 8, "name": "Bo", "email": "bo@b.c"}, "settings": {}})";
const QByteArray kCompanies = R"({"data": {"companies": [
    {"id": "1", "name": "Riverbend", "role": "owner", "is_current": true},
    {"id": "2", "name": "Lakeside Pools", "trade_name": "Lakeside", "role": "admin", "is_current": false}]}})";

void finishCompanyTask(QCoro::Task<void> task) {
    QCoro::waitFor([](QCoro::Task<void> inner) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (...) {
            ADD_FAILURE() << "the task failed";
        }
    }(std::move(task)));
}

template <class T>
T companyTaskValue(QCoro::Task<T> task) {
    test::TaskResult<T> result = test::runTask(std::move(task));
    EXPECT_FALSE(result.failure) << result.failureText();
    return result.value.value_or(T{});
}

QJsonObject bodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The wizard and the switcher over the app's own holders, with the scripted backend at the build's backend
// address and a stored session.
class CompanySetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
        Preferences::resetForTesting();
        SecureStorageService::instance().resetForTesting();
        SecureStorageService::instance().setBackend(std::make_shared<test::InMemorySecureStoreForTests>());
        const QUrl url(QStringLiteral(HM_BACKEND_URL));
        backend = std::make_unique<test::FakeBackend>(QHostAddress::LocalHost, quint16(url.port()));
        if (!backend->isListening()) GTEST_SKIP() << "backend port busy";
        backend->setRecording(true);
        backend->on("GET", "/api/v1/auth/user", Answer::rawJson(kNoCompanyUser));
        backend->on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend->on("POST", "/api/v1/companies",
                    Answer::rawJson(R"({"data": {"id": 42, "name": "Acme Stone", "city": "Austin"}})"));
        backend->on("PUT", "/api/v1/companies/42",
                    Answer::rawJson(R"({"data": {"id": 42, "name": "Acme Stone"}})"));
        backend->on("POST", "/api/v1/user/current-company", Answer::rawJson(R"({"success": true})"));
        backend->on("GET", "/api/v1/user/companies", Answer::rawJson(kCompanies));
        finishCompanyTask(
            SecureStorageService::instance().write(QStringLiteral("auth_token"), QStringLiteral("tok")));
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }
    void TearDown() override {
        if (container) container->dispose();
        SecureStorageService::instance().resetForTesting();
        Preferences::resetForTesting();
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
    }
    std::unique_ptr<CompanySetupWizardScreen> open(std::optional<QString> next, bool additional) {
        auto screen = std::make_unique<CompanySetupWizardScreen>(
            *container, std::move(next), additional, [this](const QString& to) { visited << to; });
        screen->resize(760, 900);
        return screen;
    }
    int count(const QByteArray& method, const QString& path) const {
        return int(backend->requestsTo(method, path).size());
    }

    test::TempAppSupport support;
    std::unique_ptr<test::FakeBackend> backend;
    std::unique_ptr<state::ProviderContainer> container;
    QStringList visited;
};

TEST_F(CompanySetupTest, QuickStartCreatesTheCompanyWithItsSignupSourceAndDetailsSaveOnlyWhatWasGiven) {
    auto screen = open(std::nullopt, false);
    // Nothing is sent while a required answer is missing (blank counts as missing).
    screen->setQuickStart(QStringLiteral("Acme Stone"), QStringLiteral("  "), QStringLiteral("TX"));
    EXPECT_FALSE(companyTaskValue(screen->createCompany()));
    EXPECT_EQ(count("POST", "/api/v1/companies"), 0);

    screen->setQuickStart(QStringLiteral(" Acme Stone "), QStringLiteral("Austin"), QStringLiteral("TX"));
    ASSERT_TRUE(companyTaskValue(screen->createCompany()));
    const QJsonObject created = bodyOf(backend->requestsTo("POST", "/api/v1/companies").last());
    EXPECT_EQ(created.value("name").toString(), "Acme Stone");
    EXPECT_EQ(created.value("city").toString(), "Austin");
    EXPECT_EQ(created.value("state").toString(), "TX");
    // The attribution travels as JSON text, not as a nested object.
    EXPECT_EQ(QJsonDocument::fromJson(created.value("signup_source").toString().toUtf8()).object(),
              QJsonObject::fromVariantMap(GtagService::signupSource()));
    EXPECT_EQ(screen->step(), CompanySetupWizardScreen::Step::created);
    EXPECT_EQ(screen->companyId(), "42");

    CompanySetupWizardScreen::Details details = screen->details();
    EXPECT_EQ(details.city, "Austin");  // the address step starts from the quick start
    details.tradeName = QStringLiteral("Acme");
    details.email = QStringLiteral("hi@acme.test");
    details.subdomain = QStringLiteral("acme");
    screen->setDetails(details);
    finishCompanyTask(screen->saveDetails());
    const QJsonObject update = bodyOf(backend->requestsTo("PUT", "/api/v1/companies/42").last());
    EXPECT_EQ(update.value("trade_name").toString(), "Acme");
    EXPECT_EQ(update.value("email").toString(), "hi@acme.test");
    EXPECT_EQ(update.value("subdomain").toString(), "acme");
    EXPECT_FALSE(update.contains("phone"));
    EXPECT_FALSE(update.contains("address"));
    // A first company: no switch, the user reloaded, on to the tour.
    EXPECT_EQ(count("POST", "/api/v1/user/current-company"), 0);
    EXPECT_GE(count("GET", "/api/v1/auth/user"), 2);
    EXPECT_EQ(visited, QStringList{"/fabricator-onboarding"});
}

TEST_F(CompanySetupTest, AFailedSaveKeepsTheWizardOpenAndAnAdditionalCompanyBecomesCurrent) {
    backend->on("PUT", "/api/v1/companies/42", Answer::error(422, QStringLiteral("The email is invalid.")));
    auto screen = open(QStringLiteral("/settings"), true);
    screen->setQuickStart(QStringLiteral("Acme"), QStringLiteral("Austin"), QStringLiteral("TX"));
    ASSERT_TRUE(companyTaskValue(screen->createCompany()));
    screen->goToStep(CompanySetupWizardScreen::Step::review);
    finishCompanyTask(screen->saveDetails());
    EXPECT_TRUE(visited.isEmpty());
    EXPECT_EQ(screen->step(), CompanySetupWizardScreen::Step::review);
    EXPECT_EQ(count("POST", "/api/v1/user/current-company"), 0);

    // Leaving without the details still finishes: the new company becomes current, then the return path.
    finishCompanyTask(screen->finish());
    const QList<test::RecordedRequest> switches = backend->requestsTo("POST", "/api/v1/user/current-company");
    ASSERT_EQ(switches.size(), 1);
    EXPECT_EQ(bodyOf(switches.last()).value("company_id").toVariant().toString(), "42");
    EXPECT_EQ(visited, QStringList{"/settings"});
}

TEST(CompanySetupRules, DestinationFollowsTheReturnPathThenTheTourFlag) {
    struct Case {
        std::optional<QString> next;
        bool tourDone;
        QString expected;
    };
    const Case cases[] = {
        {std::nullopt, false, "/fabricator-onboarding"},
        {std::nullopt, true, "/today"},
        {QString(), false, "/fabricator-onboarding"},
        {QStringLiteral("/settings"), false, "/settings"},
        {QStringLiteral("/settings"), true, "/settings"},
        // A return path that leaves the app is not followed.
        {QStringLiteral("https://evil.test/x"), true, "/today"},
        {QStringLiteral("//evil.test"), false, "/fabricator-onboarding"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompanySetupWizardScreen::destinationAfterSetup(c.next, c.tourDone), c.expected)
            << c.next.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(CompanySetupRules, SubdomainStatesFollowTheQuietSpellAndDropStaleAnswers) {
    test::FakeClock clock;
    QStringList asked;
    PortalSubdomainCheck check([&asked](QString subdomain) -> QCoro::Task<SubdomainCheckResult> {
        asked << subdomain;
        SubdomainCheckResult result;
        if (subdomain == "taken") {
            result.suggestions = {QStringLiteral("taken-co")};
        } else if (subdomain == "www") {
            result.error = QStringLiteral("reserved");
        } else if (subdomain == "boom") {
            throw std::runtime_error("offline");
        } else {
            result.available = true;
        }
        co_return result;
    });
    using S = PortalSubdomainCheck::Status;

    // Malformed text is refused at once, without a request.
    for (const QString& text :
         {QStringLiteral("Acme"), QStringLiteral("-acme"), QStringLiteral("ab"), QStringLiteral("acme co")}) {
        check.setText(text);
        EXPECT_EQ(check.status(), S::invalid) << text.toStdString();
    }
    check.setText(QStringLiteral("acme"));
    EXPECT_EQ(check.status(), S::checking);
    clock.advanceMs(PortalSubdomainCheck::kQuietMs - 1);
    check.checkDue();
    EXPECT_TRUE(asked.isEmpty());
    // Typing on restarts the spell: only the last text is asked.
    check.setText(QStringLiteral("taken"));
    clock.advanceMs(PortalSubdomainCheck::kQuietMs);
    check.checkDue();
    EXPECT_EQ(asked, QStringList{"taken"});
    EXPECT_EQ(check.status(), S::taken);
    EXPECT_EQ(check.suggestions(), QStringList{"taken-co"});

    const struct {
        QString text;
        S status;
    } answers[] = {{QStringLiteral("www"), S::reserved},
                   {QStringLiteral("acme"), S::available},
                   {QStringLiteral("boom"), S::failed}};
    for (const auto& a : answers) {
        check.setText(a.text);
        clock.advanceMs(PortalSubdomainCheck::kQuietMs);
        check.checkDue();
        EXPECT_EQ(check.status(), a.status) << a.text.toStdString();
    }
    check.setText(QString());
    EXPECT_EQ(check.status(), S::idle);
    EXPECT_TRUE(check.suggestions().isEmpty());
}

TEST_F(CompanySetupTest, SwitchingCompanyReloadsTheCompanyHoldersAndAFailedSwitchKeepsThem) {
    // Watched holders of the old company, as open screens would hold them.
    backend->on("GET", "/api/v1/companies/1", Answer::rawJson(R"({"data": {"id": 1, "name": "Riverbend"}})"));
    auto companies = container->listen(userCompaniesProvider, [](const auto&) {});
    auto details = container->listen(companyDetailsProvider(QStringLiteral("1")), [](const auto&) {});
    ASSERT_EQ(companyTaskValue(state::loadedValue(*container, userCompaniesProvider)).size(), 2);
    (void)companyTaskValue(state::loadedValue(*container, companyDetailsProvider(QStringLiteral("1"))));
    EXPECT_EQ(count("GET", "/api/v1/user/companies"), 1);
    EXPECT_EQ(count("GET", "/api/v1/companies/1"), 1);

    backend->on("POST", "/api/v1/user/current-company", Answer::error(403, QStringLiteral("Not a member.")));
    bool refused = false;
    finishCompanyTask([&]() -> QCoro::Task<void> {
        try {
            co_await switchCompany(*container, QStringLiteral("9"));
        } catch (...) {
            refused = true;
        }
    }());
    EXPECT_TRUE(refused);
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(count("GET", "/api/v1/user/companies"), 1);
    EXPECT_EQ(count("GET", "/api/v1/companies/1"), 1);

    backend->on("POST", "/api/v1/user/current-company", Answer::rawJson(R"({"success": true})"));
    finishCompanyTask(switchCompany(*container, QStringLiteral("2")));
    EXPECT_EQ(bodyOf(backend->requestsTo("POST", "/api/v1/user/current-company").last()).value("company_id"),
              QJsonValue("2"));
    EXPECT_TRUE(test::waitUntil([&] {
        return count("GET", "/api/v1/user/companies") == 2 && count("GET", "/api/v1/companies/1") == 2;
    })) << count("GET", "/api/v1/user/companies")
        << " " << count("GET", "/api/v1/companies/1");
}

TEST_F(CompanySetupTest, SwitcherListsTheCompaniesAndOffersANewOne) {
    const QList<UserCompany> companies =
        companyTaskValue(state::loadedValue(*container, userCompaniesProvider));
    QStringList picked;
    CompanySwitcherList list(companies, [&picked](const QString& id) { picked << id; });
    list.resize(420, 360);
    const QList<TappableRow*> rows = list.findChildren<TappableRow*>();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0]->isSelectedRow());
    emit rows[0]->clicked();  // the current company is not a choice
    emit rows[1]->clicked();
    emit rows[2]->clicked();
    EXPECT_EQ(picked, (QStringList{"2", CompanySwitcherList::kNewCompany}));
    const QString shown = [&] {
        QStringList texts;
        for (QLabel* label : list.findChildren<QLabel*>()) texts << label->text();
        return texts.join('|');
    }();
    EXPECT_TRUE(shown.contains("Lakeside Pools")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Create new company"));
}

TEST_F(CompanySetupTest, WizardAndSwitcherSpeakTheUsersLanguage) {
    backend->on("POST", "/api/v1/companies/check-subdomain",
                Answer::rawJson(R"({"data": {"available": false, "error": "reserved",
                                             "suggestions": ["acme-stone", "acmestone-tx"]}})"));
    const QList<UserCompany> companies =
        companyTaskValue(state::loadedValue(*container, userCompaniesProvider));
    const struct {
        LocaleId locale;
        QString title;
        QString switcherTitle;
    } languages[] = {
        {LocaleId{QStringLiteral("en"), QString()}, "Set Up Company", "Switch Company"},
        {LocaleId{QStringLiteral("pt"), QStringLiteral("BR")}, "Configurar Empresa", "Trocar de Empresa"}};
    for (const auto& language : languages) {
        AppLocalizations::setCurrentLocale(language.locale);
        auto screen = open(std::nullopt, false);
        const auto texts = [](QWidget* root) {
            QStringList all;
            for (QLabel* label : root->findChildren<QLabel*>()) all << label->text();
            return all;
        };
        EXPECT_TRUE(texts(screen.get()).contains(language.title));
        CompanySwitcherList list(companies, [](const QString&) {});
        list.resize(420, 320);
        EXPECT_TRUE(texts(&list).contains(language.switcherTitle));
        const QString tag = language.locale.languageCode;
        screen->show();
        test::waitUntil([] { return false; }, 100);
        test::grabToPng(screen.get(), QStringLiteral("/tmp/wip/company/wizard_quick_%1.png").arg(tag));
        screen->setQuickStart(QStringLiteral("Acme Stone"), QStringLiteral("Austin"), QStringLiteral("TX"));
        ASSERT_TRUE(companyTaskValue(screen->createCompany()));
        screen->goToStep(CompanySetupWizardScreen::Step::portal);
        screen->subdomainCheck()->setText(QStringLiteral("www"));
        EXPECT_TRUE(test::waitUntil(
            [&] { return screen->subdomainCheck()->status() == PortalSubdomainCheck::Status::reserved; }));
        test::waitUntil([] { return false; }, 100);
        test::grabToPng(screen.get(), QStringLiteral("/tmp/wip/company/wizard_portal_%1.png").arg(tag));
        list.show();
        test::grabToPng(&list, QStringLiteral("/tmp/wip/company/switcher_%1.png").arg(tag));
    }
}

}  // namespace
}  // namespace hm

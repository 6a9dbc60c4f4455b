#include "presentation/features/onboarding/fabricator_onboarding_screen.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "data/datasources/company_datasource.h"
#include "data/repositories/company_repository.h"
#include "data/repositories/settings_repository.h"
#include "onboarding_fixture.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/features/onboarding/fabricator_onboarding_state.h"
#include "presentation/features/onboarding/feature_tile.h"
#include "presentation/theme/app_theme.h"
#include "support/temp_app_support.h"

namespace hm {
namespace {

using test::Answer;

const QByteArray kTourOwner = R"({"id": 7, "name": "Ana", "email": "ana@b.c",
                               "company": {"id": 3, "name": "Acme", "user_role": "owner",
                                           "disabled_modules": ["payroll"]}})";
const QString kInterests = "/api/v1/companies/3/settings/onboarding";
const QString kCompany = "/api/v1/companies/3";
const QStringList kRecommended = {"workflow", "calendar", "document_templates", "import_data"};

struct FabricatorOnboardingTest : test::OnboardingFixture {
    test::TempAppSupport support;
    QStringList pushed;
    std::unique_ptr<FabricatorOnboardingScreen> screen;

    void SetUp() override {
        OnboardingFixture::SetUp();
        Preferences::resetForTesting();
        f.backend.on("PUT", kInterests, Answer::rawJson(R"({"data": {}})"));
        f.backend.on(
            "PUT", kCompany,
            Answer::rawJson(
                R"({"data": {"id": 3, "name": "Acme", "disabled_modules": ["payroll", "quotes"]}})"));
    }
    void TearDown() override {
        screen.reset();
        OnboardingFixture::TearDown();
        Preferences::resetForTesting();
    }
    FabricatorOnboardingScreen* open() {
        FabricatorOnboardingServices services;
        services.go = go();
        services.push = [this](const QString& location) { pushed << location; };
        services.settings = std::make_shared<SettingsRepository>(f.http);
        services.companies = std::make_shared<CompanyRepository>(std::make_shared<CompanyDataSource>(f.api));
        screen = std::make_unique<FabricatorOnboardingScreen>(container, services, &auth);
        screen->resize(720, 900);
        screen->show();
        return screen.get();
    }
    void goTo(int page) {
        while (screen->currentPage() < page) ASSERT_TRUE(test::click(screen->nextButton()));
    }
    QString counter() const { return test::findByName<QLabel>(screen.get(), "onboardingCounter")->text(); }
    bool finish(QWidget* button) {
        if (!test::click(button)) return false;
        return test::waitUntil([&] { return !visited.isEmpty(); });
    }
    QJsonArray sentInterests() const { return lastBody("PUT", kInterests)["feature_interests"].toArray(); }
    static bool storedFlag() {
        return Preferences::instance()->value(FabricatorOnboardingNotifier::kCompletedKey, false).toBool();
    }
    QStringList pickRows() const {
        QStringList keys;
        for (QWidget* row : screen->findChildren<QWidget*>()) {
            if (row->objectName().startsWith("pickRow-")) keys << row->objectName().mid(8);
        }
        return keys;
    }
};

TEST_F(FabricatorOnboardingTest, WalksThePagesAndFinishesWithTheRecommendedPicks) {
    signIn(kTourOwner);
    EXPECT_FALSE(container.read(fabricatorOnboardingNotifierProvider));
    open();
    EXPECT_TRUE(screen->backButton()->isHidden());
    EXPECT_EQ(counter(), "1 / 8");
    EXPECT_EQ(screen->nextButton()->text(), "Next");
    EXPECT_TRUE(test::findByText(screen.get(), "Welcome to Hollowmere!"));

    ASSERT_TRUE(test::click(screen->nextButton()));
    EXPECT_EQ(counter(), "2 / 8");
    EXPECT_FALSE(screen->backButton()->isHidden());
    ASSERT_TRUE(test::click(screen->backButton()));
    EXPECT_EQ(counter(), "1 / 8");
    EXPECT_TRUE(screen->backButton()->isHidden());

    goTo(3);
    EXPECT_TRUE(test::findByText(screen.get(), "Estimates"));  // the estimates page keeps its own heading
    goTo(5);
    EXPECT_TRUE(test::findByText(screen.get(), "What would you like to turn on?"));
    EXPECT_TRUE(test::findByName<FeatureTile>(screen.get(), "featureTile-calendar")->isSelected());
    EXPECT_FALSE(test::findByName<FeatureTile>(screen.get(), "featureTile-sms")->isSelected());
    goTo(7);
    EXPECT_EQ(counter(), "8 / 8");
    EXPECT_EQ(screen->nextButton()->text(), "Get Started");
    EXPECT_TRUE(test::findByText(screen.get(), "All Set!"));
    EXPECT_EQ(pickRows(), kRecommended);

    ASSERT_TRUE(finish(screen->nextButton()));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_TRUE(pushed.isEmpty());
    EXPECT_EQ(sentInterests(), QJsonArray::fromStringList(kRecommended));
    EXPECT_TRUE(f.backend.requestsTo("PUT", kCompany).isEmpty());  // the modules were only looked at
    EXPECT_TRUE(storedFlag());
    EXPECT_TRUE(container.read(fabricatorOnboardingNotifierProvider));
}

TEST_F(FabricatorOnboardingTest, PicksAreSentInTheOrderTakenAndListedInCatalogueOrder) {
    signIn(kTourOwner);
    open();
    goTo(5);
    for (const char* key : {"calendar", "sms", "calendar"})
        ASSERT_TRUE(test::click(test::findByName(screen.get(), QString("featureTile-") + key)));
    EXPECT_EQ(screen->picks(),
              (QStringList{"workflow", "document_templates", "import_data", "sms", "calendar"}));
    goTo(7);
    EXPECT_EQ(pickRows(), (QStringList{"sms", "workflow", "calendar", "document_templates", "import_data"}));
    ASSERT_TRUE(finish(screen->skipButton()));
    EXPECT_EQ(sentInterests(), QJsonArray::fromStringList(screen->picks()));

    // With nothing picked nothing is sent and the closing page lists nothing.
    visited.clear();
    f.backend.clearRequests();
    open();
    goTo(5);
    for (const QString& key : kRecommended)
        ASSERT_TRUE(test::click(test::findByName(screen.get(), "featureTile-" + key)));
    goTo(7);
    EXPECT_FALSE(test::findByName(screen.get(), "onboardingPicks"));
    ASSERT_TRUE(finish(screen->nextButton()));
    EXPECT_TRUE(f.backend.requestsTo("PUT", kInterests).isEmpty());
    EXPECT_EQ(visited, QStringList{"/today"});
}

TEST_F(FabricatorOnboardingTest, OnlyAChangedModuleChoiceUpdatesTheCompanyAndTheSession) {
    signIn(kTourOwner);
    open();
    goTo(6);
    auto toggle = [&](const char* key) {
        return test::findByName(screen.get(), QString("moduleRow-") + key)->findChild<ToggleSwitch*>();
    };
    EXPECT_FALSE(toggle("payroll")->isChecked());
    EXPECT_TRUE(toggle("quotes")->isChecked());
    // Off and on again is no change.
    toggle("quotes")->click();
    toggle("quotes")->click();
    ASSERT_TRUE(finish(screen->skipButton()));
    EXPECT_TRUE(f.backend.requestsTo("PUT", kCompany).isEmpty());

    visited.clear();
    open();
    goTo(6);
    toggle("quotes")->click();
    ASSERT_TRUE(finish(screen->skipButton()));
    EXPECT_EQ(lastBody("PUT", kCompany),
              (QJsonObject{{"disabled_modules", QJsonArray{"payroll", "quotes"}}}));
    EXPECT_EQ(state().user->company->disabledModules, (QStringList{"payroll", "quotes"}));
}

TEST_F(FabricatorOnboardingTest, FailedSavesAreLoggedAndTheTourStillEnds) {
    signIn(kTourOwner);
    f.backend.on("PUT", kInterests, Answer::error(500, "down"));
    f.backend.on("PUT", kCompany, Answer::error(422, "nope"));
    open();
    goTo(6);
    test::findByName(screen.get(), "moduleRow-quotes")->findChild<ToggleSwitch*>()->click();
    QStringList lines;
    DebugConsole::setSink([&](const QString& line) {
        if (line.startsWith("Failed to save")) lines << line;
    });
    const bool finished = finish(screen->skipButton());
    DebugConsole::setSink({});
    ASSERT_TRUE(finished);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Failed to save feature interests: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Failed to save disabled modules: ")) << lines[1].toStdString();
    EXPECT_EQ(state().user->company->disabledModules, QStringList{"payroll"});
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_TRUE(storedFlag());
}

TEST_F(FabricatorOnboardingTest, WithoutASignedInUserNothingIsSavedButTheTourEnds) {
    open();
    ASSERT_TRUE(finish(screen->skipButton()));
    EXPECT_TRUE(f.backend.requests().isEmpty());
    EXPECT_EQ(visited, QStringList{"/auth/login"});
    EXPECT_TRUE(storedFlag());
}

TEST_F(FabricatorOnboardingTest, APickGoesHomeThenOpensItsSetUpPage) {
    signIn(kTourOwner);
    open();
    goTo(5);
    ASSERT_TRUE(test::click(test::findByName(screen.get(), "featureTile-drive")));
    goTo(7);
    ASSERT_TRUE(finish(test::findByName(screen.get(), "pickRow-drive")));
    EXPECT_EQ(visited, QStringList{"/today"});
    EXPECT_EQ(pushed, QStringList{"/settings/company-files?companyId=3"});
}

TEST_F(FabricatorOnboardingTest, TheStoredFlagIsReadOnceAndSurvivesTheRun) {
    EXPECT_FALSE(FabricatorOnboardingNotifier::readCompleted());
    container.notifier(fabricatorOnboardingNotifierProvider)->completeOnboarding();
    state::ProviderContainer later;
    ASSERT_TRUE(
        test::waitUntil([&] { return later.read(fabricatorOnboardingCompletedProvider).hasValue(); }));
    const state::AsyncValue<bool> stored = later.read(fabricatorOnboardingCompletedProvider);
    EXPECT_TRUE(stored.valueOrNull() && *stored.valueOrNull());
    ASSERT_TRUE(test::waitUntil([&] { return later.read(fabricatorOnboardingNotifierProvider); }));
    later.dispose();
}

TEST_F(FabricatorOnboardingTest, Pictures) {
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
    // The app's own look, as the window shows it.
    qApp->setPalette(AppTheme::current().palette);
    qApp->setStyleSheet(AppTheme::current().styleSheet);
    signIn(kTourOwner);
    open();
    for (const int page : {0, 3, 5, 6, 7}) {
        goTo(page);
        test::waitUntil([] { return false; }, 150);
        test::grabToPng(screen.get(), dir + QString("/onboarding_page_%1.png").arg(page + 1));
    }
    qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace hm

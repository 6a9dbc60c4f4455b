#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/network/backend_base_url.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/crew_time/crew_clock_screen.h"
#include "support/fake_backend.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

constexpr const char* kCrewRows = R"({"data": [
    {"user_id": 4, "name": "Ana", "status": "checked_out", "project_title": null, "trade": "Tile"},
    {"user_id": 5, "name": "Bo", "status": "checked_in", "project_title": "Pool", "trade": null},
    {"user_id": 6, "name": "Cy", "status": "checked_out"},
    {"user_id": 7, "name": "Di", "status": "on_break", "project_title": "Deck", "trade": "Carpentry"},
    {"user_id": 8, "name": null, "status": "vacation"}]})";

class CrewClockScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        setBackendBaseUrl(backend.apiUrl());
        SnackBarHelper::setHooks({});
        backend.on("GET", "/api/v1/time-entries/crew", Answer::rawJson(kCrewRows));
        backend.on("GET", "/api/v1/time-entries/nearby-jobs", Answer::rawJson(R"({"data": []})"));
        container = std::make_unique<state::ProviderContainer>();
        CrewClockScreen::Hooks hooks;
        hooks.position = [this]() -> QCoro::Task<std::optional<DevicePosition>> { co_return fix; };
        hooks.pickJob = [this](QWidget*, QList<NearbyJob> jobs) -> QCoro::Task<std::optional<JobChoice>> {
            offeredJobs = jobs;
            co_return job;
        };
        hooks.askInjury = [this](QWidget*, QString name) -> QCoro::Task<std::optional<PunchFields>> {
            asked.append(name);
            co_return injuries.isEmpty() ? std::nullopt : injuries.takeFirst();
        };
        screen = std::make_unique<CrewClockScreen>(*container, hooks);
        host = SnackBarHost::install(screen.get());
        screen->resize(700, 800);
        screen->show();
        ASSERT_TRUE(test::waitUntil([this] { return named("tc-crew-4") != nullptr; }, 5000));
    }
    void TearDown() override {
        screen.reset();
        container->dispose();
        setBackendBaseUrl(std::nullopt);
    }
    QWidget* named(const QString& name) const {
        for (QWidget* widget : screen->findChildren<QWidget*>(name))
            if (widget->isVisible()) return widget;
        return nullptr;
    }
    QStringList buttons() const {
        QStringList shown;
        for (auto* button : screen->findChild<QWidget*>("tc-crew-actions")->findChildren<QPushButton*>())
            if (button->isVisible()) shown.append(button->objectName() + '=' + button->text());
        return shown;
    }
    void tick(const QList<int>& ids) {
        for (int id : ids) ASSERT_TRUE(test::click(named(QStringLiteral("tc-crew-%1").arg(id))));
        QCoreApplication::processEvents();
    }
    Json lastBody(const char* method, const char* path) const {
        const auto requests = backend.requestsTo(method, path);
        return requests.isEmpty() ? Json() : Json::parse(requests.last().body.toStdString());
    }

    test::FakeBackend backend;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<CrewClockScreen> screen;
    SnackBarHost* host = nullptr;
    std::optional<DevicePosition> fix;
    std::optional<JobChoice> job;
    QList<NearbyJob> offeredJobs;
    QList<std::optional<PunchFields>> injuries;
    QStringList asked;
};

TEST_F(CrewClockScreenTest, RowsAndTheButtonsTheSelectionCallsFor) {
    EXPECT_TRUE(test::findByText(named("tc-crew-7"), QString::fromUtf8("On break · Deck · Carpentry")));
    EXPECT_TRUE(test::findByText(named("tc-crew-4"), QString::fromUtf8("Off · Tile")));
    EXPECT_TRUE(test::findByText(named("tc-crew-8"), QStringLiteral("Off"))) << "an unknown status is off";
    EXPECT_TRUE(test::findByText(screen.get(), QStringLiteral("Pick people above")));
    struct Case {
        QList<int> ids;
        QStringList buttons;
    };
    const Case cases[] = {
        {{4, 6, 5},
         {"tc-crew-in=Clock in (2)", "tc-crew-switch=Switch job (1)", "tc-crew-break=Break (1)",
          "tc-crew-out=Clock out (1)"}},
        {{7},
         {"tc-crew-switch=Switch job (1)", "tc-crew-endbreak=End break (1)", "tc-crew-out=Clock out (1)"}},
        {{8}, {}},
    };
    for (const Case& c : cases) {
        tick(c.ids);
        EXPECT_EQ(buttons(), c.buttons);
        tick(c.ids);
        EXPECT_TRUE(screen->selection().isEmpty());
    }
}

TEST_F(CrewClockScreenTest, SelectAllFollowsTheRows) {
    auto* all = qobject_cast<QCheckBox*>(named("tc-crew-all"));
    all->click();
    EXPECT_EQ(screen->selection(), (QList<qint64>{4, 5, 6, 7, 8}));
    EXPECT_TRUE(all->isChecked());
    tick({6});
    EXPECT_FALSE(all->isChecked());
    EXPECT_FALSE(qobject_cast<QPushButton*>(named("tc-crew-6"))->isChecked());
    all->click();
    EXPECT_EQ(screen->selection(), (QList<qint64>{4, 5, 6, 7, 8})) << "ticking again selects everyone";
    all->click();
    EXPECT_TRUE(screen->selection().isEmpty());
}

TEST_F(CrewClockScreenTest, ClockInSendsEveryoneWithTheJobAndShowsTheBackendsCounts) {
    backend.on("POST", "/api/v1/time-entries/crew/check-in",
               Answer::rawJson(R"({"data": {"entries": [{}, {}], "skipped_user_ids": [5]}})"));
    tick({6, 4, 5});
    fix = DevicePosition{41.5, -8.25, 12.5};
    job = JobChoice{QStringLiteral("Parked at the yard"), QStringLiteral("3"), QStringLiteral("Pool")};
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("check-in"))));
    const auto nearby = backend.requestsTo("GET", "/api/v1/time-entries/nearby-jobs");
    ASSERT_EQ(nearby.size(), 1);
    EXPECT_EQ(nearby[0].rawQuery, "latitude=41.5&longitude=-8.25&accuracy=12.5");
    EXPECT_EQ(lastBody("POST", "/api/v1/time-entries/crew/check-in"),
              Json::parse(R"({"user_ids": [6, 4, 5], "project_id": "3",
                  "outside_fence_reason": "Parked at the yard", "latitude": 41.5, "longitude": -8.25,
                  "accuracy": 12.5})"));
    ASSERT_TRUE(host->current());
    EXPECT_EQ(host->current()->text, "2 done, 1 already were");
    EXPECT_TRUE(screen->selection().isEmpty());
    EXPECT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("GET", "/api/v1/time-entries/crew").size() == 2; }, 5000))
        << "the crew reloads with the new statuses";
}

TEST_F(CrewClockScreenTest, WithoutAPositionTheJobPickerStillOpensAndTheBodyHasNoPosition) {
    backend.on("POST", "/api/v1/time-entries/switch",
               Answer::rawJson(R"({"data": {"entries": [{}], "skipped_user_ids": [7]}})"));
    tick({5, 7});
    job = JobChoice{};
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("switch"))));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/time-entries/nearby-jobs")[0].rawQuery, "");
    EXPECT_EQ(lastBody("POST", "/api/v1/time-entries/switch"), Json::parse(R"({"user_ids": [5, 7]})"));
    EXPECT_EQ(host->current()->text, "1 done, 1 already were") << "a switch reports the backend's counts";
}

TEST_F(CrewClockScreenTest, ACancelledPromptSendsNothingAndKeepsTheSelection) {
    tick({4});
    job.reset();
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("check-in"))));
    tick({5, 7});
    injuries = {PunchFields{{"injury", "no"}}, std::nullopt};
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("check-out"))));
    EXPECT_EQ(asked, (QStringList{"Ana", "Bo"})) << "asked in the list's order, up to the cancelled one";
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries/crew/check-in").isEmpty());
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries/crew/check-out").isEmpty());
    EXPECT_EQ(screen->selection(), (QList<qint64>{4, 5, 7}));
    EXPECT_FALSE(screen->busy());
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/time-entries/crew").size(), 1);
}

TEST_F(CrewClockScreenTest, ClockOutCarriesEachAnswerAndAFailureKeepsTheSelection) {
    backend.on("POST", "/api/v1/time-entries/crew/check-out",
               QList<Answer>{Answer::error(500, QStringLiteral("Server down")),
                             Answer::rawJson(R"({"data": {"entries": [{}, {}], "skipped_user_ids": []}})")});
    tick({7, 5});
    const PunchFields hurt{{"injury", "yes"}, {"injury_note", "Cut hand"}};
    const PunchFields fine{{"injury", "no"}};
    injuries = {fine, hurt};
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("check-out"))));
    ASSERT_TRUE(host->current());
    EXPECT_FALSE(host->current()->text.contains("done")) << host->current()->text.toStdString();
    EXPECT_EQ(screen->selection(), (QList<qint64>{7, 5}));
    EXPECT_FALSE(screen->busy());
    ASSERT_TRUE(
        test::waitUntil([&] { return named("tc-crew-out") && named("tc-crew-out")->isEnabled(); }, 2000));

    injuries = {fine, hurt};
    EXPECT_FALSE(test::taskFailure(screen->run(QStringLiteral("check-out"))));
    EXPECT_EQ(lastBody("POST", "/api/v1/time-entries/crew/check-out"),
              Json::parse(R"({"user_ids": [7, 5], "injuries": {"5": {"injury": "no"},
                  "7": {"injury": "yes", "injury_note": "Cut hand"}}})"));
    EXPECT_EQ(host->current()->text, "2 done");
}

TEST_F(CrewClockScreenTest, ButtonsLockWhileAPunchIsSent) {
    backend.on("POST", "/api/v1/time-entries/crew/start-break",
               Answer::rawJson(R"({"data": {"entries": [{}], "skipped_user_ids": []}})").withDelay(300));
    tick({5});
    screen->run(QStringLiteral("start-break"));
    ASSERT_TRUE(test::waitUntil([&] { return screen->busy(); }, 2000));
    ASSERT_TRUE(test::waitUntil(
        [&] { return named("tc-crew-break") && !named("tc-crew-break")->isEnabled(); }, 2000));
    EXPECT_FALSE(test::click(named("tc-crew-out")));
    ASSERT_TRUE(test::waitUntil([&] { return !screen->busy(); }, 5000));
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/time-entries/crew/start-break").size(), 1);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/time-entries/crew/check-out").isEmpty());
}

TEST(CrewClockLoadTest, AFailedLoadShowsItsTextAndAnEmptyCrewItsHint) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    for (const bool fails : {true, false}) {
        test::FakeBackend backend;
        setBackendBaseUrl(backend.apiUrl());
        backend.on("GET", "/api/v1/time-entries/crew",
                   fails ? Answer::error(422, QStringLiteral("No crew for you")) : Answer::rawJson(R"([])"));
        state::ProviderContainer container;
        {
            CrewClockScreen screen(container, {});
            screen.show();
            const QString expected = fails ? QStringLiteral("No crew for you")
                                           : QStringLiteral("No one on the crew yet. Add people in Crew.");
            EXPECT_TRUE(test::waitUntil([&] { return test::findByText(&screen, expected) != nullptr; }, 5000))
                << fails;
        }
        container.dispose();
        setBackendBaseUrl(std::nullopt);
    }
}

}  // namespace
}  // namespace hm

#include "presentation/features/job_map/job_map_screen.h"

#include <QAbstractButton>
#include <QLabel>

#include "data/state/crm/crm_state_fixture.h"
#include "presentation/common/maps/tile_cache.h"
#include "presentation/features/job_map/job_map_summary_chip.h"
#include "support/sample_tile.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject job(const QString& id, const QString& stage, std::optional<double> latitude,
                std::optional<double> longitude) {
    QJsonObject object = test::record(id, {{"title", QStringLiteral("Job ") + id}, {"stage", stage}});
    if (latitude) object.insert("latitude", *latitude);
    if (longitude) object.insert("longitude", *longitude);
    return object;
}

// The map over the fake backend's jobs and tiles, opened at a desktop size.
class JobMapScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        const QByteArray png = test::sampleTilePng(QColor(0xFFB9D3C2));
        backend->on("GET", QStringLiteral("/tiles/:z/:x/:y"),
                    [png](const test::RecordedRequest&) { return Answer::text(png, "image/png"); });
    }

    std::unique_ptr<JobMapScreen> open() {
        TileLayer layer;
        layer.urlTemplate = backend->baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}");
        layer.maxNativeZoom = layer.maxZoom = 18;
        auto screen = std::make_unique<JobMapScreen>(
            *container, [this](const QString& location) { pushed << location; }, layer);
        screen->resize(1100, 760);
        screen->show();
        return screen;
    }

    // Lets the screen finish what a change scheduled and drops the overlays it replaced, so only what
    // the user sees is left to find.
    static void settle() {
        // Two turns: the change is applied one turn after the tap, and the rebuilt bar shows one turn later.
        QTest::qWait(0);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList chipLines(JobMapScreen& screen) {
        settle();
        QStringList lines;
        // The chip class has no meta-object of its own, so it is found by name rather than by type.
        for (QWidget* found : screen.findChildren<QWidget*>(QStringLiteral("JobMapSummaryChip"))) {
            auto* chip = dynamic_cast<JobMapSummaryChip*>(found);
            if (!chip || !chip->isVisibleTo(&screen)) continue;
            lines << chip->totalLine()->text();
            if (chip->withoutLocationLine()) lines << chip->withoutLocationLine()->text();
        }
        return lines;
    }
    static QStringList stripCards(JobMapScreen& screen) {
        settle();
        QStringList names;
        for (QWidget* card : screen.findChildren<QWidget*>(QStringLiteral("JobMapStripCard")))
            if (card->isVisibleTo(&screen))
                for (QLabel* label : card->findChildren<QLabel*>())
                    if (label->text().startsWith(u"Job ")) names << label->text();
        return names;
    }

    QStringList pushed;
};

TEST_F(JobMapScreenTest, PinsCountsAndTheStripFollowTheStageFilter) {
    backend->on(
        "GET", "/api/v1/projects",
        Answer::json(QJsonObject{
            {"data", QJsonArray{job("a", "lead", 38.70, -9.14), job("b", "design", 38.72, -9.10),
                                job("c", "quoted", 38.71, std::nullopt), job("d", "completed", 38.73, -9.12),
                                job("e", "installation", std::nullopt, std::nullopt),
                                job("f", "lost", std::nullopt, std::nullopt)}}}));
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->map() != nullptr; }, 5000));
    EXPECT_EQ(lastTo("GET", "/api/v1/projects").queryValue("per_page"), "200");
    // Jobs without both coordinates are counted, not placed; closed stages are neither.
    EXPECT_EQ(chipLines(*screen), (QStringList{"2 jobs", "2 jobs without location"}));
    EXPECT_EQ(stripCards(*screen), (QStringList{"Job a", "Job b"}));
    EXPECT_TRUE(test::waitUntil([&] { return screen->map()->tileCache()->loadedCount() > 0; }, 5000));
    test::grabToPng(screen.get(), QStringLiteral("/tmp/wip/acct3/job_map.png"));

    // Hiding the design stage drops its pin; the shown stages' jobs without a location still count.
    ASSERT_TRUE(screen->filterBar());
    ASSERT_TRUE(test::click(screen->filterBar()->chipFor(ProjectStage::design)));
    settle();
    EXPECT_EQ(screen->selectedStages().contains(ProjectStage::design), false);
    EXPECT_EQ(chipLines(*screen), (QStringList{"1 job", "2 jobs without location"}));
    EXPECT_EQ(stripCards(*screen), (QStringList{"Job a"}));

    // "All" brings every stage back; tapped again it hides them all: the empty state, with the bar still
    // there to bring the stages back.
    ASSERT_TRUE(test::click(screen->filterBar()->allChip()));
    settle();
    EXPECT_EQ(screen->selectedStages().size(), 6);
    EXPECT_EQ(chipLines(*screen), (QStringList{"2 jobs", "2 jobs without location"}));
    ASSERT_TRUE(test::click(screen->filterBar()->allChip()));
    settle();
    EXPECT_TRUE(screen->selectedStages().isEmpty());
    EXPECT_EQ(screen->map(), nullptr);
    EXPECT_NE(test::findByName(screen.get(), QStringLiteral("jobMapEmpty")), nullptr);
    EXPECT_TRUE(chipLines(*screen).isEmpty());
    ASSERT_TRUE(test::click(screen->filterBar()->chipFor(ProjectStage::quoted)));
    settle();
    EXPECT_EQ(screen->map(), nullptr) << "the quoted job has no place on the map";
    ASSERT_TRUE(test::click(screen->filterBar()->chipFor(ProjectStage::design)));
    settle();
    ASSERT_NE(screen->map(), nullptr);
    EXPECT_EQ(chipLines(*screen), (QStringList{"1 job", "1 job without location"}));
    EXPECT_EQ(stripCards(*screen), (QStringList{"Job b"}));
}

TEST_F(JobMapScreenTest, APickedJobShowsItsPanelUntilClosedAndFallsBackWhenFilteredOut) {
    backend->on("GET", "/api/v1/projects",
                Answer::json(QJsonObject{
                    {"data", QJsonArray{job("a", "lead", 38.70, -9.14), job("b", "design", 38.72, -9.10)}}}));
    auto screen = open();
    ASSERT_TRUE(test::waitUntil([&] { return screen->map() != nullptr; }, 5000));
    settle();
    // A click on b's pin picks it.
    const QPointF pin = screen->map()->toScreen(38.72, -9.10);
    QTest::mouseClick(screen->map(), Qt::LeftButton, Qt::NoModifier, pin.toPoint());
    settle();
    ASSERT_NE(screen->infoPanel(), nullptr);
    EXPECT_EQ(screen->infoPanel()->project().id, "b");
    EXPECT_TRUE(stripCards(*screen).isEmpty()) << "the panel takes the strip's place";

    ASSERT_TRUE(test::click(screen->filterBar()->chipFor(ProjectStage::design)));
    settle();
    ASSERT_NE(screen->infoPanel(), nullptr);
    EXPECT_EQ(screen->infoPanel()->project().id, "a") << "the filtered-out pick falls back to the first pin";
    EXPECT_EQ(chipLines(*screen), (QStringList{"1 job"}));

    screen->pick(std::nullopt);
    settle();
    EXPECT_EQ(screen->infoPanel(), nullptr);
    EXPECT_EQ(stripCards(*screen), (QStringList{"Job a"}));
}

TEST_F(JobMapScreenTest, AFailedLoadOffersRetryAndTheRefreshReloads) {
    backend->on("GET", "/api/v1/projects", Answer::error(500, QStringLiteral("Board offline")));
    auto screen = open();
    ASSERT_TRUE(
        test::waitUntil([&] { return test::findByText(screen.get(), "Board offline") != nullptr; }, 5000));
    EXPECT_EQ(screen->map(), nullptr);
    backend->on("GET", "/api/v1/projects",
                Answer::json(QJsonObject{{"data", QJsonArray{job("a", "lead", 38.70, -9.14)}}}));
    ASSERT_TRUE(test::click(test::findByName(screen.get(), QStringLiteral("ErrorStateRetry"))));
    ASSERT_TRUE(test::waitUntil([&] { return screen->map() != nullptr; }, 5000));
    EXPECT_EQ(chipLines(*screen), (QStringList{"1 job"}));
    const int loads = requestCount("GET", "/api/v1/projects");
    test::click(test::findByName(screen.get(), QStringLiteral("jobMapRefresh")));
    EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/projects") == loads + 1; }, 5000));
}

}  // namespace
}  // namespace hm

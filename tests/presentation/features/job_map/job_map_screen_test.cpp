#include "data/state/crm/crm_state_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>

#include "presentation/features/job_map/job_map_layout.h"
#include "presentation/features/job_map/job_map_screen.h"
#include "presentation/features/job_map/job_map_summary_chip.h"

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

Project projectAt(double latitude, double longitude) {
    Project project;
    project.latitude = latitude;
    project.longitude = longitude;
    return project;
}

TEST(JobMapLayoutTest, StartingZoomFollowsTheLargerSpread) {
    struct Case {
        QList<std::pair<double, double>> points;
        double zoom;
    };
    const Case cases[] = {
        {{{38.7, -9.1}}, 12},
        {{{38.7, -9.1}, {38.705, -9.1}}, 14},
        {{{38.0, -9.0}, {38.3, -9.02}}, 10},
        {{{35.0, -9.0}, {40.0, -9.0}}, 5},
        {{{35.0, -9.0}, {39.99, -9.0}}, 7},
        {{{38.0, -9.0}, {38.0, -8.2}}, 9},
    };
    for (const Case& c : cases) {
        QList<Project> placed;
        for (const auto& [latitude, longitude] : c.points) placed << projectAt(latitude, longitude);
        EXPECT_EQ(JobMapLayout::startingZoom(placed), c.zoom)
            << c.points.size() << " " << c.points.last().first;
    }
    const GeoPoint centre = JobMapLayout::centre({projectAt(10, 20), projectAt(10, 22), projectAt(16, 20)});
    EXPECT_DOUBLE_EQ(centre.latitude, 12);
    EXPECT_DOUBLE_EQ(centre.longitude, 20.666666666666668);
}

TEST(JobMapSummaryChipTest, TheSecondLineShowsOnlyForJobsWithoutLocation) {
    const JobMapSummaryChip none(3, 0);
    EXPECT_EQ(none.totalLine()->text(), "3 jobs");
    EXPECT_EQ(none.withoutLocationLine(), nullptr);
    const JobMapSummaryChip one(1, 1);
    EXPECT_EQ(one.totalLine()->text(), "1 job");
    EXPECT_EQ(one.withoutLocationLine()->text(), "1 job without location");
    EXPECT_EQ(JobMapSummaryChip(0, 2).withoutLocationLine()->text(), "2 jobs without location");
}

class JobMapScreenTest : public test::CrmStateTest {};

TEST_F(JobMapScreenTest, PinsFollowTheStageFilterAndThePickedJobShowsItsPanel) {
    backend->on(
        "GET", "/api/v1/projects",
        Answer::json(QJsonObject{
            {"data", QJsonArray{job("a", "lead", 38.70, -9.14), job("b", "design", 38.72, -9.10),
                                job("c", "quoted", 38.71, std::nullopt), job("d", "completed", 38.73, -9.12),
                                job("e", "installation", std::nullopt, std::nullopt)}}}));
    QStringList pushed;
    TileLayer layer;
    layer.urlTemplate = backend->baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}");
    JobMapScreen screen(
        *container, [&](const QString& location) { pushed << location; }, layer);
    screen.resize(1100, 760);
    screen.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.map() != nullptr; }, 5000));
    EXPECT_EQ(lastTo("GET", "/api/v1/projects").queryValue("per_page"), "200");
    // Replaced overlays linger hidden until deleted: the chip is the one on screen.
    const auto chip = [&]() -> JobMapSummaryChip* {
        QApplication::processEvents();
        for (JobMapSummaryChip* shown : screen.findChildren<JobMapSummaryChip*>())
            if (shown->isVisibleTo(&screen)) return shown;
        return nullptr;
    };
    ASSERT_NE(chip(), nullptr);
    EXPECT_EQ(chip()->totalLine()->text(), "2 jobs");
    ASSERT_NE(chip()->withoutLocationLine(), nullptr);
    EXPECT_EQ(chip()->withoutLocationLine()->text(), "2 jobs without location")
        << "a completed job is not counted";
    const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QTest::qWait(300);
        screen.grab().save(dir + QStringLiteral("/job_map.png"));
    }

    screen.pick(QStringLiteral("b"));
    ASSERT_NE(screen.infoPanel(), nullptr);
    EXPECT_EQ(screen.infoPanel()->project().id, "b");
    screen.setSelectedStages({ProjectStage::lead});
    QApplication::processEvents();
    ASSERT_NE(chip(), nullptr);
    EXPECT_EQ(chip()->totalLine()->text(), "1 job");
    ASSERT_NE(screen.infoPanel(), nullptr);
    EXPECT_EQ(screen.infoPanel()->project().id, "a") << "the filtered-out pick falls back to the first pin";

    screen.setSelectedStages({});
    QApplication::processEvents();
    EXPECT_EQ(screen.map(), nullptr);
    EXPECT_NE(screen.findChild<QWidget*>("jobMapEmpty"), nullptr);
    screen.setSelectedStages({ProjectStage::design});
    QApplication::processEvents();
    ASSERT_NE(screen.map(), nullptr);
    ASSERT_NE(chip(), nullptr);
    EXPECT_EQ(chip()->totalLine()->text(), "1 job");
}

}  // namespace
}  // namespace hm

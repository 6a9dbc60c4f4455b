#include "data/state/crm/crm_state_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>

#include "presentation/features/job_map/job_map_layout.h"
#include "presentation/features/job_map/job_map_summary_chip.h"

namespace hm {
namespace {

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

}  // namespace
}  // namespace hm

#include "presentation/features/calendar/state/workload_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/json/json.h"
#include "data/models/scheduling/company_activity_type.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "support/qstring_printer.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

ScheduledActivity workloadActivity(const char* type, const char* status, double sqft,
                                   bool tracksTime = true) {
    Json json = Json::parse(R"({"id": "x", "company_id": "co1"})");
    json["type"] = type;
    json["status"] = status;
    json["project_sqft"] = sqft;
    json["type_tracks_time"] = tracksTime;
    return ScheduledActivity::fromJson(json);
}

TEST(WorkloadFiguresTest, AreasAreWrittenWholeFromOneHundredAndWithOneDecimalBelow) {
    const struct {
        double sqft;
        const char* text;
    } cases[] = {{1234.6, "1235 sq ft"}, {45.24, "45.2 sq ft"}, {0, "0.0 sq ft"},
                 {99.96, "100.0 sq ft"}, {100.4, "100 sq ft"},  {100.5, "101 sq ft"}};
    for (const auto& c : cases) EXPECT_EQ(formatSqft(c.sqft), c.text) << c.sqft;
}

TEST(WorkloadFiguresTest, DaysWithOnlyCancelledWorkAreDroppedAndCompanyTypesCountAsTemplateFirst) {
    const test::TimeZoneGuard zone{"America/New_York"};
    CompanyActivityType both;
    both.key = QStringLiteral("site_check");
    both.countsAs = {QStringLiteral("install"), QStringLiteral("template")};
    const CountsAsMap countsAs = workloadCountsAs({both});
    OrderedTextMap<QList<ScheduledActivity>> calendar;
    calendar[QStringLiteral("2026-03-02")] = {workloadActivity("install", "cancelled", 500)};
    calendar[QStringLiteral("2026-03-08")] = {workloadActivity("site_check", "scheduled", 300),
                                              workloadActivity("install", "scheduled", 200, false)};
    calendar[QStringLiteral("2026-04-01")] = {workloadActivity("install", "scheduled", 50)};
    const auto days = workloadDaysWithWork(calendar, QDate(2026, 3, 1), countsAs);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].first, QDate(2026, 3, 8));
    EXPECT_DOUBLE_EQ(days[0].second.sqftFor("template"), 300);
    EXPECT_DOUBLE_EQ(days[0].second.sqftFor("install"), 200);
    EXPECT_EQ(days[0].second.stops, 1);
}

TEST(WorkloadFiguresTest, TargetsFillAndOverflowOnlyAboveTheTarget) {
    const auto equal = workloadTargetState(500, 500.0);
    EXPECT_TRUE(equal.hasTarget);
    EXPECT_FALSE(equal.overTarget);
    EXPECT_DOUBLE_EQ(equal.fill, 1.0);
    const auto over = workloadTargetState(750, 500.0);
    EXPECT_TRUE(over.overTarget);
    EXPECT_DOUBLE_EQ(over.fill, 1.0);
    EXPECT_FALSE(workloadTargetState(100, 0.0).hasTarget);
    EXPECT_FALSE(workloadTargetState(100, std::nullopt).hasTarget);
    EXPECT_DOUBLE_EQ(workloadTargetState(125, 500.0).fill, 0.25);
}

}  // namespace
}  // namespace hm

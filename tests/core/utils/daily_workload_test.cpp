#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "core/utils/daily_workload.h"

namespace hm {
namespace {

WorkloadActivity activityOf(const char* type, std::optional<double> phaseSqft = std::nullopt) {
    WorkloadActivity activity;
    activity.typeKey = QString::fromLatin1(type);
    activity.phaseSqft = phaseSqft;
    return activity;
}

const WorkloadJobAreas kDrawing{
    std::nullopt, {{QStringLiteral("a1"), 0.0}, {QStringLiteral("a2"), 200.0}, {QStringLiteral("a3"), 50.0}}};

TEST(DailyWorkload, ActivityAreaTakesTheFirstMeasuredSource) {
    const auto with = [](std::optional<double> phase, std::optional<double> job, QStringList areas,
                         std::optional<WorkloadJobAreas> summary) {
        WorkloadActivity activity;
        activity.phaseSqft = phase;
        activity.projectSqft = job;
        activity.areaIds = std::move(areas);
        activity.jobAreas = std::move(summary);
        return activity;
    };
    const struct {
        const char* label;
        WorkloadActivity activity;
        double sqft;
    } cases[] = {
        {"phase wins", with(120.0, 900.0, {QStringLiteral("a2")}, kDrawing), 120},
        {"zero phase is unmeasured", with(0.0, 900.0, {}, std::nullopt), 900},
        {"no summary, no job area", with(std::nullopt, -5.0, {QStringLiteral("a2")}, std::nullopt), 0},
        {"matched area of 0 beats the job area", with(std::nullopt, 900.0, {QStringLiteral("a1")}, kDrawing),
         0},
        {"named areas summed",
         with(std::nullopt, 900.0, {QStringLiteral("a2"), QStringLiteral("a3")}, kDrawing), 250},
        {"unknown area falls to the job area", with(std::nullopt, 900.0, {QStringLiteral("zz")}, kDrawing),
         900},
        {"then to the drawing's areas", with(std::nullopt, std::nullopt, {QStringLiteral("zz")}, kDrawing),
         250},
        {"a measured drawing total", with(std::nullopt, 0.0, {}, WorkloadJobAreas{400.0, kDrawing.areas}),
         400},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(activitySqft(c.activity), c.sqft) << c.label;
}

TEST(DailyWorkload, BucketsByTypeWithCountsAsStopsAndCancelledSkipped) {
    std::vector<WorkloadActivity> day{
        activityOf("measure_visit", 100.0), activityOf("shop_install", 300.0), activityOf("measure_visit"),
        activityOf("shop_install", 50.0),   activityOf("delivery", 10.0),
    };
    day[1].typeKey.reset();
    day[1].builtInTypeName = QStringLiteral("install");  // no raw key: the built-in type's name
    day[2].typeTracksTime = false;
    day[4].cancelled = true;
    day.push_back(activityOf("shop_install"));
    const CountsAsMap countsAs{
        {QStringLiteral("measure_visit"), {QStringLiteral("install"), QStringLiteral("template")}},
        {QStringLiteral("shop_install"), {QStringLiteral("install")}},
        {QStringLiteral("delivery"), {QStringLiteral("install")}},
    };

    const DailyWorkload workload = computeDailyWorkload(day, countsAs);
    EXPECT_EQ(workload.buckets, (std::vector<std::pair<QString, WorkloadBucket>>{
                                    {QStringLiteral("template"), {100, 2, 1}},
                                    {QStringLiteral("install"), {350, 3, 1}},
                                }));
    EXPECT_EQ(workload.stops, 4);
    EXPECT_DOUBLE_EQ(workload.sqftFor(QStringLiteral("install")), 350);
    EXPECT_DOUBLE_EQ(workload.sqftFor(QStringLiteral("delivery")), 0);
    EXPECT_DOUBLE_EQ(workload.totalSqft(), 450);
    EXPECT_EQ(workload.unmeasured(), 2);
}

TEST(DailyWorkload, SortedByAreaThenKey) {
    const DailyWorkload workload{{{QStringLiteral("b"), {0, 1, 1}},
                                  {QStringLiteral("a"), {300, 1, 0}},
                                  {QStringLiteral("c"), {300, 2, 0}}},
                                 0};
    QStringList keys;
    for (const auto& entry : workload.sortedByType()) keys << entry.first;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_DOUBLE_EQ(DailyWorkload{}.totalSqft(), 0);
}

TEST(DailyWorkload, ProjectDayArea) {
    const auto part = [](QStringList areas, std::optional<double> job = std::nullopt,
                         std::optional<WorkloadJobAreas> summary = kDrawing) {
        WorkloadActivity activity;
        activity.areaIds = std::move(areas);
        activity.projectSqft = job;
        activity.jobAreas = std::move(summary);
        return activity;
    };
    const struct {
        const char* label;
        std::vector<WorkloadActivity> activities;
        double sqft;
    } cases[] = {
        {"no activities", {}, 0},
        {"one whole-job activity: the job area of any activity",
         {part({QStringLiteral("a2")}), part({}, 500.0)},
         500},
        {"whole job without a job area: the drawing", {part({QStringLiteral("a2")}), part({})}, 250},
        {"whole job without any summary", {part({}, std::nullopt, std::nullopt)}, 0},
        {"areas named once across activities",
         {part({QStringLiteral("a2"), QStringLiteral("a3")}), part({QStringLiteral("a2")}, 900.0)},
         250},
        {"summary taken from the first activity that has one",
         {part({QStringLiteral("a3")}, std::nullopt, std::nullopt), part({QStringLiteral("a3")})},
         50},
        {"no named area matches: the drawing", {part({QStringLiteral("zz")}, 900.0)}, 250},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(projectDaySqft(c.activities), c.sqft) << c.label;
}

}  // namespace
}  // namespace hm

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

#include "core/utils/daily_workload.h"
#include "data/json/ordered_text_map.h"

namespace hm {

struct ScheduledActivity;
struct CompanyActivityType;

// An area as the workload views write it: whole square feet from 100 on, one decimal below.
QString formatSqft(double sqft);

// What the workload sums of one activity.
WorkloadActivity workloadActivityOf(const ScheduledActivity& activity);
// Company types that count as built-in work.
CountsAsMap workloadCountsAs(const QList<CompanyActivityType>& types);
DailyWorkload dayWorkload(const QList<ScheduledActivity>& activities, const CountsAsMap& countsAs);

// The days of the month starting on `monthStart` that carry work, in date order.
std::vector<std::pair<QDate, DailyWorkload>> workloadDaysWithWork(
    const OrderedTextMap<QList<ScheduledActivity>>& calendar, QDate monthStart, const CountsAsMap& countsAs);

// One type's figures against its daily target.
struct WorkloadTargetState {
    bool hasTarget = false;
    bool overTarget = false;
    double fill = 0;  // 0..1
};
WorkloadTargetState workloadTargetState(double sqft, std::optional<double> target);

}  // namespace hm

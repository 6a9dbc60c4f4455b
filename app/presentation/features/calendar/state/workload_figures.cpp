#include "presentation/features/calendar/state/workload_figures.h"

#include <algorithm>
#include <cmath>

#include "core/time/calendar_day.h"
#include "core/utils/decimal_rounding.h"
#include "data/models/project/project.h"
#include "data/models/scheduling/company_activity_type.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

QString formatSqft(double sqft) {
    if (!std::isnan(sqft) && sqft >= 100)
        return QString::number(qint64(roundHalfAwayFromZero(sqft, 0))) + QStringLiteral(" sq ft");
    return fixedDecimalText(sqft, 1) + QStringLiteral(" sq ft");
}

WorkloadActivity workloadActivityOf(const ScheduledActivity& activity) {
    WorkloadActivity work;
    work.cancelled = activity.status == ScheduledActivityStatus::cancelled;
    work.typeKey = activity.typeKey;
    work.builtInTypeName = activity.typeKeyOrName();
    work.typeTracksTime = activity.typeTracksTime;
    work.phaseSqft = activity.phaseSqft;
    work.projectSqft = activity.projectSqft;
    work.areaIds = activity.areaIds;
    if (activity.project && activity.project->jobAreas) {
        const JobAreasSummary& summary = *activity.project->jobAreas;
        WorkloadJobAreas areas;
        areas.totalSqft = summary.totalAreaSqft;
        for (const JobAreaSummary& area : summary.areas)
            areas.areas.push_back(WorkloadJobArea{area.id.value_or(QString()), area.totalAreaSqft});
        work.jobAreas = areas;
    }
    return work;
}

CountsAsMap workloadCountsAs(const QList<CompanyActivityType>& types) {
    CountsAsMap map;
    for (const CompanyActivityType& type : types)
        if (!type.countsAs.isEmpty()) map[type.key] = type.countsAs;
    return map;
}

DailyWorkload dayWorkload(const QList<ScheduledActivity>& activities, const CountsAsMap& countsAs) {
    std::vector<WorkloadActivity> work;
    work.reserve(size_t(activities.size()));
    for (const ScheduledActivity& activity : activities) work.push_back(workloadActivityOf(activity));
    return computeDailyWorkload(work, countsAs);
}

std::vector<std::pair<QDate, DailyWorkload>> workloadDaysWithWork(
    const OrderedTextMap<QList<ScheduledActivity>>& calendar, QDate monthStart, const CountsAsMap& countsAs) {
    std::vector<std::pair<QDate, DailyWorkload>> days;
    for (int day = 1; day <= monthStart.daysInMonth(); ++day) {
        const QDate date(monthStart.year(), monthStart.month(), day);
        const auto entry = calendar.find(calendar_day::key(date));
        if (entry == calendar.end() || entry->second.isEmpty()) continue;
        DailyWorkload workload = dayWorkload(entry->second, countsAs);
        if (!workload.buckets.empty()) days.emplace_back(date, std::move(workload));
    }
    return days;
}

WorkloadTargetState workloadTargetState(double sqft, std::optional<double> target) {
    WorkloadTargetState state;
    if (!target || *target <= 0) return state;
    state.hasTarget = true;
    state.fill = std::clamp(sqft / *target, 0.0, 1.0);
    state.overTarget = sqft > *target;
    return state;
}

}  // namespace hm

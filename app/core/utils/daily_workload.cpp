#include "core/utils/daily_workload.h"

#include <QSet>
#include <algorithm>

namespace hm {
namespace {

bool measured(const std::optional<double>& sqft) {
    return sqft && *sqft > 0;
}

double drawingSqft(const WorkloadJobAreas& summary) {
    if (measured(summary.totalSqft)) return *summary.totalSqft;
    double sum = 0;
    for (const WorkloadJobArea& area : summary.areas) sum += area.sqft.value_or(0);
    return sum;
}

std::optional<double> wholeJobSqft(const WorkloadActivity& activity) {
    if (measured(activity.projectSqft)) return activity.projectSqft;
    return std::nullopt;
}

// The summed area of the named areas, or none when the summary has none of them.
std::optional<double> namedAreasSqft(const WorkloadJobAreas& summary, const QSet<QString>& ids) {
    bool matched = false;
    double sum = 0;
    for (const WorkloadJobArea& area : summary.areas) {
        if (!ids.contains(area.id)) continue;
        matched = true;
        sum += area.sqft.value_or(0);
    }
    if (!matched) return std::nullopt;
    return sum;
}

QSet<QString> idSet(const QStringList& ids) {
    return QSet<QString>(ids.begin(), ids.end());
}

QString workloadKey(const WorkloadActivity& activity, const CountsAsMap& countsAs) {
    const QString key = activity.typeKey.value_or(activity.builtInTypeName);
    const auto entry = countsAs.find(key);
    if (entry == countsAs.end()) return key;
    if (entry->second.contains(QStringLiteral("template"))) return QStringLiteral("template");
    if (entry->second.contains(QStringLiteral("install"))) return QStringLiteral("install");
    return key;
}

}  // namespace

double DailyWorkload::sqftFor(const QString& type) const {
    for (const auto& [key, bucket] : buckets) {
        if (key == type) return bucket.sqft;
    }
    return 0.0;
}

double DailyWorkload::totalSqft() const {
    double total = 0;
    for (const auto& entry : buckets) total += entry.second.sqft;
    return total;
}

int DailyWorkload::unmeasured() const {
    int total = 0;
    for (const auto& entry : buckets) total += entry.second.unmeasured;
    return total;
}

std::vector<std::pair<QString, WorkloadBucket>> DailyWorkload::sortedByType() const {
    auto sorted = buckets;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a.second.sqft != b.second.sqft) return a.second.sqft > b.second.sqft;
        return a.first < b.first;
    });
    return sorted;
}

DailyWorkload computeDailyWorkload(const std::vector<WorkloadActivity>& activities,
                                   const CountsAsMap& countsAs) {
    DailyWorkload workload;
    for (const WorkloadActivity& activity : activities) {
        if (activity.cancelled) continue;
        const QString key = workloadKey(activity, countsAs);
        auto bucket = std::find_if(workload.buckets.begin(), workload.buckets.end(),
                                   [&key](const auto& entry) { return entry.first == key; });
        if (bucket == workload.buckets.end()) {
            workload.buckets.emplace_back(key, WorkloadBucket{});
            bucket = std::prev(workload.buckets.end());
        }
        const double sqft = activitySqft(activity);
        bucket->second.sqft += sqft;
        bucket->second.count += 1;
        if (!(sqft > 0)) bucket->second.unmeasured += 1;
        if (activity.typeTracksTime) workload.stops += 1;
    }
    return workload;
}

double activitySqft(const WorkloadActivity& activity) {
    if (measured(activity.phaseSqft)) return *activity.phaseSqft;
    if (!activity.jobAreas) return wholeJobSqft(activity).value_or(0);
    if (!activity.areaIds.isEmpty()) {
        if (const auto named = namedAreasSqft(*activity.jobAreas, idSet(activity.areaIds))) return *named;
    }
    if (const auto whole = wholeJobSqft(activity)) return *whole;
    return drawingSqft(*activity.jobAreas);
}

double projectDaySqft(const std::vector<WorkloadActivity>& activities) {
    if (activities.empty()) return 0;
    const WorkloadJobAreas* summary = nullptr;
    bool wholeJob = false;
    for (const WorkloadActivity& activity : activities) {
        if (!summary && activity.jobAreas) summary = &*activity.jobAreas;
        if (activity.areaIds.isEmpty()) wholeJob = true;
    }
    if (wholeJob) {
        for (const WorkloadActivity& activity : activities) {
            if (const auto whole = wholeJobSqft(activity)) return *whole;
        }
    }
    if (!summary) return 0;
    if (wholeJob) return drawingSqft(*summary);
    QSet<QString> ids;
    for (const WorkloadActivity& activity : activities) ids.unite(idSet(activity.areaIds));
    return namedAreasSqft(*summary, ids).value_or(drawingSqft(*summary));
}

}  // namespace hm

#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace hm {

// Areas are square feet, as the backend stores them. An area counts as measured only when above 0.

struct WorkloadJobArea {
    QString id;
    std::optional<double> sqft;
};

// A job's drawing: its total area and its areas.
struct WorkloadJobAreas {
    std::optional<double> totalSqft;
    std::vector<WorkloadJobArea> areas;
};

// What the workload reads of a scheduled activity and of its job.
struct WorkloadActivity {
    bool cancelled = false;
    std::optional<QString> typeKey;  // the "type" text the backend sent
    QString builtInTypeName;         // used when no type key came
    bool typeTracksTime = true;
    std::optional<double> phaseSqft;
    std::optional<double> projectSqft;
    QStringList areaIds;
    std::optional<WorkloadJobAreas> jobAreas;  // none when the activity has no job or the job no summary
};

struct WorkloadBucket {
    double sqft = 0.0;
    int count = 0;
    int unmeasured = 0;
    bool operator==(const WorkloadBucket&) const = default;
};

// One day's totals per workload type, in the order the types first appeared, and the day's stops.
struct DailyWorkload {
    std::vector<std::pair<QString, WorkloadBucket>> buckets;
    int stops = 0;

    double sqftFor(const QString& type) const;
    double totalSqft() const;
    int unmeasured() const;
    // Largest area first; equal areas by key.
    std::vector<std::pair<QString, WorkloadBucket>> sortedByType() const;
};

// Company activity type key -> its non-empty "counts as" list of built-in types.
using CountsAsMap = std::map<QString, QStringList>;

// Sums one day's activities by type; company types that count as template or install work join those
// buckets (template first when a type counts as both). Cancelled activities count for nothing.
DailyWorkload computeDailyWorkload(const std::vector<WorkloadActivity>& activities,
                                   const CountsAsMap& countsAs);

// The activity's area: its phase's, else the areas it names, else its job's, else the job's drawing; 0 when
// nothing is measured.
double activitySqft(const WorkloadActivity& activity);

// The area of one job's work on one day, from that job's activities of the day; 0 for none.
double projectDaySqft(const std::vector<WorkloadActivity>& activities);

}  // namespace hm

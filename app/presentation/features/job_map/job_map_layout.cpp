#include "presentation/features/job_map/job_map_layout.h"

#include <algorithm>

namespace hm {

const QList<ProjectStage>& JobMapLayout::activeStages() {
    static const QList<ProjectStage> stages{ProjectStage::lead,       ProjectStage::design,
                                            ProjectStage::quoted,     ProjectStage::approved,
                                            ProjectStage::production, ProjectStage::installation};
    return stages;
}

JobMapPlacement JobMapLayout::place(const QList<Project>& projects, const QList<ProjectStage>& shown) {
    JobMapPlacement placement;
    for (const Project& project : projects) {
        if (!shown.contains(project.stage) || !activeStages().contains(project.stage)) continue;
        if (project.latitude && project.longitude)
            placement.placed << project;
        else
            ++placement.withoutLocation;
    }
    return placement;
}

GeoPoint JobMapLayout::centre(const QList<Project>& placed) {
    if (placed.isEmpty()) return {};
    double latitude = 0;
    double longitude = 0;
    for (const Project& project : placed) {
        latitude += project.latitude.value_or(0);
        longitude += project.longitude.value_or(0);
    }
    return {latitude / double(placed.size()), longitude / double(placed.size())};
}

double JobMapLayout::startingZoom(const QList<Project>& placed) {
    if (placed.size() <= 1) return 12;
    double minLatitude = *placed.first().latitude;
    double maxLatitude = minLatitude;
    double minLongitude = *placed.first().longitude;
    double maxLongitude = minLongitude;
    for (const Project& project : placed) {
        minLatitude = std::min(minLatitude, *project.latitude);
        maxLatitude = std::max(maxLatitude, *project.latitude);
        minLongitude = std::min(minLongitude, *project.longitude);
        maxLongitude = std::max(maxLongitude, *project.longitude);
    }
    const double spread = std::max(maxLatitude - minLatitude, maxLongitude - minLongitude);
    static constexpr std::pair<double, double> steps[] = {{0.01, 14}, {0.05, 13}, {0.1, 12},
                                                          {0.5, 10},  {1, 9},     {5, 7}};
    for (const auto& [below, zoom] : steps)
        if (spread < below) return zoom;
    return 5;
}

}  // namespace hm

#pragma once

#include <QList>

#include "data/models/project/project.h"
#include "presentation/common/maps/map_shapes.h"

namespace hm {

// The jobs that a map of the chosen stages can place, in the list's order, and how many of those stages'
// jobs lack a coordinate.
struct JobMapPlacement {
    QList<Project> placed;
    int withoutLocation = 0;
};

// Where the job map puts its pins and its starting camera.
class JobMapLayout {
public:
    // The working stages a map can show, lead to installation; finished and dropped jobs never show.
    static const QList<ProjectStage>& activeStages();
    // Stages outside `shown` are neither placed nor counted.
    static JobMapPlacement place(const QList<Project>& projects, const QList<ProjectStage>& shown);
    // The mean of the placed jobs' coordinates (not the middle of their bounding box).
    static GeoPoint centre(const QList<Project>& placed);
    // 12 for a single job; otherwise by the larger of the latitude and longitude spreads, in degrees.
    static double startingZoom(const QList<Project>& placed);
};

}  // namespace hm

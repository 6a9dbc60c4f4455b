#include "data/models/scheduling/nearby_job.h"

#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {

NearbyJob NearbyJob::fromJson(const Json& json) {
    const JsonReader r(json);
    NearbyJob job;
    job.id = r.text("id");
    job.title = r.optText("title").value_or(QString());
    job.distanceMetres = r.optTruncInt("distance_m");
    (void)r.optTruncInt("radius_m");  // checked, not kept
    job.accuracyMetres = r.optTruncInt("accuracy_m");
    job.inside = r.optFlag("inside");
    const Json* enabled = r.find("enabled");
    job.enabled = enabled && enabled->is_boolean() && enabled->get<bool>();
    return job;
}

}  // namespace hm

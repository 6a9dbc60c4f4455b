#pragma once

#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/project/project.h"
#include "data/models/project/project_activity.h"
#include "data/models/project/project_summary.h"

namespace hm {

// The job, its summary, its activity entries and its quotes in one answer.
struct ProjectDetailsBundle {
    Project project;
    ProjectSummary summary;
    std::vector<ProjectActivity> activities;
    std::vector<JsonValue> quotes;  // the quote objects, until the quote record reads them

    static ProjectDetailsBundle fromJson(const Json& json);
};

}  // namespace hm

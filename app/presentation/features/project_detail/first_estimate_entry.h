#pragma once

#include <QList>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "core/state/async_value.h"
#include "data/json/json_value.h"
#include "data/models/project/project.h"
#include "data/models/project/project_estimate.h"

namespace hm {

// Offered only to a lead or design job whose quotes are known and none, and whose accounting estimates have
// loaded and are none either; never before they first arrive or after their load failed.
bool firstEstimateEntryShows(const Project& project, const std::optional<std::vector<JsonValue>>& quotes,
                             const state::AsyncValue<QList<ProjectEstimate>>& estimates);

// The full-width "Create estimate" button that invites a new job's first estimate; it opens the quote
// editor for the job through `push`.
class FirstEstimateEntry : public QPushButton {
public:
    FirstEstimateEntry(const QString& projectId, std::function<void(const QString&)> push,
                       QWidget* parent = nullptr);
};

}  // namespace hm

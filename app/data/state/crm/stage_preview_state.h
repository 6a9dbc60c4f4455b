#pragma once

#include <QString>
#include <utility>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/project/stage_transition_preview.h"

namespace hm {

// (job id, target stage slug).
using StagePreviewKey = std::pair<QString, QString>;

// What the target stage would do for the job: POST "/projects/{id}/stage-preview" with the target slug.
// Fails on a failed request or an answer it cannot read; dropped when the dialog closes.
extern const state::FutureProviderFamily<StageTransitionPreview, StagePreviewKey>
    stageTransitionPreviewProvider;
// The drive to the job; never fails towards its watchers: any failure reads as not available.
extern const state::FutureProviderFamily<ProjectTravelInfo, QString> projectTravelInfoProvider;

}  // namespace hm

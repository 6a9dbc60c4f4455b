#pragma once

#include "core/state/future_provider.h"
#include "data/models/scheduling/time_entry.h"

namespace hm {

// The signed-in user's clock state (GET "/time-entries/status"). Reloads with a new data source; a failed
// request is the holder's error. Dropped when no view watches it.
extern const state::FutureProvider<TimeEntryStatus> timeEntryStatusProvider;

}  // namespace hm

#pragma once

#include <QList>

#include "core/state/future_provider.h"
#include "data/json/json_fwd.h"

namespace hm {

// Today's job tasks of the company schedule (GET "/job-schedule" from today to today, the clock's local
// date): the "tasks" of the answer's first day, each a map with "name", "project_name" and "project_id";
// none when there is no day. A failed request is the holder's error. Dropped when no view watches it.
extern const state::FutureProvider<QList<Json>> todayJobTasksProvider;

}  // namespace hm

#pragma once

#include "core/state/future_provider.h"
#include "data/models/billing/dashboard_summary.h"

namespace hm {

// The company's work and money summary (GET "/dashboard/summary" on the configured HTTP client, its "data"
// read as the summary). A request that fails on the way or with a server status gives the all-zero summary,
// so a home page shows zeros rather than an error; an answer that does not read is the holder's error.
// Dropped when no view watches it.
extern const state::FutureProvider<DashboardSummary> dashboardSummaryProvider;

}  // namespace hm
